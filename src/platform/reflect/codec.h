/*
 * Gives a storable C++ type a Codec that reads, writes and copies it, and erases that codec into a
 * constant table of functions, valueType<T>, which a type's description can hold for its fields.
 * Data goes from a record's codec to ReadFields or WriteFields, through the field's table and on
 * to the field's codec, so nested records, lists and maps are handled by recursion. The Reader or
 * Writer is passed down the whole way, and its dialect decides the form; references are not kept
 * in save data. Copying takes a Remap instead, which picks the object that a copied reference
 * points to.
 */
#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/base/name.h"
#include "platform/maths/color.h"
#include "platform/maths/matrix.h"
#include "platform/maths/rect.h"
#include "platform/reflect/enumeration.h"
#include "platform/reflect/stream.h"
#include "platform/scene/event.h"
#include "platform/scene/layers.h"

namespace Platform {

/// How one C++ type is stored, with the type erased.
struct ValueType {
    // The addresses given to these functions must be those of the very type the table was made
    // for, since they are cast back unchecked.
    void (*read)(void* target, const Value&, Reader&);
    Value (*write)(const void* source, Writer&);
    void (*copy)(void* target, const void* source, const Remap&);
    // Throws std::logic_error for a type without a default constructor.
    void* (*construct)();
    // Takes a pointer that came from construct in the same table.
    void (*destroy)(void*);

    // At most one of these is set.
    const ValueType* element = nullptr;  ///< Lists and maps.
    // A getter and not the description itself, which is built on its first call, whereas this
    // table is a compile-time constant.
    TypeGetter record = nullptr;
    const ReferenceKind* reference = nullptr;
    const EnumInfo& (*enumeration)() = nullptr;

    std::shared_ptr<void> Create() const;
};

/// Specialise this, next to a type, to store it in a form of its own. It needs
///
///     static void Read(T& target, const Value& value, Reader& reader);  // Throws ContentError.
///     static Value Write(const T& source, Writer& writer);
///
/// and, if T holds references, `static void Copy(T& target, const T& source, const Remap& remap)`.
template <class T>
struct Codec;

// False, and not an error, for a type whose Codec is not defined. That lets MethodOf accept a
// parameter that cannot be stored: the method gets a type tag but no ValueType.
template <class T>
concept Storable = requires(T& value, const Value& json, Reader& reader) {
    Codec<T>::Read(value, json, reader);
};

// Without a Copy in its codec, a value is simply assigned. A type that holds references therefore
// needs one, or its copy would go on pointing at the original's objects, past remap.
template <class T>
void CopyValue(T& target, const T& source, const Remap& remap) {
    if constexpr (requires { Codec<T>::Copy(target, source, remap); }) {
        Codec<T>::Copy(target, source, remap);
    } else {
        target = source;
    }
}

namespace Detail {

template <class T>
struct Erased {
    static void Read(void* target, const Value& value, Reader& reader) {
        Codec<T>::Read(*static_cast<T*>(target), value, reader);
    }
    static Value Write(const void* source, Writer& writer) {
        return Codec<T>::Write(*static_cast<const T*>(source), writer);
    }
    static void Copy(void* target, const void* source, const Remap& remap) {
        CopyValue(*static_cast<T*>(target), *static_cast<const T*>(source), remap);
    }
    static void* Construct() {
        // Tested here and not asserted, so that a type without a default can still be a field;
        // only constructing one fails. The parentheses value-initialise, so an int starts at 0.
        if constexpr (std::is_default_constructible_v<T>) return new T();
        throw std::logic_error("the type has no default value");
    }
    // Deletes through T*, so that the right destructor runs; default_delete also refuses an
    // incomplete type when compiled.
    static void Destroy(void* value) { std::default_delete<T>()(static_cast<T*>(value)); }

