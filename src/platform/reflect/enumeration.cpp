/*
 * Turns the compiler's spelling of a run of enumeration values into a table of names and numbers,
 * and looks names and numbers up in it. ScanEnum supplies the text for ParseEnum, and EnumInfoOf
 * keeps the finished table for the life of the program.
 */
#include "platform/reflect/enumeration.h"

#include <cctype>

#include "platform/reflect/codec.h"

namespace Platform {

EnumInfo Detail::ParseEnum(const char* spelledType, std::string_view spelledValues) {
    // The text ends in "= {(Side)-1, Side::Left, Side::Right, (Side)2}]": a value without a name is a cast number.
    std::string_view rest = spelledValues.substr(spelledValues.find("= ") + 3);
    // The last two characters are the closing "}]".
    rest.remove_suffix(2);

    EnumInfo info{DottedName(spelledType)};
    // Counting starts at -1 because ScanEnum spells its first value as offset 0 minus 1; the two
    // must agree.
    for (int number = -1; !rest.empty(); ++number) {
        const std::string_view item = rest.substr(0, rest.find(", "));
        // The last item has no ", " after it, so the cut is capped at what is left.
        rest.remove_prefix(std::min(item.size() + 2, rest.size()));
        // "Side::Left" leaves "Left" and is kept, while "(Side)2" leaves "2" and is skipped,
        // though its number is still counted.
        const std::string_view last = item.substr(item.find_last_of(":)") + 1);
        if (std::isalpha(static_cast<unsigned char>(last[0])) || last[0] == '_') info.values.emplace_back(last, number);
    }
    return info;
}

std::optional<int> EnumInfo::Find(std::string_view valueName) const {
    for (const auto& [each, number] : values) {
        if (each == valueName) return number;
    }
    return {};
}

std::string_view EnumInfo::NameOf(int value) const {
    for (const auto& [each, number] : values) {
        if (number == value) return each;
    }
    return {};
}

const EnumInfo* EnumInfo::Named(std::string_view fullName) {
    for (const TypeInfo* type : TypeInfo::All()) {
        for (const std::vector<Member>* members : {&type->fields, &type->properties, &type->methods}) {
            for (const Member& member : *members) {
                // Containers are unwrapped down to the innermost element, so a list of lists of an
                // enumeration is found too.
                const ValueType* held = member.type;
                while (held && held->element) held = held->element;
                const auto enumeration = held ? held->enumeration : nullptr;
                if (enumeration && enumeration().name == fullName) return &enumeration();
            }
        }
    }
    return nullptr;
}

}  // namespace Platform
