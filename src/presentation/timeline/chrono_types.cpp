/*
 * Turns a timeline value into tagged text and back, and works out the value between two of them.
 * Writing visits the variant with PayloadWriter and puts the active alternative's tag in front;
 * reading builds a default value from that tag, which PayloadReader fills from the rest. Transform
 * and sprite references travel in ExtraSerializeTypes, so that record and the text belong
 * together. Errors thrown while reading end in Deserialize as false.
 */
#include "presentation/timeline/chrono_types.h"

namespace Corvane::TaldorEngine::Timeline {
namespace {

using Platform::ContentError, Platform::EnumInfo, Platform::FromSaveJson, Platform::ToSaveJson;

// Each tag must have exactly this many characters, since Deserialize cuts the text here without
// looking for a separator; "int--" is padded to fit.
constexpr std::size_t tagLength = 5;
/// In the order of ChronoValue's alternatives. An enumeration nested in a type has a tag of its own.
constexpr std::array<std::string_view, std::variant_size_v<ChronoValue>> tags{
    "null-", "int--", "float", "bool-", "enums", "color", "col32",
    "colBl", "vect2", "vect3", "matrx", "trfrm", "quatr", "sprit"};
// Kept out of the array because it shares EnumValue's alternative, and the array's indices must
// match the variant's.
constexpr std::string_view nestedEnumTag = "enum-";

std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t expectedCount) {
    std::vector<std::string_view> parts;
    // Stepping one past each part lets start equal text.size() after a trailing separator, so "a|"
    // gives "a" and "", and empty text gives one empty part. With no separator left, the count
    // passed to substr is huge and is cut at the text's end.
    for (std::size_t start = 0; start <= text.size(); start += parts.back().size() + 1) {
        parts.push_back(text.substr(start, text.find(separator, start) - start));
    }
    if (parts.size() != expectedCount) throw ContentError("wrong number of parts");
    return parts;
}

struct PayloadWriter {
    ExtraSerializeTypes& extra;

    std::string operator()(const auto& value) const { return ToSaveJson(value); }
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool value) const { return value ? "T" : "F"; }
    std::string operator()(EnumValue value) const {
        return fmt::format("{}|{}", value.type->name, value.type->NameOf(value.number));
    }
    std::string operator()(const Matrix& m) const {
        std::string rows;
        for (int row = 0; row < 4; ++row) {
            if (row > 0) rows += '~';
            rows += ChronoTypes::SerializeVector4({m.At(row, 0), m.At(row, 1), m.At(row, 2), m.At(row, 3)});
        }
        return rows;
    }
    std::string operator()(const Ref<Transform>& value) const {
        extra.transform = value;
        return "";
    }
    std::string operator()(const Ref<Platform::Sprite>& value) const {
        extra.sprite = value;
        return "";
    }
};

/// Thrown for an enumeration that is not known here, which leaves the value as it was without a word.
struct UnknownEnumeration {};

/// Fills a default value of the tagged type. Throws ContentError or UnknownEnumeration.
struct PayloadReader {
    const ExtraSerializeTypes& extra;
    std::string_view payload;

    template <class T>
    void operator()(T& value) const {
        value = FromSaveJson<T>(payload);
    }
    void operator()(std::monostate&) const {}
    void operator()(bool& value) const { value = payload.ends_with('T'); }
    void operator()(Ref<Transform>& value) const { value = extra.transform; }
    void operator()(Ref<Platform::Sprite>& value) const { value = extra.sprite; }

    void operator()(EnumValue& value) const {
        const std::size_t bar = payload.find('|');
        std::string typeName(payload.substr(0, bar));
        // Undoes MarkNesting, as types are looked up with dots: "Outer+Inner" becomes
        // "Outer.Inner".
        std::ranges::replace(typeName, '+', '.');
        value.type = EnumInfo::Named(typeName);
        if (!value.type) throw UnknownEnumeration{};
        // A payload without a bar was taken whole as the type name, so it fails silently above if
        // that type is unknown and with a log line below if it is known.
        const std::optional<int> number =
            bar == std::string_view::npos ? std::nullopt : value.type->Find(payload.substr(bar + 1));
        if (!number) throw ContentError("unknown value");
        value.number = *number;
    }

    void operator()(Matrix& value) const {
        for (int row = 0; const std::string_view cells : Split(payload, '~', 4)) {
            const auto [x, y, z, w] = ChronoTypes::DeserializeVector4(cells);
            for (int column = 0; const float cell : {x, y, z, w}) value.At(row, column++) = cell;
            ++row;
        }
    }
};

