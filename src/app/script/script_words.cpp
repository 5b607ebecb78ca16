/*
 * Takes words one by one from the front of a line. Blanks are skipped at construction and after
 * each word, so what is left starts with a word or a comment, or is empty, and AtEnd need only
 * look at one character. The line is viewed, not copied, so its text must outlive this object.
 */
#include "app/script/script_words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/reflect/value.h"

namespace App {

using namespace Platform;

namespace {

constexpr std::string_view blanks = " \t\r";

template <class T>
T ParseNumber(const std::string& word, std::string_view what) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character that it cannot use, so "12x" is refused by the test
    // of the end. For a float it also accepts "inf" and "nan", which isfinite turns away.
    if (error == std::errc() && end == word.data() + word.size() && std::isfinite(static_cast<double>(number)))
        return number;
    throw ContentError(fmt::format("expected {}, not \"{}\"", what, word));
}

}  // namespace

ScriptWords::ScriptWords(std::string_view line) : rest(line) { SkipBlanks(); }

void ScriptWords::SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(blanks), rest.size())); }

std::string ScriptWords::Word(std::string_view what) {
    if (AtEnd()) throw ContentError(fmt::format("expected {}", what));
    const bool quoted = rest.front() == '"';
    // A bare word may run to the end of the line, where min replaces npos by the length, so npos
    // below can only mean an unclosed quote.
    const std::size_t end = quoted ? rest.find('"', 1) : std::min(rest.find_first_of(blanks), rest.size());
    if (end == std::string_view::npos) throw ContentError("a quote is not closed");

    const std::string word(quoted ? rest.substr(1, end - 1) : rest.substr(0, end));
    rest.remove_prefix(quoted ? end + 1 : end);
    SkipBlanks();
    return word;
}

std::string ScriptWords::OneOf(std::initializer_list<std::string> choices) {
    const std::string what = fmt::format("one of: {}", fmt::join(choices, " "));
    std::string word = Word(what);
    if (std::ranges::find(choices, word) != choices.end()) return word;
    throw ContentError(fmt::format("\"{}\" is not {}", word, what));
}

int ScriptWords::Count() {
    const int count = ParseNumber<int>(Word("a whole number"), "a whole number");
    if (count < 0) throw ContentError("the number must not be negative");
    return count;
}

float ScriptWords::Number() { return ParseNumber<float>(Word("a number"), "a number"); }

Vector2 ScriptWords::Point() {
    const float x = Number();
    return {x, Number()};
}

}  // namespace App