    static constexpr ValueType Describe() {
        // Comes first, so that a missing codec gives this message.
        static_assert(Storable<T>, "a stored type needs DESCRIBED or a Codec, and its header included");
        // Filled by position, so the order must match the members of ValueType. The pointers after
        // these five stay null unless the codec's Annotate sets one.
        ValueType type{Read, Write, Copy, Construct, Destroy};
        if constexpr (requires { Codec<T>::Annotate(type); }) Codec<T>::Annotate(type);
        return type;
    }
};

}  // namespace Detail

// Being inline, it has one address across the program, which lists, maps and fields can point to.
template <class T>
inline constexpr ValueType valueType = Detail::Erased<T>::Describe();

// The fields of a described type. `self` is an object's `Object*`, or a record's address.

void ReadField(const TypeInfo& type, void* self, std::string_view name, const Value& value, Reader& reader);
void ReadFields(const TypeInfo& type, void* self, const Value& members, Reader& reader);
Value WriteFields(const TypeInfo& type, const void* self, Writer& writer);
void CopyFields(const TypeInfo& type, void* target, const void* source, const Remap& remap);
void CopyFields(Object& target, const Object& source, const Remap& remap);

// Only declares; the bodies are compiled once, in a source file. It declares no Copy, so CopyValue
// assigns these types.
#define DECLARE_CODEC(T)                                                 \
    template <>                                                          \
    struct Codec<T> {                                                    \
        static void Read(T& target, const Value& value, Reader& reader); \
        static Value Write(const T& source, Writer& writer);             \
    }

// bool is also a std::integral type, but a full specialisation is preferred to the partial one
// below, so it is read as true or false and not as a number.
DECLARE_CODEC(bool);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Name);
DECLARE_CODEC(Value);
DECLARE_CODEC(Vector2);
DECLARE_CODEC(Vector2Int);
DECLARE_CODEC(Vector3);  // Two numbers leave z as it is.
DECLARE_CODEC(Vector4);
DECLARE_CODEC(Quaternion);  // Degrees about z, three Euler angles, or x, y, z and w.
DECLARE_CODEC(Matrix);
DECLARE_CODEC(Color);  // "#rrggbb", "#rrggbbaa", or three or four numbers.
// Takes the same texts as Color, but its numbers run from 0 to 255.
DECLARE_CODEC(Color32);
DECLARE_CODEC(Rect);
DECLARE_CODEC(Bounds);
DECLARE_CODEC(LayerMask);
DECLARE_CODEC(LayerNumber);

namespace Detail {
std::int64_t ReadInteger(const Value& value, std::int64_t lowest, std::int64_t highest);
int ReadEnum(const EnumInfo& info, const Value& value);
Value WriteEnum(const EnumInfo& info, int value, const Writer& writer);
Object* FindObject(Handle handle);
}  // namespace Detail

template <std::integral T>
struct Codec<T> {
    static void Read(T& target, const Value& value, Reader&) {
        using Limits = std::numeric_limits<T>;
        // Numbers are read as signed 64-bit, so the upper bound of a std::uint64_t stops at
        // INT64_MAX. For a std::uint8_t it is 255.
        const auto highest = static_cast<std::int64_t>(std::min<std::uint64_t>(Limits::max(), INT64_MAX));
        target = static_cast<T>(Detail::ReadInteger(value, Limits::min(), highest));
    }
    static Value Write(T source, Writer&) { return static_cast<std::int64_t>(source); }
};

// Values pass through int both ways, so an enumeration's numbers must fit in one.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& target, const Value& value, Reader&) {
        target = static_cast<E>(Detail::ReadEnum(EnumInfoOf<E>(), value));
    }
    static Value Write(E source, Writer& writer) {
        return Detail::WriteEnum(EnumInfoOf<E>(), static_cast<int>(source), writer);
    }
    static constexpr void Annotate(ValueType& type) { type.enumeration = EnumInfoOf<E>; }
};

// A class that merely inherits Self from a described base does not match, as its Self names the
// base. Objects are kept out because fields hold them by reference, through Codec<Ref<T>>.
template <class T>
concept DescribedRecord = std::is_same_v<typename T::Self, T> && !std::is_base_of_v<Object, T>;

