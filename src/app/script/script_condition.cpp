#include "app/script/script_condition.h"

#include <fmt/core.h>

#include <compare>

#include "platform/base/spelling.h"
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

/// The member that follows a type's name, up to the next dot.
std::string_view FirstPart(std::string_view members) { return members.substr(0, members.find('.')); }

/// Whether a type called `typeName`, or one derived from it, has the member. Null if no type is called so.
std::optional<bool> HasMember(std::string_view typeName, std::string_view member, std::vector<std::string>& names) {
    std::optional<bool> found;
    for (const TypeInfo* named : TypeInfo::All()) {
        if (!named->IsCalled(typeName)) continue;
        found = found.value_or(false);
        for (const TypeInfo* type : TypeInfo::All()) {
            if (!type->IsA(*named)) continue;
            if (type->FindValue(member)) return true;
            if (type == named) {
                for (const Member& field : type->fields) names.emplace_back(field.name);
            }
        }
    }
    return found;
}

/// An object may come later, but a type without the member never has it: a wait for it would only time out.
void RefuseUnknownMember(std::string_view address) {
    const std::string_view typeAndMember = address.substr(address.find(':') + 1);
    for (std::size_t dot = typeAndMember.find('.'); dot != std::string::npos; dot = typeAndMember.find('.', dot + 1)) {
        const std::string_view typeName = typeAndMember.substr(0, dot);
        const std::string_view member = FirstPart(typeAndMember.substr(dot + 1));
        std::vector<std::string> names;
        const std::optional<bool> hasMember = HasMember(typeName, member, names);
        if (!hasMember) continue;
        if (*hasMember) return;
        throw ContentError(fmt::format("{} has no member \"{}\"{}", typeName, member, DidYouMean(member, names)));
    }
    throw ContentError(fmt::format("there is no type \"{}\"", FirstPart(typeAndMember)));
}

}  // namespace

ScriptCondition::ScriptCondition(ScriptWords& words)
    : address(words.Word("OBJECT:Type.member")),
      comparison(words.OneOf({"==", "!=", "<", "<=", ">", ">="})),
      wanted(ToValue(words.Word("a value"))) {
    if (address.find(':') == std::string::npos) throw ContentError("expected OBJECT:Type.member");
    RefuseUnknownMember(address);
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
