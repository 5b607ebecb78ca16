#include "app/script/script_condition.h"

#include <fmt/core.h>

#include <compare>

#include "platform/scene/object_path.h"

namespace App {

using namespace Platform;

namespace {

/// A word that is not JSON, such as the name of an enumeration's value, is text.
Value ToValue(const std::string& word) {
    try {
        return Value::Parse(word);
    } catch (const ContentError&) {
        return word;
    }
}

/// Numbers are ordered; anything else is only equal or not.
std::partial_ordering Compare(const Value& actual, const Value& wanted) {
    if (actual.IsNumber() && wanted.IsNumber()) return actual.Number() <=> wanted.Number();
    const auto spelled = [](const Value& value) { return value.IsText() ? value.Text() : value.ToJson(); };
    bool equal = spelled(actual) == spelled(wanted);
    if (actual.IsList() && wanted.IsList()) {
        equal = std::ranges::equal(actual.Items(), wanted.Items(), [](auto& a, auto& b) { return Compare(a, b) == 0; });
    }
    return equal ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

}  // namespace

ScriptCondition::ScriptCondition(ScriptWords& words)
    : address(words.Word("OBJECT:Type.member")),
      comparison(words.OneOf({"==", "!=", "<", "<=", ">", ">="})),
      wanted(ToValue(words.Word("a value"))) {
    if (address.find(':') == std::string::npos) throw ContentError("expected OBJECT:Type.member");
    if (comparison != "==" && comparison != "!=" && !wanted.IsNumber()) {
        throw ContentError(fmt::format("{} needs a number", comparison));
    }
}

bool ScriptCondition::Holds() const {
    const std::optional<Value> actual = ReadMember(address);
    if (!actual) return false;
    const std::partial_ordering order = Compare(*actual, wanted);
    if (comparison == "==") return order == 0;
    if (comparison == "!=") return order != 0;
    if (comparison == "<") return order < 0;
    if (comparison == "<=") return order <= 0;
    if (comparison == ">") return order > 0;
    return order >= 0;
}

std::string ScriptCondition::Complaint() const {
    const std::optional<Value> actual = ReadMember(address);
    return fmt::format("expected {} {} {}, but {}", address, comparison, wanted.ToJson(),
                       actual ? "it is " + actual->ToJson() : "there is no such member");
}

}  // namespace App