/// A record loads over its defaults. A public `WhenLoaded()` runs once its own members are in, and a public
/// `BeforeStored()` before they are written or copied.
template <DescribedRecord T>
struct Codec<T> {
    static void Read(T& target, const Value& value, Reader& reader) {
        ReadFields(T::StaticType(), &target, value, reader);
        // A nested record is read as one of the fields, so its WhenLoaded() has run before this
        // one. Neither the hook nor this line is reached if a member throws.
        Loaded(target);
    }
    static Value Write(const T& source, Writer& writer) {
        return WriteFields(T::StaticType(), Prepared(source), writer);
    }
    // A copy counts as a load: the source is prepared first, then the target's hook runs once its
    // fields are in.
    static void Copy(T& target, const T& source, const Remap& remap) {
        CopyFields(T::StaticType(), &target, Prepared(source), remap);
        Loaded(target);
    }
    static constexpr void Annotate(ValueType& type) { type.record = T::StaticType; }

private:
    static void Loaded(T& record) {
        if constexpr (requires { record.WhenLoaded(); }) record.WhenLoaded();
    }
    static const T* Prepared(const T& record) {
        // BeforeStored() may change the record although it arrives as const, so the record itself
        // must not have been defined const. A hook that is not public fails the test and is
        // skipped without an error.
        if constexpr (requires(T & changing) { changing.BeforeStored(); }) const_cast<T&>(record).BeforeStored();
        return &record;
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& target, const Value& value, Reader& reader) {
        // Leaves the target as it is, so a reference set up before a save is loaded survives the
        // load.
        if (reader.dialect == Dialect::Save) return;
        // Null clears the reference. So does an object that resolves but cannot be had as a T.
        target = value.IsNull() ? nullptr : To(&reader.Resolve(value, kind));
    }
    static Value Write(const Ref<T>& source, Writer& writer) {
        Object* object = Detail::FindObject(source.GetHandle());
        // In a save, or when the object is gone, the member is still written, as null.
        return object && writer.dialect == Dialect::Content ? writer.Refer(*object) : Value();
    }
    static void Copy(Ref<T>& target, const Ref<T>& source, const Remap& remap) {
        // remap is handed whatever the lookup finds, so it must accept null for an empty or dead
        // reference.
        target = To(remap(Detail::FindObject(source.GetHandle())));
    }
    static constexpr void Annotate(ValueType& type) { type.reference = &kind; }

private:
    // The Ref takes both pointers, the object and the T had from it, since T need not be an Object
    // itself.
    static Ref<T> To(Object* object) {
        T* target = As<T>(object);
        return target ? Ref<T>(*object, *target) : nullptr;
    }
    static void* Cast(Object* object) { return As<T>(object); }
    // A T that does not derive from Object, such as an interface, is described as plain Object.
    static const TypeInfo& Type() { return std::conditional_t<std::is_base_of_v<Object, T>, T, Object>::StaticType(); }

public:
    // Must follow Cast and Type, because its initialiser can name only what is declared above it.
    // The functions further up may still use it, as their bodies are compiled once the class is
    // complete.
    static constexpr ReferenceKind kind{Cast, Type};
};

template <class... Payload>
struct Codec<Event<Payload...>> {
    static void Read(Event<Payload...>& target, const Value& value, Reader& reader) {
        if (reader.dialect == Dialect::Save) return;
        // const and references are stripped, so an event of const int& has the same tag as one of
        // int.
        target.wired.Read(value, Tag(&Detail::typeTag<std::remove_cvref_t<Payload>>...), reader);
    }
    static Value Write(const Event<Payload...>& source, Writer& writer) { return source.wired.Write(writer); }
    static void Copy(Event<Payload...>& target, const Event<Payload...>& source, const Remap& remap) {
        target.wired.CopyFrom(source.wired, remap);
    }

private:
    // An event without a payload passes nothing and gets null. With more than one payload type the
    // call does not compile.
    static const void* Tag(const void* tag = nullptr) { return tag; }
};

/// A list in content replaces the whole list; each item loads over a default one.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& target, const Value& value, Reader& reader) {
        target.clear();
        target.reserve(value.Items().size());
        for (const Value& json : value.Items()) {
            T item{};
            // An item is added only after it is read, so the size so far is its index: with two
            // items in the list, the third is read as index 2. If it throws, the first two remain.
            reader.Within(target.size(), [&] { Codec<T>::Read(item, json, reader); });
            target.push_back(std::move(item));
        }
    }
    static Value Write(const std::vector<T>& source, Writer& writer) {
        Value::List items;
        for (const T& item : source) items.push_back(Codec<T>::Write(item, writer));
        return items;
    }
    static void Copy(std::vector<T>& target, const std::vector<T>& source, const Remap& remap) {
        // Source and target must be different lists, or this would empty both.
        target.clear();
        target.reserve(source.size());
        for (const T& original : source) {
            // Starting from a new item means that state a record does not list as a field has its
            // default in the copy.
            T item{};
            CopyValue(item, original, remap);
            target.push_back(std::move(item));
        }
    }
    static constexpr void Annotate(ValueType& type) { type.element = &valueType<T>; }
};

