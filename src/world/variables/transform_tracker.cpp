#include "world/variables/transform_tracker.h"

#include "core/save/storage.h"
#include "platform/content/scene_loader.h"
#include "world/variables/save_records.h"

namespace Corvane::TaldorEngine {
namespace {

/// FNV-1a, cut to 31 bits. Save files hold the result, so it must be the same everywhere and for ever.
int StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261;
    for (const unsigned char letter : text) hash = (hash ^ letter) * 16777619;
    return static_cast<int>(hash >> 1);
}

}  // namespace

DESCRIBE(TransformTracker, Component, FIELDS(key), METHODS(Save), OVERLOAD(AddToList, Ref<Transform>),
         OVERLOAD(AddToList, ImpactPacket&));

void TransformTracker::WhenStarted() {
    get = this;
    Restore();
}

void TransformTracker::WhenDisabled() {
    get = nullptr;
    tracker.Remove(this);
}

bool TransformTracker::Contains(Ref<Transform> transform) const {
    return std::find(list.begin(), list.end(), transform) != list.end();
}

void TransformTracker::AddToList(Ref<Transform> transform) {
    if (transform && !Contains(transform)) list.push_back(transform);
}

void TransformTracker::Save() {
    NumberNewObjects();
    SaveTransformList record;
    for (const Ref<Transform>& transform : list) {
        if (const auto id = ids.find(transform); id != ids.end()) record.list.push_back({id->second});
    }
    Storage::Save(record, Storage::CurrentFolder(), key);
}

void TransformTracker::Restore() {
    list.clear();
    for (const auto& entry : Storage::Load(SaveTransformList(), Storage::CurrentFolder(), key).list) {
        if (const auto found = objectsById.find(entry.instanceID); found != objectsById.end()) {
            list.push_back(found->second);
        }
    }
}

/// An id comes from the scene's name and the object's path; namesakes take the next free ones, in scene order.
void TransformTracker::NumberNewObjects() {
    Scene::VisitAll(Inactive::Include, [this](SceneObject& object) {
        const Ref<Transform> transform = object.GetTransform();
        if (ids.contains(transform)) return true;
        int id = StableHash(fmt::format("{}:{}", Platform::SceneLoader::CurrentName(), object.Path()));
        while (!objectsById.emplace(id, transform).second) --id;
        ids[transform] = id;
        return true;
    });
}

}  // namespace Corvane::TaldorEngine
