#pragma once

#include "world/variables/variable_assets.h"
#include "world/variables/world_variable.h"

namespace Corvane::TaldorEngine {

/// A variable that is saved as a `Stored` record and can be linked to a `Mirror` asset. Enabling it again loads it
/// again.
template <class Stored, class Mirror>
class MirroredVariable : public WorldVariable {
public:
    using ValueType = decltype(Stored::value);

    ValueType currentValue{};
    bool isDataAsset = false;  ///< It is linked to `soReference`.
    Ref<Mirror> soReference;

    virtual ValueType GetValue() const { return currentValue; }

    virtual void SetValue(ValueType value) { Assign(std::move(value)); }

    virtual void SetValueAndSave(ValueType value) {
        SetValue(std::move(value));
        Save();
    }

    /// Sets the value without telling the asset.
    void Refresh(ValueType value) { currentValue = std::move(value); }

    /// Without a record, the value stays.
    virtual void RestoreValue() {
        Assign(Storage::Load(Stored{currentValue}, Storage::CurrentFolder(), variableName).value);
    }

    void Initialize() override {
        SetSOValue();
        if (save) RestoreValue();
        AnnounceLoad();
        initialized = true;
    }

    void DeleteSavedData() override { Storage::Delete(Storage::CurrentFolder(), variableName); }

protected:
    virtual void AnnounceLoad() = 0;

    void Assign(ValueType value) {
        currentValue = std::move(value);
        SetSOValue();
    }

    virtual void SetSOValue() {
        if (IsLinked()) soReference->SetWorldValue(currentValue);
    }

    void Register() override {
        if (IsLinked()) soReference->Register(static_cast<typename Mirror::Variable*>(this));
        if (initialized) Initialize();
    }

private:
    bool IsLinked() const { return isDataAsset && soReference; }
    AnyRecord ToRecord() const override { return Stored{currentValue}; }
};

}  // namespace Corvane::TaldorEngine
