#include "platform/reflect/codec.h"
#include "platform/scene/asset.h"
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
        for (const auto& [from, to] : pairs) Guarded(*to, [object = to] { object->WhenLoaded(); });
        return root;
    }

    Object* CounterpartOf(Object& original) const { return remap(&original); }

private:
    SceneObject& MirrorTree(SceneObject& original) {
        SceneObject& copy = SceneObject::CreateDetached(original.GetTransform().GetType());
        Pair(original, copy);
        Pair(original.GetTransform(), copy.GetTransform());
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
        pairs.emplace_back(&original, &copy);

        const auto owned = ObjectStore::Dependants(original);
        for (const Detail::Handle handle : std::vector(owned.begin(), owned.end())) {
            auto* asset = As<Asset>(ObjectStore::Find(handle));
            if (!asset || !asset->GetType().CanCreate()) continue;
            auto& assetCopy = static_cast<Asset&>(ObjectStore::Adopt(asset->GetType().Create()));
            assetCopy.SetName(asset->GetName());
            ObjectStore::Tie(assetCopy, copy);
            Pair(*asset, assetCopy);
        }
    }

    Remap remap;
    std::vector<std::pair<Object*, Object*>> pairs;
};

void Place(SceneObject& copy, const Placement& placement) {
    // Inactive until it stands where it belongs, so that no hook sees it elsewhere.
    const bool active = placement.active.value_or(copy.IsActiveSelf());
    copy.SetActive(false);

    Transform& transform = copy.GetTransform();
    if (placement.parent && placement.parent->IsAlive()) {
        transform.SetParent(placement.parent, Keep::LocalPose);
    } else {
        LifeCycle::AddRoot(copy);
    }
    if (placement.position) transform.SetPosition(*placement.position);
    if (placement.rotation) transform.SetRotation(*placement.rotation);
    copy.SetActive(active);
}

}  // namespace

SceneObject& Instantiate(SceneObject& original, const Placement& placement) {
    SceneObject& copy = Cloner().Clone(original);
    Place(copy, placement);
    return copy;
}

Component& Instantiate(Component& original, const Placement& placement) {
    if (!original.IsAlive()) Detail::ThrowMissing(original.GetType().name, true);
    Cloner cloner;
    SceneObject& copy = cloner.Clone(original.Owner());
    auto& counterpart = static_cast<Component&>(*cloner.CounterpartOf(original));
    Place(copy, placement);
    return counterpart;
}

}  // namespace Platform::Scene
