#pragma once

#include <deque>

#include "app/script/script_steps.h"

namespace App {

/// Plays the game in place of a person, one step a line; docs/content.md lists the steps.
class InputScript {
public:
    /// `source` names the script in messages. Throws ContentError for a line that is no step.
    InputScript(std::string_view text, std::string source);

    /// Call before each frame: runs steps until one has to wait. False once the script is over and wants no frame.
    bool Advance();

    /// A wait timed out or an expectation did not hold, which logged an error and ended the script.
    bool HasFailed() const { return failed; }
    /// The line of the step that was running, or 0 once every step has run.
    int LineReached() const { return remaining.empty() ? 0 : remaining.front().number; }

private:
    struct Line {
        int number;
        ScriptStep step;
    };

    void AddLine(int number, std::string_view text);

    std::string source;
    std::deque<Line> remaining;
    bool failed = false;
};

}  // namespace App
