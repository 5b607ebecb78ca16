#pragma once

#include <variant>

#include "world/variables/save_records.h"

namespace Corvane::TaldorEngine {

/// A named value on a scene object that can outlast the scene and the run, as one record in the current save folder.
///
/// Once enabled it is saved with the level, even if it has been disabled or destroyed by then.
class WorldVariable : public Component {
    DESCRIBED(WorldVariable);

public:
    std::string variableName = "name";  ///< The key of its record.
    bool save = false;                  ///< It is restored as it starts, and saved with the level.
    bool initialized = false;

    // For the level's steps. Each takes the variables in the order in which they were first enabled.
    static void SaveData();
    static void ResetAndClear();
    static void ClearTempChildren();

    /// Takes the stored value, and raises the events that announce it.
    virtual void Initialize() {}
    /// Writes the record if its flags say so.
    void Save();
    /// Writes the record whatever its flags say.
    virtual void SaveManually();
    virtual void DeleteSavedData() {}

    virtual void Reset() {}
    virtual void ClearTempValue() {}
    virtual bool IncrementValue(Ref<Transform> /*aggressor*/, float /*floatValue*/, Vector2 /*direction*/) {
        return false;
    }

    /// What broadcasts call it. Only floats listen to them.
    virtual std::string_view Name() const { return {}; }
    virtual void InternalSet(float /*newValue*/) {}

protected:
    using AnyRecord = std::variant<SaveBool, SaveFloat, SaveString, SaveVector3>;

    /// Sets every float of that name, with no clamp or event.
    static void Broadcast(std::string_view name, float value);

    virtual void Register() {}
    virtual AnyRecord ToRecord() const = 0;
    virtual bool SavesAutomatically() const { return save; }

private:
    /// A variable's place in the registry. Once the variable is destroyed, a copy of what it would save stands in.
    struct Entry {
        Ref<WorldVariable> variable;
        std::string key{};
        std::optional<AnyRecord> leftBehind{};
    };

    static void Write(const AnyRecord& record, std::string_view key);
    static void DropLeftoversWithTheirFolder();

    void WhenEnabled() override;
    void WhenStarted() override { Initialize(); }
    void WhenDestroyed() override;
    bool IsListed() const { return place < variables.size() && variables[place].variable == this; }

    static std::vector<Entry> variables;

    std::size_t place = 0;
};

}  // namespace Corvane::TaldorEngine
