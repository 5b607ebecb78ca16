#pragma once

#include "platform/prelude.h"
#include "platform/render/sprite.h"

namespace Corvane::TaldorEngine {

class ItemSO;
class QuestSO;

/// Anything that a journal can list.
class JournalObject : public Asset {
    DESCRIBED(JournalObject);

public:
    /// What stands for it in a journal's record.
    virtual std::string Name() const { return {}; }
    virtual std::string Description() const { return {}; }
    virtual std::string ExtraInfo() const { return {}; }
    virtual bool Complete() { return false; }
    virtual Ref<Platform::Sprite> Icon() const { return nullptr; }
};

/// Where a journal finds the objects that its record names. A list that a source does not keep is null.
class JournalInventory : public Asset {
    DESCRIBED(JournalInventory);

public:
    virtual const std::vector<Ref<QuestSO>>* QuestList() const { return nullptr; }
    virtual const std::vector<Ref<ItemSO>>* ItemList() const { return nullptr; }
};

}  // namespace Corvane::TaldorEngine
