#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/hook.h"

namespace Platform {

class Object;
class Reader;
class Value;
class Writer;
struct TypeInfo;
struct ValueType;

using TypeGetter = const TypeInfo& (*)();

namespace Detail {

/// The compiler's spelling of a type, inside some text that DottedName drops.
template <class T>
const char* SpelledType() {
    return __PRETTY_FUNCTION__;
}

/// "Outer.Inner" for the result of SpelledType<Outer::Inner>.
std::string DottedName(std::string_view spelledType);

/// Its address identifies T, which may be incomplete.
template <class T>
inline char typeTag = 0;

}  // namespace Detail

/// A field, property or method of a described type. The functions take an object as its `Object*`, and a record as
/// its own address.
struct Member {
    enum class Kind { Field, Property, Method };

    Kind kind = Kind::Field;
    std::string_view name;
    /// Of the value, or of a method's parameter; null if it has none or one that content cannot give.
    const ValueType* type = nullptr;
    const void* typeTag = nullptr;  ///< Null only for a method without a parameter.

    void* (*locate)(void* self) = nullptr;               ///< Fields.
    void (*get)(void* self, void* result) = nullptr;     ///< Properties.
    void (*call)(void* self, void* argument) = nullptr;  ///< Methods, and the setters of properties that have one.

    template <class T>
    bool Is() const {
        return typeTag == &Detail::typeTag<T>;
    }

    // For fields and properties. The typed forms throw unless the member Is<T>().

    template <class T>
    T Get(Object& object) const {
        T value{};
        GetRaw(object, &value, &Detail::typeTag<T>);
        return value;
    }
    template <class T>
    void Set(Object& object, T value) const {
        SetRaw(object, &value, &Detail::typeTag<T>);
    }
    Value Write(Object& object, Writer& writer) const;
    void Read(Object& object, const Value& value, Reader& reader) const;

private:
    void GetRaw(Object& object, void* result, const void* tag) const;
    void SetRaw(Object& object, void* value, const void* tag) const;
};

/// What DESCRIBE says about a class or record, with everything it inherits.
struct TypeInfo {
    std::string name;                      ///< Qualified, with dots.
    std::vector<const TypeInfo*> lineage;  ///< From the root base down to this type.
    std::vector<Member> fields;            ///< The base's come first.
    std::vector<Member> properties;
    std::vector<Member> methods;
    std::vector<TypeGetter> requirements;
    Object* (*construct)() = nullptr;
    HookSet hooks = 0;
    int priority = 0;  ///< Lower runs first.
    bool runsInEditMode = false;

    bool IsA(const TypeInfo& other) const {
        const std::size_t depth = other.lineage.size() - 1;
        return depth < lineage.size() && lineage[depth] == &other;
    }

    std::string ShortName() const;
    /// Whether `tail` is the whole name or its end from some dot on.
    bool IsCalled(std::string_view tail) const;

    bool CanCreate() const { return construct != nullptr; }
    /// Throws for an abstract type or a record.
    std::unique_ptr<Object> Create() const;

    const Member* FindField(std::string_view fieldName) const;
    /// A property, or else a field; null when there is neither.
    const Member* FindValue(std::string_view memberName) const;

    /// Every described type, by name.
    static std::span<const TypeInfo* const> All();
    /// The one creatable type derived from `base` that is called `tail`. Throws ContentError otherwise.
    static const TypeInfo& Named(std::string_view tail, const TypeInfo& base);
};

}  // namespace Platform
