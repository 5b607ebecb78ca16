#pragma once

#include "platform/reflect/value.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// The object at `path`, or null. A path that starts with "." or ".." is followed from `origin`, any other from
/// `roots`; ".." of a root leads to the other roots.
SceneObject* FollowPath(std::span<Transform* const> roots, const SceneObject* origin, std::string_view path);
/// Whether `path` leads to an object, but through a name that a sibling of one on the way has too, so that the first of
/// them is taken, which may not be the one meant.
bool IsAmbiguousPath(std::span<Transform* const> roots, const SceneObject* origin, std::string_view path);

/// The object itself or its first component that is of the named type, or derives from it; or null.
Object* FindByTypeName(SceneObject& object, std::string_view typeName);

/// The present value of a member of the running scene, named as "Gate/Lamp:Type.member". Further ".name" or ".index"
/// parts lead into records and lists, and ".x" to ".w" into vectors. Empty if there is no such object, component or
/// member.
std::optional<Value> ReadMember(std::string_view address);

}  // namespace Platform
