/*
 * Keeps the table of slots behind handles. Constructing an Object takes a slot and stores its
 * number and generation as the handle; Kill raises the generation, which makes the old handles
 * dead at once, and frees the slot for reuse. Storage given to AdoptObject then waits in the
 * graveyard until CollectGarbage, so pointers still in use up the call stack stay readable.
 * Objects tied to an owner are killed with it.
 */
#include "platform/scene/object.h"

#include "platform/reflect/describe.h"
#include "platform/scene/object_store.h"

namespace Platform {
namespace {

constexpr std::uint32_t firstGeneration = 1;

struct Slot {
    Object* object = nullptr;
    std::unique_ptr<Object> storage;  ///< Empty for an object that lives on the stack.
    std::vector<Detail::Handle> dependants;
};

struct Slots {
    std::vector<Slot> slots = std::vector<Slot>(1);
    // Slot 0 starts at generation 1, so a default handle {0, 0} compares as dead without a null
    // test.
    std::vector<std::uint32_t> generations{firstGeneration};
    std::vector<std::uint32_t> vacant;
    std::vector<std::unique_ptr<Object>> graveyard;
};

/// Never destroyed: statics of any lifetime may hold references.
Slots& Table() {
    static Slots& table = *new Slots;
    return table;
}

}  // namespace

constinit const std::uint32_t* Detail::slotGenerations = &firstGeneration;

DESCRIBE(Object, Record);

Object::Object() : handle(ObjectStore::Occupy(*this)) {}

// Does nothing for an object from the graveyard, which is already dead; an object on the stack
// gives up its slot here.
Object::~Object() { ObjectStore::Kill(*this); }

std::string Object::Label() const { return GetType().ShortName(); }

Detail::Handle ObjectStore::Occupy(Object& object) {
    Slots& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        table.generations.push_back(firstGeneration);
        // The push_back may have moved the array that IsAlive reads.
        Detail::slotGenerations = table.generations.data();
    }
    const std::uint32_t slot = table.vacant.back();
    table.vacant.pop_back();
    table.slots[slot].object = &object;
    return {slot, table.generations[slot]};
}

void ObjectStore::AdoptObject(std::unique_ptr<Object> object) {
    Slot& slot = Table().slots[object->handle.slot];
    slot.storage = std::move(object);
}

void ObjectStore::Tie(Object& dependant, const Object& owner) {
    if (!owner.IsAlive()) return Kill(dependant);
    std::vector<Detail::Handle>& dependants = Table().slots[owner.handle.slot].dependants;
    // Dead handles are swept only when the list would have to grow, so most calls skip the search.
    if (dependants.size() == dependants.capacity()) {
        std::erase_if(dependants, [](Detail::Handle handle) { return !handle.IsAlive(); });
    }
    dependants.push_back(dependant.handle);
}

std::span<const Detail::Handle> ObjectStore::Dependants(const Object& owner) {
    if (!owner.IsAlive()) return {};
    return Table().slots[owner.handle.slot].dependants;
}

Object* ObjectStore::Find(Detail::Handle handle) {
    return handle.IsAlive() ? Table().slots[handle.slot].object : nullptr;
}

void ObjectStore::Kill(Object& object) {
    if (!object.IsAlive()) return;
    Slots& table = Table();
    const std::uint32_t index = object.handle.slot;
    // Emptied before the dependants are killed, so a cycle of ties ends at the first object that
    // is already dead.
    Slot slot = std::exchange(table.slots[index], {});
    // Handle {5, 1} dies when slot 5 moves on to generation 2, and the next occupant gets {5, 2}.
    ++table.generations[index];
    table.vacant.push_back(index);
    if (slot.storage) table.graveyard.push_back(std::move(slot.storage));
    for (const Detail::Handle handle : slot.dependants) {
        if (Object* dependant = Find(handle)) Kill(*dependant);
    }
}

void ObjectStore::CollectGarbage() {
    // A destructor may bury more.
    std::vector<std::unique_ptr<Object>>& graveyard = Table().graveyard;
    while (!graveyard.empty()) {
        const std::unique_ptr<Object> dead = std::move(graveyard.back());
        graveyard.pop_back();
    }
}

}  // namespace Platform
