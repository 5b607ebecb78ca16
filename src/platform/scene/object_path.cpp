/*
 * Finds scene objects by a path of names and reads a member's value from an address such as
 * Root/Child:Type.member.x. The part before the colon names the object, FindByTypeName picks that
 * object or one of its components, and the rest is followed through nested records and then
 * through the written value. A step that leads nowhere gives null or no value rather than an
 * error.
 */
#include "platform/scene/object_path.h"

#include <charconv>

#include "platform/reflect/codec.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

/// Cuts the text up to the next separator off the front of `rest`.
std::string_view TakePart(std::string_view& rest, char separator) {
    const std::size_t end = std::min(rest.find(separator), rest.size());
    const std::string_view part = rest.substr(0, end);
    // Steps over the separator if there was one: "a/b" leaves "b", while "a" and "a/" both leave
    // nothing.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return part;
}

const Value* Descend(const Value& value, std::string_view part) {
    if (!value.IsList()) return value.Find(part);
    std::size_t index = std::string::npos;
    // The letters x, y, z and w stand for 0 to 3. from_chars leaves the index alone when the part
    // is not a number, so "y" stays 1 and an unknown word stays npos, which is out of range.
    if (part.size() == 1) index = std::string_view("xyzw").find(part);
    std::from_chars(part.data(), part.data() + part.size(), index);
    return index < value.Items().size() ? &value.Items()[index] : nullptr;
}

Value WriteMember(const Member& member, void* self) {
    Writer writer;
    if (member.locate) return member.type->write(member.locate(self), writer);
    // A member without a place in memory is fetched through its getter into a temporary of its
    // type.
    const std::shared_ptr<void> value = member.type->Create();
    member.get(self, value.get());
    return member.type->write(value.get(), writer);
}

std::optional<Value> ReadMember(const TypeInfo& type, void* self, std::string_view memberPath) {
    const Member* member = type.FindValue(TakePart(memberPath, '.'));
    if (!member) return {};
    // Going into a record itself, and not into its JSON, reaches its watched members too.
    if (member->locate && member->type->record && !memberPath.empty()) {
        return ReadMember(member->type->record(), member->locate(self), memberPath);
    }
    const Value whole = WriteMember(*member, self);
    const Value* value = &whole;
    while (value && !memberPath.empty()) value = Descend(*value, TakePart(memberPath, '.'));
    // Copied out, since the pointer leads into the local whole.
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

namespace {

/// Follows `path` as FollowPath does, and says whether some step of it had more than one object of the name to take.
SceneObject* Follow(std::span<Transform* const> roots, const SceneObject* origin, std::string_view path,
                    bool& ambiguous) {
    // Null stands for the scene itself, above the roots.
    const Transform* place = path.starts_with('.') && origin ? &origin->GetTransform() : nullptr;
    while (!path.empty()) {
        const std::string_view part = TakePart(path, '/');
        if (part == ".") continue;
        if (part == "..") {
            // There is nothing above the scene, but ".." from a root leads to the scene itself, so
            // "../Other" finds a neighbouring root.
            if (!place) return nullptr;
            place = place->Parent();
            continue;
        }
        const std::span<Transform* const> choices = place ? place->Children() : roots;
        const auto isCalled = [&](Transform* each) { return each->Owner().GetName() == part; };
        const auto found = std::ranges::find_if(choices, isCalled);
        if (found == choices.end()) return nullptr;
        // The first match is taken, and one ambiguous step marks the whole path.
        ambiguous |= std::ranges::find_if(std::next(found), choices.end(), isCalled) != choices.end();
        place = *found;
    }
    return place ? &place->Owner() : nullptr;
}

}  // namespace

SceneObject* FollowPath(std::span<Transform* const> roots, const SceneObject* origin, std::string_view path) {
    bool ambiguous = false;
    return Follow(roots, origin, path, ambiguous);
}

bool IsAmbiguousPath(std::span<Transform* const> roots, const SceneObject* origin, std::string_view path) {
    bool ambiguous = false;
    return Follow(roots, origin, path, ambiguous) && ambiguous;
}

Object* FindByTypeName(SceneObject& object, std::string_view typeName) {
    if (object.GetType().IsCalled(typeName)) return &object;
    for (Component* component : object.Components()) {
        // Going through the lineage lets the name of a base class find a derived component.
        if (std::ranges::any_of(component->GetType().lineage, [&](auto* type) { return type->IsCalled(typeName); })) {
            return component;
        }
    }
    return nullptr;
}

std::optional<Value> ReadMember(std::string_view address) {
    SceneObject* object = Scene::FindByPath(TakePart(address, ':'));
    if (!object) return {};
    // The type's name may have dots of its own.
    for (std::size_t dot = address.find('.'); dot != std::string::npos; dot = address.find('.', dot + 1)) {
        // For "A.B.c" this tries "A" and then "A.B". The shortest type name that fits wins, even
        // if the member is then not found in it.
        if (Object* holder = FindByTypeName(*object, address.substr(0, dot))) {
            return ReadMember(holder->GetType(), holder, address.substr(dot + 1));
        }
    }
    return {};
}

}  // namespace Platform