/// Turns "Outer.Inner|Value" into "Outer+Inner|Value" if Outer is a type rather than a namespace.
bool MarkNesting(std::string& payload) {
    const std::size_t dot = payload.rfind('.');
    const std::string_view outer = std::string_view(payload).substr(0, dot);
    const bool isNested =
        std::ranges::any_of(Platform::TypeInfo::All(), [&](auto* type) { return type->name == outer; });
    if (isNested) payload[dot] = '+';
    return isNested;
}

// Tries the tags in order and builds the variant's alternative at the index that matches: "bool-"
// fails at 0, 1 and 2 and gives false at 3. A new type therefore needs the same position in both
// lists.
template <std::size_t index = 0>
ChronoValue DefaultFor(std::string_view tag) {
    if constexpr (index == tags.size()) {
        throw ContentError("unknown tag");
    } else {
        return tags[index] == tag ? ChronoValue(std::in_place_index<index>) : DefaultFor<index + 1>(tag);
    }
}

template <class T>
T Blend(const T& start, const T& end, float share) {
    if constexpr (std::is_same_v<T, Color32>) {
        const auto channel = [share](int a, int b) {
            // The channels come in as int, so a falling one has a negative difference: 200 to 100
            // at share 0.5 is 200 - 50 = 150.
            return static_cast<std::uint8_t>(Maths::ToInt(a + (b - a) * share));
        };
        return {channel(start.r, end.r), channel(start.g, end.g), channel(start.b, end.b), channel(start.a, end.a)};
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Color> || Platform::SpatialVector<T>) {
        // At 1 the end is returned as it is, because the float sum can miss it: from 100000000 to
        // 0.1 it would give 0.
        return share == 1 ? end : start + (end - start) * share;
    } else {
        return end;
    }
}

}  // namespace

DESCRIBE(ExtraSerializeTypes, Record, FIELDS(transform, sprite));

std::string ChronoTypes::Serialize(ExtraSerializeTypes& extraType, const ChronoValue& data) {
    std::string payload = std::visit(PayloadWriter{extraType}, data);
    // MarkNesting edits the payload, so the type test must come before it and the tag is chosen
    // after it.
    const bool isNestedEnum = std::holds_alternative<EnumValue>(data) && MarkNesting(payload);
    return std::string(isNestedEnum ? nestedEnumTag : tags[data.index()]) + payload;
}

bool ChronoTypes::Deserialize(const ExtraSerializeTypes& extraType, ChronoValue& data, std::string_view stringData) {
    if (stringData.empty()) return true;
    const std::string_view tag = stringData.substr(0, tagLength);
    try {
        ChronoValue value = tag == nestedEnumTag ? EnumValue() : DefaultFor(tag);
        std::visit(PayloadReader{extraType, stringData.substr(tag.size())}, value);
        // Reached only once the whole payload has been read, so a failure halfway, say in a
        // matrix's third row, leaves data untouched.
        data = value;
        return true;
    } catch (const UnknownEnumeration&) {
        return false;
    } catch (const ContentError&) {
        Log::Warning("Type: {} could not be deserialized  ", tag);
        return false;
    }
}

std::string ChronoTypes::SerializeVector4(Platform::Vector4 row) {
    return fmt::format("{}|{}|{}|{}", row.x, row.y, row.z, row.w);
}

Platform::Vector4 ChronoTypes::DeserializeVector4(std::string_view text) {
    const std::vector<std::string_view> cells = Split(text, '|', 4);
    const auto cell = [&](int index) { return FromSaveJson<float>(cells[index]); };
    return {cell(0), cell(1), cell(2), cell(3)};
}

ChronoValue ChronoInterpolate::Run(const ChronoValue& dataStart, const ChronoValue& dataEnd, float time, float duration,
                                   Tween tween) {
    // An easing result of 1.1 is cut to 1, which also makes Blend return the exact end.
    const float share = Maths::Clamp01(EasingFunction::Run(tween, time, duration));
    return std::visit(
        [&]<class T>(const T& end) -> ChronoValue {
            // A start of another type, such as the empty one left when nothing was captured,
            // cannot be blended, so the end applies at once.
            const T* start = std::get_if<T>(&dataStart);
            return start ? Blend(*start, end, share) : end;
        },
        dataEnd);
}

}  // namespace Corvane::TaldorEngine::Timeline
