/*
 * Holds a JSON value as a variant and turns it back into compact text. Append walks the value
 * recursively and sends texts and numbers through helpers that keep the output valid JSON. The
 * typed accessors share Get, which throws a ContentError quoting the value it found, while Find
 * and the Is functions report a mismatch without throwing. Integers and doubles are stored apart
 * but compare and read as numbers alike.
 */
#include "platform/reflect/value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/text/utf8.h"

namespace Platform {
namespace {

// Widening 0.1f directly gives 0.10000000149011612. Going through the shortest text, "0.1", gives
// the double 0.1, which still narrows to the same float.
double ShortestDecimal(float value) {
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // from_chars leaves its target alone on failure, so the plain widened value is the fallback.
    double decimal = value;
    std::from_chars(digits, end, decimal);
    // NaN never equals itself and so takes the second branch, which returns it unchanged.
    return static_cast<float>(decimal) == value ? decimal : value;
}

void AppendText(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        // TakeCharacter moves `text` past the character, so the bytes from `start` to the new
        // beginning are that character as it was encoded.
        const char* const start = text.data();
        const char32_t letter = TakeCharacter(text);
        if (letter == '"' || letter == '\\') {
            out += {'\\', *start};
        } else if (letter == '\n') {
            out += "\\n";
        } else if (letter < 0x20 || letter == replacementCharacter) {
            // One malformed byte, written as it is, would make the whole file unreadable.
            out += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            out.append(start, text.data());
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, double number) {
    // JSON has no such numbers, so they go out as quoted texts, and Parse gives them back as
    // texts, not as numbers.
    if (std::isnan(number)) return AppendText(out, "NaN");
    if (std::isinf(number)) return AppendText(out, number > 0 ? "Infinity" : "-Infinity");
    // "-0" would be read back as the integer 0.
    out += number == 0 && std::signbit(number) ? "-0.0" : fmt::to_string(number);
}

template <class Items, class AppendItem>
void AppendAll(std::string& out, const char* brackets, const Items& items, AppendItem appendItem) {
    out += brackets[0];
    for (const auto& item : items) {
        // The first item is recognised by its address, which requires a container with contiguous
        // storage.
        if (&item != items.data()) out += ',';
        appendItem(item);
    }
    out += brackets[1];
}

void Append(std::string& out, const Value& value) {
    if (value.IsNull()) {
        out += "null";
    } else if (value.IsBool()) {
        out += value.Bool() ? "true" : "false";
    } else if (value.IsInteger()) {
        out += fmt::to_string(value.Integer());
    } else if (value.IsNumber()) {
        AppendNumber(out, value.Number());
    } else if (value.IsText()) {
        AppendText(out, value.Text());
    } else if (value.IsList()) {
        AppendAll(out, "[]", value.Items(), [&](const Value& item) { Append(out, item); });
    } else {
        AppendAll(out, "{}", value.Members(), [&](const auto& member) {
            AppendText(out, member.first);
            out += ':';
            Append(out, member.second);
        });
    }
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : data(value) {}
Value::Value(int value) : data(std::int64_t{value}) {}
Value::Value(std::int64_t value) : data(value) {}
Value::Value(double value) : data(value) {}
Value::Value(float value) : data(ShortestDecimal(value)) {}
// Without this overload a string literal would become a bool, since a pointer converts to bool in
// preference to std::string.
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(List items) : data(std::move(items)) {}
Value::Value(Map members) : data(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::string Value::ToJson() const {
    std::string json;
    Append(json, *this);
    return json;
}

bool Value::IsNull() const { return std::holds_alternative<std::monostate>(data); }
bool Value::IsBool() const { return std::holds_alternative<bool>(data); }
bool Value::IsNumber() const { return IsInteger() || std::holds_alternative<double>(data); }
bool Value::IsInteger() const { return std::holds_alternative<std::int64_t>(data); }
bool Value::IsText() const { return std::holds_alternative<std::string>(data); }
bool Value::IsList() const { return std::holds_alternative<List>(data); }
bool Value::IsMap() const { return std::holds_alternative<Map>(data); }

template <class T>
const T& Value::Get(const char* expected) const {
    constexpr std::size_t longestQuote = 60;
    if (const T* held = std::get_if<T>(&data)) return *held;
    // The quote is cut to 60 bytes so that a large list or map does not flood the message.
    throw ContentError(fmt::format("expected {}, but found {}", expected, ToJson().substr(0, longestQuote)));
}

bool Value::Bool() const { return Get<bool>("true or false"); }
// Whole numbers are accepted here, but Integer() does not accept a double, even one such as 2.0.
double Value::Number() const { return IsInteger() ? static_cast<double>(Integer()) : Get<double>("a number"); }
std::int64_t Value::Integer() const { return Get<std::int64_t>("a whole number"); }
const std::string& Value::Text() const { return Get<std::string>("a text"); }
const Value::List& Value::Items() const { return Get<List>("a list"); }
const Value::Map& Value::Members() const { return Get<Map>("members in braces"); }
// The const_cast is sound because this overload runs only on a non-const Value.
Value::List& Value::Items() { return const_cast<List&>(std::as_const(*this).Items()); }
Value::Map& Value::Members() { return const_cast<Map&>(std::as_const(*this).Members()); }

const Value* Value::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    // The parser keeps repeated keys, and the first one wins here.
    for (const auto& [name, member] : Members()) {
        if (name == key) return &member;
    }
    return nullptr;
}

bool Value::operator==(const Value& other) const {
    // Integer 2 equals double 2.0, though the variant holds different alternatives; other
    // differing kinds are unequal.
    if (data.index() != other.data.index()) return IsNumber() && other.IsNumber() && Number() == other.Number();
    // Maps compare as sequences, so the same members in another order are not equal.
    return data == other.data;
}

}  // namespace Platform
