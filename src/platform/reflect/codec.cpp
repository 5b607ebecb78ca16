/*
 * Turns JSON values into C++ values and back for the platform's basic types, and walks the fields
 * of described types. ReadFields, WriteFields and CopyFields go through a TypeInfo's fields and
 * call the function pointers in the field's ValueType, which lead back to the codecs here or to
 * the templates in the header. The dialect picks between forms: save data names a vector's numbers
 * and holds enumerations as numbers, while content uses short lists and names. When a read throws
 * ContentError, the target keeps whatever was stored before it.
 */
#include "platform/reflect/codec.h"

#include <charconv>

#include "platform/base/spelling.h"
#include "platform/scene/object_store.h"

namespace Platform {
namespace {

/// Reads `[1, 2]` or `{"x": 1, "y": 2}` into the named numbers. A list may leave out those beyond `fewest`.
template <class Number>
void ReadNumbers(std::initializer_list<std::pair<const char*, Number*>> numbers, std::size_t fewest, const Value& value,
                 Reader& reader) {
    // A map may give just some of the numbers, in its own order. Those it leaves out keep their
    // value, so {"y": 5} changes y alone.
    if (value.IsMap()) {
        for (const auto& [name, member] : value.Members()) {
            const auto found =
                std::ranges::find(numbers, name, [](auto& each) { return std::string_view(each.first); });
            if (found == numbers.end()) throw ContentError(fmt::format("unknown member \"{}\"", name));
            Codec<Number>::Read(*found->second, member, reader);
        }
        return;
    }
    const Value::List& items = value.Items();
    // A Vector3 has three names and a minimum of 2, so lists of two or three pass. Other lengths
    // throw before a number is stored.
    if (items.size() < fewest || items.size() > numbers.size()) {
        throw ContentError(fmt::format("expected {} numbers, but found {}", numbers.size(), items.size()));
    }
    // Items are matched by position, so the order of the names at the call is the order of the
    // numbers in a list.
    for (std::size_t i = 0; i < items.size(); ++i) Codec<Number>::Read(*numbers.begin()[i].second, items[i], reader);
}

// Only the save form carries names: the vector (1, 2) becomes {"x": 1, "y": 2} there and [1, 2]
// otherwise. ReadNumbers takes both, whatever the dialect.
Value WriteNumbers(std::initializer_list<std::pair<const char*, Value>> numbers, const Writer& writer) {
    if (writer.dialect == Dialect::Save) return Value::Map(numbers.begin(), numbers.end());
    Value::List items;
    for (const auto& [name, number] : numbers) items.push_back(number);
    return items;
}

// Takes a copy of the text because six digits are extended with an opaque alpha: "#ff8800" becomes
// "#ff8800ff", then 0xff8800ff, which gives 255, 136, 0 and 255.
Color32 ParseHexColor(std::string text) {
    if (text.size() == 7) text += "ff";
    std::uint32_t rgba = 0;
    // Must come after the append, which may move the characters.
    const char* end = text.data() + text.size();
    // The length is checked first. from_chars stops at the first character that is not a hex
    // digit, so reaching the end proves that all eight are. Eight digits exactly fill 32 bits, so
    // they cannot overflow.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        throw ContentError("expected a colour such as \"#ff8800\" or \"#ff880080\"");
    }
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

// Codec<Ref<T>> calls Resolve only for a value that is not null and outside save data, so
// references in a save do not end up here.
Object& Reader::Resolve(const Value&, const ReferenceKind&) { throw ContentError("a reference cannot be given here"); }

// Joins the steps into a path: the steps lamps, 2 and color give lamps[2].color. A name gets a dot
// before it unless it comes first.
std::string Reader::Place() const {
    std::string place;
    for (const auto& step : trail) {
        if (const auto* index = std::get_if<std::size_t>(&step)) {
            place += fmt::format("[{}]", *index);
        } else {
            place += fmt::format("{}{}", place.empty() ? "" : ".", std::get<std::string_view>(step));
        }
    }
    return place;
}

Value Writer::Refer(Object& target) { return target.Label(); }

// A shared_ptr<void> does not know how to delete its value, so destroy goes along as the deleter.
// Throws std::logic_error, through construct, if the type has no default value.
std::shared_ptr<void> ValueType::Create() const { return {construct(), destroy}; }

void ReadField(const TypeInfo& type, void* self, std::string_view name, const Value& value, Reader& reader) {
    if (const Member* field = type.FindField(name)) {
        return reader.Within(field->name, [&] { field->type->read(field->locate(self), value, reader); });
    }
    // A save may name a field that the type lacks; it is skipped so that the rest still loads. In
    // content the same thing throws, with a suggestion in case it was misspelt.
    if (reader.dialect == Dialect::Save) return;

    std::vector<std::string> names;
    for (const Member& field : type.fields) names.emplace_back(field.name);
    throw ContentError(fmt::format("{} has no member \"{}\"{}", type.ShortName(), name, DidYouMean(name, names)));
}

// Walks the members given, not the type's fields, so a field that is absent keeps its value.
void ReadFields(const TypeInfo& type, void* self, const Value& members, Reader& reader) {
    for (const auto& [name, value] : members.Members()) ReadField(type, self, name, value, reader);
}

// Follows the order of type.fields and leaves none out, even one that holds its default.
Value WriteFields(const TypeInfo& type, const void* self, Writer& writer) {
    Value::Map members;
    for (const Member& field : type.fields) {
        // locate takes a plain void*, hence the const_cast; write receives the address as const
        // again.
        members.emplace_back(field.name, field.type->write(field.locate(const_cast<void*>(self)), writer));
    }
    return members;
}

// Both addresses must belong to the given type, since locate casts them unchecked. State that is
// not listed as a field stays as it is in the target.
void CopyFields(const TypeInfo& type, void* target, const void* source, const Remap& remap) {
    for (const Member& field : type.fields) {
        field.type->copy(field.locate(target), field.locate(const_cast<void*>(source)), remap);
    }
}

// Goes by the source's own type, so the target must be of that type or derive from it. The
// addresses are passed on as Object*, the form from which a field's locate casts down to the
// described class.
void CopyFields(Object& target, const Object& source, const Remap& remap) {
    CopyFields(source.GetType(), &target, &source, remap);
}

// Both bounds are allowed: with 0 and 255, the number 255 passes and 256 throws. Checking in 64
// bits lets the callers narrow the result without loss.
std::int64_t Detail::ReadInteger(const Value& value, std::int64_t lowest, std::int64_t highest) {
    const std::int64_t number = value.Integer();
    if (number >= lowest && number <= highest) return number;
    throw ContentError(fmt::format("{} is not between {} and {}", number, lowest, highest));
}

int Detail::ReadEnum(const EnumInfo& info, const Value& value) {
    if (!value.IsText()) {
        // The range check comes before the cast, which could otherwise turn a large number into a
        // valid one. The number must also have a name, so a sum of two flags without a name of its
        // own is refused.
        const int number = static_cast<int>(ReadInteger(value, INT32_MIN, INT32_MAX));
        if (info.NameOf(number).empty()) throw ContentError(fmt::format("{} has no value {}", info.name, number));
        return number;
    }
    if (const std::optional<int> number = info.Find(value.Text())) return *number;

    std::vector<std::string> names;
    for (const auto& [name, number] : info.values) names.push_back(name);
    throw ContentError(
        fmt::format("{} has no value \"{}\"{}", info.name, value.Text(), DidYouMean(value.Text(), names)));
}

// Saves hold the number, so they do not depend on how a value is spelt. Elsewhere the name is
// written, or the number if the value has no name.
Value Detail::WriteEnum(const EnumInfo& info, int value, const Writer& writer) {
    const std::string_view name = info.NameOf(value);
    return writer.dialect == Dialect::Save || name.empty() ? Value(value) : Value(std::string(name));
}

// Lets the templates in the header look up a handle without including the object store. Callers
// must allow for a null result.
Object* Detail::FindObject(Handle handle) { return ObjectStore::Find(handle); }

void Codec<bool>::Read(bool& target, const Value& value, Reader&) { target = value.Bool(); }
Value Codec<bool>::Write(const bool& source, Writer&) { return source; }

void Codec<double>::Read(double& target, const Value& value, Reader&) {
    using Limits = std::numeric_limits<double>;
    // JSON has no literal for NaN or the infinities, so they are given as text. Other text goes on
    // to Number(), as does a value that is not text.
    const std::string_view text = value.IsText() ? std::string_view(value.Text()) : "";
    if (text == "NaN") {
        target = Limits::quiet_NaN();
    } else if (text == "Infinity" || text == "-Infinity") {
        target = text[0] == '-' ? -Limits::infinity() : Limits::infinity();
    } else {
        target = value.Number();
    }
}
Value Codec<double>::Write(const double& source, Writer&) { return source; }

void Codec<float>::Read(float& target, const Value& value, Reader& reader) {
    double number = 0;
    Codec<double>::Read(number, value, reader);
    target = static_cast<float>(number);
    // A finite number such as 1e39 turns infinite when narrowed and is refused. "Infinity" passes,
    // because the double was infinite already. The target has been overwritten by the time this
    // throws.
    if (std::isinf(target) && !std::isinf(number)) throw ContentError(fmt::format("{} is too large", number));
}
Value Codec<float>::Write(const float& source, Writer&) { return source; }

void Codec<std::string>::Read(std::string& target, const Value& value, Reader&) { target = value.Text(); }
Value Codec<std::string>::Write(const std::string& source, Writer&) { return source; }

void Codec<Name>::Read(Name& target, const Value& value, Reader&) { target = Name(value.Text()); }
Value Codec<Name>::Write(const Name& source, Writer&) { return source.Text(); }

void Codec<Value>::Read(Value& target, const Value& value, Reader&) { target = value; }
Value Codec<Value>::Write(const Value& source, Writer&) { return source; }

void Codec<Vector2>::Read(Vector2& v, const Value& value, Reader& reader) {
    ReadNumbers<float>({{"x", &v.x}, {"y", &v.y}}, 2, value, reader);
}
Value Codec<Vector2>::Write(const Vector2& v, Writer& writer) { return WriteNumbers({{"x", v.x}, {"y", v.y}}, writer); }

void Codec<Vector2Int>::Read(Vector2Int& v, const Value& value, Reader& reader) {
    ReadNumbers<int>({{"x", &v.x}, {"y", &v.y}}, 2, value, reader);
}
Value Codec<Vector2Int>::Write(const Vector2Int& v, Writer& writer) {
    return WriteNumbers({{"x", v.x}, {"y", v.y}}, writer);
}

void Codec<Vector3>::Read(Vector3& v, const Value& value, Reader& reader) {
    ReadNumbers<float>({{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, 2, value, reader);
}
Value Codec<Vector3>::Write(const Vector3& v, Writer& writer) {
    return WriteNumbers({{"x", v.x}, {"y", v.y}, {"z", v.z}}, writer);
}

void Codec<Vector4>::Read(Vector4& v, const Value& value, Reader& reader) {
    ReadNumbers<float>({{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}, 4, value, reader);
}
Value Codec<Vector4>::Write(const Vector4& v, Writer& writer) {
    return WriteNumbers({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}, writer);
}

void Codec<Quaternion>::Read(Quaternion& q, const Value& value, Reader& reader) {
    Vector3 degrees;
    if (value.IsNumber()) {
        Codec<float>::Read(degrees.z, value, reader);
    } else if (value.IsList() && value.Items().size() == 3) {
        Codec<Vector3>::Read(degrees, value, reader);
    } else {
        // Named numbers or a list of four go straight into q, and returning here keeps FromEuler
        // from overwriting them. A list of another length fails in ReadNumbers.
        return ReadNumbers<float>({{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}, 4, value, reader);
    }
    q = Quaternion::FromEuler(degrees);
}
// Written as its four components and not as degrees, so reading it back involves no Euler angles.
Value Codec<Quaternion>::Write(const Quaternion& q, Writer& writer) {
    return Codec<Vector4>::Write({q.x, q.y, q.z, q.w}, writer);
}

void Codec<Matrix>::Read(Matrix& target, const Value& value, Reader& reader) {
    Codec<decltype(target.cells)>::Read(target.cells, value, reader);
}
Value Codec<Matrix>::Write(const Matrix& source, Writer& writer) {
    // decltype gives the member as declared, without the const of source, so this is the same
    // codec that Read uses.
    return Codec<decltype(source.cells)>::Write(source.cells, writer);
}

void Codec<Color>::Read(Color& c, const Value& value, Reader& reader) {
    if (value.IsText()) {
        // Hex text passes through 8 bits a channel, so it is coarser than numbers, which are read
        // as floats.
        c = ParseHexColor(value.Text()).ToColor();
        return;
    }
    // Set before reading, so that a list of three numbers comes out opaque. A map without "a"
    // keeps the alpha it had.
    if (value.IsList()) c.a = 1;
    ReadNumbers<float>({{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, 3, value, reader);
}
Value Codec<Color>::Write(const Color& c, Writer& writer) {
    return WriteNumbers({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}, writer);
}

void Codec<Color32>::Read(Color32& c, const Value& value, Reader& reader) {
    if (value.IsText()) {
        c = ParseHexColor(value.Text());
        return;
    }
    // Opaque is 255 here, as the channels are bytes. Numbers outside 0 to 255 throw.
    if (value.IsList()) c.a = 255;
    ReadNumbers<std::uint8_t>({{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, 3, value, reader);
}
Value Codec<Color32>::Write(const Color32& c, Writer& writer) {
    return WriteNumbers({{"r", int{c.r}}, {"g", int{c.g}}, {"b", int{c.b}}, {"a", int{c.a}}}, writer);
}

void Codec<Rect>::Read(Rect& r, const Value& value, Reader& reader) {
    ReadNumbers<float>({{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}, 4, value, reader);
}
Value Codec<Rect>::Write(const Rect& r, Writer& writer) {
    return WriteNumbers({{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}, writer);
}

void Codec<Bounds>::Read(Bounds& bounds, const Value& value, Reader& reader) {
    // Either half may be left out and then keeps its value.
    for (const auto& [name, member] : value.Members()) {
        if (name != "center" && name != "extents") throw ContentError("a box has a \"center\" and \"extents\"");
        Codec<Vector3>::Read(name == "center" ? bounds.center : bounds.extents, member, reader);
    }
}
Value Codec<Bounds>::Write(const Bounds& bounds, Writer& writer) {
    // A map in both dialects. The dialect shows only inside, where each half becomes a list or a
    // map of x, y and z.
    return Value::Map{{"center", Codec<Vector3>::Write(bounds.center, writer)},
                      {"extents", Codec<Vector3>::Write(bounds.extents, writer)}};
}

}  // namespace Platform
