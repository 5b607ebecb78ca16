/*
 * Copies a scene object with its subtree and puts the copy into the scene. Cloner builds an empty
 * mirror of the tree and notes each original with its counterpart, then copies the fields through
 * the remap and calls WhenLoaded on the copies. Place comes last with parent, pose and active
 * flag, so loading is over before the copy joins the scene. A component is copied along with its
 * whole object, and the caller gets the counterpart of what was asked for.
 */
#include "platform/reflect/codec.h"
#include "platform/scene/asset.h"
#include "platform/scene/cascade.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scene.h"

namespace Platform::Scene {
namespace {

/// Makes the empty counterparts first, so that every reference has something to be pointed at.
class Cloner {
public:
    SceneObject& Clone(SceneObject& original) {
        SceneObject& root = MirrorTree(original);
        for (const auto& [from, to] : pairs) CopyFields(*to, *from, remap);
        // In the loader's order: assets first, since components look into theirs.
        std::ranges::stable_partition(pairs, [](const auto& pair) { return As<Asset>(pair.second) != nullptr; });
        for (const auto& [from, to] : pairs) Guarded(*to, [object = to] { object->WhenLoaded(); });
        return root;
    }

    Object* CounterpartOf(Object& original) const { return remap(&original); }

private:
    SceneObject& MirrorTree(SceneObject& original) {
        SceneObject& copy = SceneObject::CreateDetached(original.GetTransform().GetType());
        Pair(original, copy);
        Pair(original.GetTransform(), copy.GetTransform());
        // The first component is the transform, which CreateDetached has already made and which is
        // paired above.
        for (Component* component : original.Components().subspan(1)) {
            Pair(*component, copy.Attach(component->GetType()));
        }
        for (Transform* child : original.GetTransform().Children()) {
            copy.GetTransform().AttachChild(MirrorTree(child->Owner()).GetTransform());
        }
        return copy;
    }

    void Pair(Object& original, Object& copy) {
        original.BeforeStored();
        remap.Add(original, copy);

        const auto owned = ObjectStore::Dependants(original);
        // Walks a copy of the handles, because BeforeStored of a nested asset may tie more to this
        // owner and so move the list under the span.
        for (const Detail::Handle handle : std::vector(owned.begin(), owned.end())) {
            auto* asset = As<Asset>(ObjectStore::Find(handle));
            if (!asset || !asset->GetType().CanCreate()) continue;
            auto& assetCopy = static_cast<Asset&>(ObjectStore::Adopt(asset->GetType().Create()));
            assetCopy.SetName(asset->GetName());
            ObjectStore::Tie(assetCopy, copy);
            // Recurses before this pair is listed, so an asset that belongs to another asset comes
            // ahead of its owner and gets its WhenLoaded first.
            Pair(*asset, assetCopy);
        }
        pairs.emplace_back(&original, &copy);
    }

    Remap remap;
    std::vector<std::pair<Object*, Object*>> pairs;
};

void Place(SceneObject& copy, const Placement& placement) {
    // Inactive until it stands where it belongs, so that no hook sees it elsewhere.
    const bool active = placement.active.value_or(copy.IsActiveSelf());
    copy.SetActive(false);

    Transform& transform = copy.GetTransform();
    // A parent that has been destroyed counts as none, and the copy becomes a root.
    if (placement.parent && placement.parent->IsAlive()) {
        transform.SetParent(placement.parent, Keep::LocalPose);
    } else {
        LifeCycle::AddRoot(copy);
    }
    if (placement.position) transform.SetPosition(*placement.position);
    if (placement.rotation) transform.SetRotation(*placement.rotation);
    copy.SetActive(active);
}

/// Copies the tree and returns the counterpart of `wanted`, which is part of it.
Object& CopyIntoScene(SceneObject& original, Object& wanted, const Placement& placement) {
    static Cascade cascade("copies keep making copies as they are created");

    if (!wanted.IsAlive()) Detail::ThrowMissing(wanted.GetType().name, true);
    return cascade.Enter([&]() -> Object& {
        Cloner cloner;
        SceneObject& copy = cloner.Clone(original);
        Object& counterpart = *cloner.CounterpartOf(wanted);
        Place(copy, placement);
        // Hooks set off by Place may have destroyed the counterpart by now; its memory lasts until
        // garbage is collected, so the caller can still ask IsAlive.
        return counterpart;
    });
}

}  // namespace

SceneObject& Instantiate(SceneObject& original, const Placement& placement) {
    return static_cast<SceneObject&>(CopyIntoScene(original, original, placement));
}

Component& Instantiate(Component& original, const Placement& placement) {
    return static_cast<Component&>(CopyIntoScene(original.Owner(), original, placement));
}

}  // namespace Platform::Scene
