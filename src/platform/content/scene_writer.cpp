/*
 * Turns the open scene into a value tree in two passes. The first writes the changed members of
 * the objects and components, and on the way gives an id to whatever is referred to. The second
 * assembles the tree of objects around those members and adds the ids. The passes cannot be
 * merged, because an object early in the scene may be referred to by one that is written late.
 * Size is counted during the first pass, so a scene over the limit throws before anything is
 * assembled.
 */
#include "platform/content/scene_writer.h"

#include <unordered_set>

#include "platform/content/assets.h"
#include "platform/reflect/codec.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

// Derives from Writer so that a reference met while fields are written comes back to Refer, which
// decides how it is stored and whether an id is needed.
class SceneWriter final : private Writer {
public:
    explicit SceneWriter(std::uintmax_t mostBytes) : mostBytes(mostBytes) {}

    Value Write() {
        // All members first: only then is it known what is referred to, and so needs an id.
        std::vector<std::pair<Object*, const SceneObject*>> everything;
        for (const Transform* root : Scene::Roots()) {
            root->Owner().VisitTree(Inactive::Include, [&](SceneObject& object) {
                everything.emplace_back(&object, &root->Owner());
                for (Component* component : object.Components()) everything.emplace_back(component, &root->Owner());
                return true;
            });
        }
        // The keys must all exist before the first member is written: Refer takes an object that
        // has no key here for one outside the scene and looks for its template.
        for (const auto& [object, root] : everything) members[object] = {};
        for (const auto& [object, root] : everything) {
            members[object] = ChangedMembers(*object);
            // Persistent roots are not part of the result, so they don't count towards its size
            // either.
            if (!LifeCycle::IsPersistent(*root)) Count(*root, members[object]);
        }

        Value::List objects;
        for (const Transform* root : Scene::Roots()) {
            if (!LifeCycle::IsPersistent(root->Owner())) objects.push_back(Assemble(root->Owner()));
        }
        return Value::Map{{"objects", std::move(objects)}};
    }

private:
    /// The JSON of the members, which is most of what is written. Roots of one name are counted together, since a
    /// scene grows large as often by many objects made alike as by one large one.
    void Count(const SceneObject& root, const Value::Map& written) {
        // With a limit of 1000, a root "Ground" of 200 bytes and three roots "Tree" of 300 each,
        // the third tree brings the total to 1100. The message then blames "the 3 of this name
        // together", with 900 bytes.
        const std::uintmax_t bytes = Value(written).ToJson().size();
        bytesWritten += bytes;
        Group& group = groups[root.GetName()];
        if (group.roots.insert(&root).second) group.name = &root;
        group.bytes += bytes;
        // Byte counts only grow, so the group that has just grown is the only one that can
        // overtake the largest.
        if (!largest || group.bytes > largest->bytes) largest = &group;
        if (bytesWritten <= mostBytes) return;
        const std::string which = largest->roots.size() == 1
                                      ? "this one is"
                                      : fmt::format("the {} of this name together are", largest->roots.size());
        throw ContentError(
            fmt::format("{}: the baked scene comes to more than the {} bytes that the game loads; of "
                        "its objects {} the largest, with {} bytes or more",
                        largest->name->Path(), mostBytes, which, largest->bytes));
    }

    // An asset with a path is stored as that path, and an object outside the scene as its
    // template. A scene object, or a pathless asset met before, becomes "#" and its id. A pathless
    // asset met for the first time is written out in place.
    Value Refer(Object& target) override {
        auto* asset = As<Asset>(&target);
        if (asset && !asset->Path().empty()) return asset->Path();
        if (!asset && !members.contains(&target)) return ReferToTemplate(target);

        // The size is read before the insertion, so the first target gets "0" and the next new one
        // "1"; a repeated target keeps its old id. The id is recorded before the asset's own
        // members are written below, so an asset that refers back to itself gives "#0" there
        // instead of recursing without end.
        const auto [entry, isFirst] = ids.emplace(&target, std::to_string(ids.size()));
        if (!asset || !isFirst) return "#" + entry->second;
        return Describe(*asset, ChangedMembers(*asset));
    }

    // A component is stored as the path of its owner's template, a colon and its type name, as in
    // "enemies/bat:Transform".
    static Value ReferToTemplate(Object& target) {
        auto* component = As<Component>(&target);
        const std::string path = Assets::TemplatePath(component ? component->Owner() : target);
        if (path.empty()) throw ContentError(fmt::format("a reference to \"{}\" cannot be stored", target.Label()));
        return component ? path + ":" + component->GetType().name : path;
    }

