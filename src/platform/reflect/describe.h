#pragma once

#include "platform/reflect/codec.h"
#include "platform/scene/component.h"

/// Describes a type once, in its `.cpp`, for loading, saving, cloning, event wiring, the timeline and `--watch`:
///
///     DESCRIBE(Beacon, Component, FIELDS(period, range, lamp, onBlink), METHODS(Silence));
///
/// `Base` is the nearest described base, or `Record` for a plain record without one. Private members may be listed.
#define DESCRIBE(T, Base, ...)                                                                             \
    const ::Platform::TypeInfo& T::StaticType() {                                                          \
        static const ::Platform::TypeInfo& type = ::Platform::Detail::Describe<Self, Base>({__VA_ARGS__}); \
        return type;                                                                                       \
    }                                                                                                      \
    [[maybe_unused]] const ::Platform::TypeInfo& T::GetType() const { return StaticType(); }               \
    static const ::Platform::Detail::Registration DETAIL_JOIN(registration, __COUNTER__)(&T::StaticType)

/// What a designer sets, a bake produces or a save holds. Working state is left out.
#define FIELDS(...) DETAIL_EACH(DETAIL_FIELD, __VA_ARGS__)
/// A field that files spell differently, such as one named like a keyword.
#define FIELD_AS(text, field) ::Platform::Detail::FieldOf<Self, &Self::field>(text)
/// A field held in a member record, which files name as a field of its own.
#define FIELD_IN(record, field) \
    ::Platform::Detail::NestedFieldOf<Self, &Self::record, &decltype(Self::record)::field>(#field)

/// A value behind accessors, for the timeline and `--watch`; it is not stored. Events can call its setter.
#define PROPERTY(name, getter, setter) \
    ::Platform::Detail::PropertyOf<Self, &Self::getter, &Self::setter>(#name, #setter)
/// Working state that `--watch` and input scripts can read: a field, or a method without parameters.
#define WATCHED(name, member) ::Platform::Detail::WatchedOf<Self, &Self::member>(#name)

/// What events can call: methods with at most one parameter.
#define METHODS(...) DETAIL_EACH(DETAIL_METHOD, __VA_ARGS__)
/// One of several methods of the same name: `OVERLOAD(Play), OVERLOAD(Play, int)`.
#define OVERLOAD(method, ...) \
    ::Platform::Detail::MethodOf<Self, ::Platform::Detail::Overload<__VA_ARGS__>::Of(&Self::method)>(#method)

/// Hooks of a lower priority run first; the default is 0. Derived types inherit it.
#define PRIORITY(value) \
    ::Platform::Detail::Entry { .priority = (value) }
/// A component that is added to the object if it lacks one.
#define REQUIRES(T) \
    ::Platform::Detail::Entry { .requirement = &T::StaticType }
/// Its life-cycle and frame hooks also run during a bake.
#define RUNS_IN_EDIT_MODE \
    ::Platform::Detail::Entry { .runsInEditMode = true }

#define DETAIL_FIELD(field) FIELD_AS(#field, field)
#define DETAIL_METHOD(method) ::Platform::Detail::MethodOf<Self, &Self::method>(#method)
#define DETAIL_JOIN(a, b) DETAIL_JOIN_EXPANDED(a, b)
#define DETAIL_JOIN_EXPANDED(a, b) a##b

// Applies a macro to each of up to 85 arguments; every rescan unrolls one more.
#define DETAIL_EACH(macro, ...) DETAIL_RESCAN64(DETAIL_EACH_STEP(macro, __VA_ARGS__))
#define DETAIL_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, DETAIL_EACH_AGAIN DETAIL_PARENS(macro, __VA_ARGS__))
#define DETAIL_EACH_AGAIN() DETAIL_EACH_STEP
#define DETAIL_PARENS ()
#define DETAIL_RESCAN64(...) DETAIL_RESCAN16(DETAIL_RESCAN16(DETAIL_RESCAN16(DETAIL_RESCAN16(__VA_ARGS__))))
#define DETAIL_RESCAN16(...) DETAIL_RESCAN4(DETAIL_RESCAN4(DETAIL_RESCAN4(DETAIL_RESCAN4(__VA_ARGS__))))
#define DETAIL_RESCAN4(...) DETAIL_RESCAN(DETAIL_RESCAN(DETAIL_RESCAN(__VA_ARGS__)))
#define DETAIL_RESCAN(...) __VA_ARGS__

namespace Platform {

/// Stands for "no base" in DESCRIBE.
struct Record;

namespace Detail {

/// One item of a description.
struct Entry {
    Member member;
    std::string_view setterName;
    std::optional<int> priority;
    TypeGetter requirement = nullptr;
    bool runsInEditMode = false;
};

struct Registration {
    explicit Registration(TypeGetter getter);
};

const TypeInfo& MakeType(const char* spelledType, const TypeInfo* base, Object* (*construct)(), HookSet hooks,
                         std::initializer_list<Entry> entries);

template <class T>
T& SelfAs(void* self) {
    return static_cast<T&>(*static_cast<std::conditional_t<std::is_base_of_v<Object, T>, Object, T>*>(self));
}

/// The type in which an argument or a property's value is kept.
template <class P>
struct Kept {
    using Type = P;
};
template <>
struct Kept<std::string_view> {
    using Type = std::string;
};
template <class T>
struct Kept<T*> {
    using Type = Ref<std::remove_const_t<T>>;
};
template <class P>
using KeptType = typename Kept<std::remove_cvref_t<P>>::Type;

template <class Result, class T>
void ParameterOf(Result (T::*)());
template <class Result, class T>
void ParameterOf(Result (T::*)() const);
template <class Result, class T, class P>
std::type_identity<P> ParameterOf(Result (T::*)(P));
template <class Result, class T, class P>
std::type_identity<P> ParameterOf(Result (T::*)(P) const);

template <class... Parameters>
struct Overload {
    template <class Result, class T>
    static constexpr auto Of(Result (T::*method)(Parameters...)) {
        return method;
    }
};

template <class T, auto field>
Entry FieldOf(std::string_view name) {
    using Field = std::remove_reference_t<decltype(std::declval<T&>().*field)>;
    constexpr auto locate = [](void* self) -> void* { return &(SelfAs<T>(self).*field); };
    return {{Member::Kind::Field, name, &valueType<Field>, &typeTag<Field>, locate}};
}

template <class T, auto record, auto field>
Entry NestedFieldOf(std::string_view name) {
    using Field = std::remove_reference_t<decltype((std::declval<T&>().*record).*field)>;
    constexpr auto locate = [](void* self) -> void* { return &((SelfAs<T>(self).*record).*field); };
    return {{Member::Kind::Field, name, &valueType<Field>, &typeTag<Field>, locate}};
}

template <class T, auto method>
Entry MethodOf(std::string_view name) {
    Member member{Member::Kind::Method, name};
    using Parameter = decltype(ParameterOf(method));
    if constexpr (std::is_void_v<Parameter>) {
        member.call = [](void* self, void*) { (SelfAs<T>(self).*method)(); };
    } else {
        using Argument = KeptType<typename Parameter::type>;
        member.call = [](void* self, void* argument) { (SelfAs<T>(self).*method)(*static_cast<Argument*>(argument)); };
        member.typeTag = &typeTag<Argument>;
        if constexpr (Storable<Argument>) member.type = &valueType<Argument>;
    }
    return {member};
}

template <class T, auto getter>
Entry WatchedOf(std::string_view name) {
    using Result = KeptType<std::invoke_result_t<decltype(getter), T&>>;
    Member member{Member::Kind::Property, name, &valueType<Result>, &typeTag<Result>};
    member.get = [](void* self, void* result) { *static_cast<Result*>(result) = std::invoke(getter, SelfAs<T>(self)); };
    return {member};
}

template <class T, auto getter, auto setter>
Entry PropertyOf(std::string_view name, std::string_view setterName) {
    using Result = KeptType<std::invoke_result_t<decltype(getter), T&>>;
    Entry entry = WatchedOf<T, getter>(name);
    entry.member.call = [](void* self, void* value) { (SelfAs<T>(self).*setter)(*static_cast<Result*>(value)); };
    entry.setterName = setterName;
    return entry;
}

template <class... Parameters>
void IsComponentsOwn(void (Component::*)(Parameters...));

/// An override either is a member of another class or cannot be named from here.
#define DETAIL_HOOK(hook, method) (requires { IsComponentsOwn(&T::method); } ? 0 : HookBit(Hook::hook))

template <class T>
constexpr HookSet OverriddenHooks() {
    return DETAIL_HOOK(PhysicsStep, EachPhysicsStep) | DETAIL_HOOK(Frame, EachFrame) |
           DETAIL_HOOK(LateFrame, EachLateFrame) | DETAIL_HOOK(EditorUpdate, EachEditorUpdate) |
           DETAIL_HOOK(Validated, WhenValidated) | DETAIL_HOOK(Moved, WhenMoved) |
           DETAIL_HOOK(TriggerEntered, WhenTriggerEntered) | DETAIL_HOOK(TriggerStayed, WhenTriggerStayed) |
           DETAIL_HOOK(TriggerExited, WhenTriggerExited) | DETAIL_HOOK(Visible, WhenVisible) |
           DETAIL_HOOK(Invisible, WhenInvisible);
}

template <class T, class Base>
const TypeInfo& Describe(std::initializer_list<Entry> entries) {
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_same_v<Base, Record>) {
        static_assert(std::is_base_of_v<Base, T>, "DESCRIBE names the type, then its base");
        static_assert(std::is_polymorphic_v<Base> == std::is_polymorphic_v<T>, "a record starts with its base");
        base = &Base::StaticType();
    }
    Object* (*construct)() = nullptr;
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        construct = []() -> Object* { return new T(); };
    }
    HookSet hooks = 0;
    if constexpr (std::is_base_of_v<Component, T>) hooks = OverriddenHooks<T>();
    return MakeType(SpelledType<T>(), base, construct, hooks, entries);
}

}  // namespace Detail
}  // namespace Platform