template <class T, std::size_t size>
struct Codec<std::array<T, size>> {
    static void Read(std::array<T, size>& target, const Value& value, Reader& reader) {
        // The length must match exactly. Unlike a vector's, the items load over those already
        // there, so a record in an array keeps the members that are not given.
        if (value.Items().size() != size) throw ContentError(fmt::format("expected a list of {}", size));
        for (std::size_t i = 0; i < size; ++i) {
            reader.Within(i, [&] { Codec<T>::Read(target[i], value.Items()[i], reader); });
        }
    }
    static Value Write(const std::array<T, size>& source, Writer& writer) {
        Value::List items;
        for (const T& item : source) items.push_back(Codec<T>::Write(item, writer));
        return items;
    }
    static void Copy(std::array<T, size>& target, const std::array<T, size>& source, const Remap& remap) {
        for (std::size_t i = 0; i < size; ++i) CopyValue(target[i], source[i], remap);
    }
    static constexpr void Annotate(ValueType& type) { type.element = &valueType<T>; }
};

/// The keys may be texts, names, enumerations or whole numbers.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(std::map<Key, T, Less>& target, const Value& value, Reader& reader) {
        target.clear();
        for (const auto& member : value.Members()) {
            reader.Within(std::string_view(member.first), [&] {
                Key key{};
                // Member names are text in JSON, so for a whole-number key the name is parsed
                // first: "12" becomes the number 12. Other keys read the name as text.
                Codec<Key>::Read(key, std::integral<Key> ? Value::Parse(member.first) : Value(member.first), reader);
                // The brackets create a default item for a new key. Two names that give the same
                // key would load into one item, the second over the first.
                Codec<T>::Read(target[key], member.second, reader);
            });
        }
    }
    static Value Write(const std::map<Key, T, Less>& source, Writer& writer) {
        // Keys have a writer of their own, so the dialect in which the items are written does not
        // change the form of the keys.
        Writer byName;
        Value::Map members;
        for (const auto& [key, item] : source) {
            const Value name = Codec<Key>::Write(key, byName);
            // A key that is written as a number becomes text again, 12 as "12", which Read parses
            // back.
            members.emplace_back(name.IsText() ? name.Text() : name.ToJson(), Codec<T>::Write(item, writer));
        }
        return members;
    }
    static void Copy(std::map<Key, T, Less>& target, const std::map<Key, T, Less>& source, const Remap& remap) {
        // Source and target must be different maps, as with lists. Keys are taken over unchanged;
        // only the items go through remap.
        target.clear();
        for (const auto& [key, item] : source) CopyValue(target[key], item, remap);
    }
    static constexpr void Annotate(ValueType& type) { type.element = &valueType<T>; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, Reader& reader) {
        if (value.IsNull()) return target.reset();
        // A value already present is loaded over: a record holding a = 1 and b = 2 that is given
        // {"b": 3} keeps a = 1. An empty target starts from a default.
        Codec<T>::Read(target ? *target : target.emplace(), value, reader);
    }
    static Value Write(const std::optional<T>& source, Writer& writer) {
        return source ? Codec<T>::Write(*source, writer) : Value();
    }
    static void Copy(std::optional<T>& target, const std::optional<T>& source, const Remap& remap) {
        if (!source) return target.reset();
        // Unlike Read, always starts from a new value, so nothing of the target's old one is left.
        CopyValue(target.emplace(), *source, remap);
    }
};

/// A record's JSON as save files hold it: compact, with the fields in the order they were described.
template <class T>
std::string ToSaveJson(const T& record) {
    // In this dialect references come out as null and enumerations as numbers. The record's
    // BeforeStored(), if it has one, runs first.
    Writer writer(Dialect::Save);
    return Codec<T>::Write(record, writer).ToJson();
}

/// Loads over a copy of `defaults`. Throws ContentError.
template <class T>
T FromSaveJson(std::string_view json, T defaults = {}) {
    // Fields that the JSON lacks keep their value from defaults, and members unknown to the type
    // are skipped. defaults is a parameter by value, so the caller's own record is not changed.
    Reader reader(Dialect::Save);
    Codec<T>::Read(defaults, Value::Parse(json), reader);
    return defaults;
}

}  // namespace Platform
