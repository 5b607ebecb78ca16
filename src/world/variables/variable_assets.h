#pragma once

#include "core/save/storage.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

class WorldBool;
class WorldFloat;
class WorldString;
class WorldVector3;

/// Stands for a scene's variable wherever a scene object cannot be named: in assets, templates and other scenes.
/// The variable makes the link, and copies each new value here.
template <class T, class LinkedVariable>
class VariableAsset : public Asset {
public:
    using Variable = LinkedVariable;

    T value{};
    Ref<Variable> reference;

    void SetWorldValue(T newValue) { value = std::move(newValue); }
    void Register(Ref<Variable> variable) { reference = variable; }

private:
    /// The value outlasts its scene, but not the saved game that it came from.
    void WhenLoaded() override {
        Storage::onFolderChangedOrWiped.Add(*this, [this, designed = value] {
            if (!reference) value = designed;
        });
    }
};

// Setting, incrementing and saving go to the linked variable, and do nothing without one.

class WorldBoolSO final : public VariableAsset<bool, WorldBool> {
    DESCRIBED(WorldBoolSO);

public:
    void SetValue(bool newValue);
};

class WorldStringSO final : public VariableAsset<std::string, WorldString> {
    DESCRIBED(WorldStringSO);

public:
    void SetValue(std::string newValue);
};

class WorldVector3SO final : public VariableAsset<Vector3, WorldVector3> {
    DESCRIBED(WorldVector3SO);

public:
    void SetValue(Vector3 newValue);
};

class WorldFloatSO final : public VariableAsset<float, WorldFloat> {
    DESCRIBED(WorldFloatSO);

public:
    /// The linked variable's, or else the last one mirrored.
    float GetValue() const;
    Ref<WorldFloat> GetReference() const { return reference; }
    void IncrementValue(float amount);
    void Save();
    void SaveManually();
};

}  // namespace Corvane::TaldorEngine
