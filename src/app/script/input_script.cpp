/*
 * Parses the whole script into a queue of numbered steps, so a malformed line throws before the
 * first frame, then plays the queue from the front. A step leaves the queue once it returns true,
 * so a waiting step stays at the front and is called again before the next frame.
 */
#include "app/script/input_script.h"

#include "platform/base/log.h"
#include "platform/reflect/value.h"

namespace App {

using namespace Platform;

InputScript::InputScript(std::string_view text, std::string source) : source(std::move(source)) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no newline: with the 6 characters of "wait 5" left, this removes
        // 6, not 7.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        AddLine(number, line);
    }
}

void InputScript::AddLine(int number, std::string_view text) {
    ScriptWords words(text);
    if (words.AtEnd()) return;
    try {
        remaining.push_back({number, ParseScriptStep(words)});
        if (!words.AtEnd()) throw ContentError(fmt::format("\"{}\" is one word too many", words.Word("a word")));
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}:{}: {}", source, number, error.what()));
    }
}

bool InputScript::Advance() {
    try {
        while (!remaining.empty() && remaining.front().step()) remaining.pop_front();
    } catch (const std::exception& error) {
        // The step that threw is still at the front, so its number must be read before the queue
        // is cleared.
        Log::Error("{}:{}: {}", source, remaining.front().number, error.what());
        remaining.clear();
        failed = true;
    }
    return !remaining.empty();
}

}  // namespace App
