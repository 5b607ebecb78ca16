#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/maths/vector.h"

namespace App {

/// Takes one line of an input script apart from the left. Whatever is missing or malformed throws ContentError.
class ScriptWords {
public:
    explicit ScriptWords(std::string_view line);

    /// True when only blanks or a `#` comment are left.
    bool AtEnd() const { return rest.empty() || rest.front() == '#'; }

    /// Double quotes keep a word with spaces together. `what` names it in the error.
    std::string Word(std::string_view what);
    /// The next word, which must be one of these.
    std::string OneOf(std::initializer_list<std::string> choices);
    /// A whole number, not negative.
    int Count();
    float Number();
    Platform::Vector2 Point();

private:
    void SkipBlanks();

    std::string_view rest;
};

}  // namespace App