    // BeforeStored has to come before the fields are read, so that what it changes is stored too.
    Value::Map ChangedMembers(Object& object) {
        object.BeforeStored();
        const TypeInfo& type = object.GetType();
        Value written = WriteFields(type, &object, *this);
        DropDefaults(type, written, DefaultsOf(type));
        Value::Map changed;
        for (auto& [name, value] : written.Members()) {
            // Describe puts its own "type" and "id" into the same map, so a field of that name is
            // kept apart as "$type" or "$id".
            changed.emplace_back(name == "type" || name == "id" ? "$" + name : name, std::move(value));
        }
        return changed;
    }

    /// Records load over what is there, so at any depth only the members that differ need be kept.
    void DropDefaults(const TypeInfo& type, Value& written, const Value& initial) {
        // Both values must come from the same type, as each member is looked up in the defaults
        // without a check. Given {x: 1, y: 2} and defaults {x: 0, y: 2}, only x stays.
        std::erase_if(written.Members(),
                      [&](const auto& member) { return member.second == *initial.Find(member.first); });
        for (auto& [name, value] : written.Members()) {
            const ValueType& field = *type.FindField(name)->type;
            const Value& before = *initial.Find(name);
            if (field.record) DropDefaults(field.record(), value, before);
            // Only a list that starts empty is sure to load each item over a plain one.
            if (field.element && field.element->record && before == Value(Value::List())) {
                // An item that equals the plain one ends up empty but stays in the list, so the
                // number and order of items are kept.
                const Value& plainItem = DefaultsOf(*field.element);
                for (Value& item : value.Items()) DropDefaults(field.element->record(), item, plainItem);
            }
        }
    }

    // Made once per type, with null meaning not yet made. A plain Writer is used instead of this
    // one, so that references in the defaults take no ids.
    const Value& DefaultsOf(const ValueType& record) {
        Value& fields = defaults[&record.record()];
        Writer plain;
        if (fields.IsNull()) fields = record.write(record.Create().get(), plain);
        return fields;
    }

    const Value& DefaultsOf(const TypeInfo& type) {
        Value& fields = defaults[&type];
        Writer plain;
        if (fields.IsNull()) fields = WriteFields(type, type.Create().get(), plain);
        return fields;
    }

    // Both go to the front, the id first, so the result reads type, id, members. Scene objects get
    // no type.
    Value::Map Describe(const Object& object, Value::Map description) const {
        if (const auto id = ids.find(&object); id != ids.end())
            description.emplace(description.begin(), "id", id->second);
        if (!As<SceneObject>(&object)) description.emplace(description.begin(), "type", object.GetType().name);
        return description;
    }

    // Moves the members out of the map, so an object can be assembled only once, and only after
    // the first pass has given out the ids.
    Value Assemble(SceneObject& object) {
        Value::List components;
        for (Component* component : object.Components()) {
            Value::Map described = Describe(*component, std::move(members[component]));
            // A size of 1 means that the type alone is left. A Transform with an id is still
            // written, because something refers to it, and so is a bare component of another type,
            // whose presence is all there is to tell.
            const bool goesWithoutSaying = described.size() == 1 && &component->GetType() == &Transform::StaticType();
            if (!goesWithoutSaying) components.emplace_back(std::move(described));
        }
        Value::List children;
        for (const Transform* child : object.GetTransform().Children()) children.push_back(Assemble(child->Owner()));

        Value::Map description = Describe(object, std::move(members[&object]));
        description.emplace_back("components", std::move(components));
        if (!children.empty()) description.emplace_back("children", std::move(children));
        return description;
    }

    // Keyed by address, but only ever searched.
    std::unordered_map<const Object*, Value::Map> members;
    std::unordered_map<const Object*, std::string> ids;
    std::unordered_map<const TypeInfo*, Value> defaults;
    const std::uintmax_t mostBytes;
    std::uintmax_t bytesWritten = 0;
    struct Group {
        const SceneObject* name = nullptr;  ///< The first, whose path names them.
        std::unordered_set<const SceneObject*> roots;
        std::uintmax_t bytes = 0;
    };
    std::unordered_map<std::string, Group> groups;
    // Points into `groups`, which is sound while that map grows, since an unordered_map doesn't
    // move its elements.
    const Group* largest = nullptr;
};

}  // namespace

// Takes a new writer for each call, because Write uses up the members it has gathered.
Value WriteScene(std::uintmax_t mostBytes) { return SceneWriter(mostBytes).Write(); }

}  // namespace Platform
