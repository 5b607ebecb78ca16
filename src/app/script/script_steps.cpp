/*
 * Turns the words of a script line into a closure that InputScript::Advance calls between frames
 * until it returns true. A verb's parser takes its words while the script is read, so a misspelt
 * line stops the run before it starts, and the closure keeps what it needs by value. Steps either
 * act once, through AtOnce, or repeat a test under a frame limit, through WaitFor; a plain wait
 * counts its own frames. A step that fails in play throws, which ends the script.
 */
#include "app/script/script_steps.h"

#include "app/script/script_condition.h"
#include "app/script/ui_press.h"
#include "platform/base/spelling.h"
#include "platform/content/scene_loader.h"
#include "platform/input/input_feed.h"
#include "platform/reflect/codec.h"
#include "platform/render/drawing.h"

namespace App {

using namespace Platform;

namespace {

/// How long a wait may last unless it says `within N`: half a minute at 60 frames a second.
constexpr int usualPatience = 1800;

/// A step that takes no frame.
ScriptStep AtOnce(std::function<void()> act) {
    return [act] {
        act();
        return true;
    };
}

// Reads an optional "within N" from whatever words are left, so a caller must have taken its own
// words first.
ScriptStep WaitFor(ScriptWords& words, std::function<bool()> holds, std::function<std::string()> complaint) {
    int patience = usualPatience;
    if (!words.AtEnd()) {
        words.OneOf({"within"});
        patience = words.Count();
    }
    // The test comes before the count, so a condition met at the last moment still passes. With
    // "within 2" it is tested three times, with two frames between, and the third failure throws;
    // "within 0" allows a single test.
    return [=, waited = 0]() mutable {
        if (holds()) return true;
        if (waited++ < patience) return false;
        throw std::runtime_error(fmt::format("gave up after {} frames: {}", patience, complaint()));
    };
}

ScriptStep Wait(ScriptWords& words) {
    // The count is compared before it drops: "wait 2" sees 2, 1, then 0, so two frames pass, and
    // "wait 0" takes none.
    return [frames = words.Count()]() mutable { return frames-- == 0; };
}

/// A scene that the settings don't list is never reached, unless it is the running one.
void RefuseUnknownScene(const std::string& scene) {
    if (SceneLoader::CurrentName() == scene || SceneLoader::IndexOf(scene) >= 0) return;
    std::vector<std::string> names;
    for (int index = 0; index < SceneLoader::Count(); ++index) names.push_back(SceneLoader::NameAt(index));
    throw std::runtime_error(fmt::format("settings.json lists no scene \"{}\"{}", scene, DidYouMean(scene, names)));
}

ScriptStep WaitScene(ScriptWords& words) {
    const std::string scene = words.Word("a scene's name");
    return WaitFor(
        words,
        [scene] {
            // Checked as the step runs, not as it is parsed, because the running scene is accepted
            // even if unlisted. Throwing here ends the script at once instead of using up the
            // wait's patience.
            RefuseUnknownScene(scene);
            return SceneLoader::CurrentName() == scene;
        },
        [scene] { return fmt::format("expected the scene {}, but it is {}", scene, SceneLoader::CurrentName()); });
}

ScriptStep WaitUntil(ScriptWords& words) {
    // Parsed ahead of WaitFor, which would otherwise take the condition's first word for "within".
    const ScriptCondition condition(words);
    return WaitFor(words, std::bind(&ScriptCondition::Holds, condition),
                   std::bind(&ScriptCondition::Complaint, condition));
}

ScriptStep Expect(ScriptWords& words) {
    // The condition is parsed in the capture, while the script is read, but is tested just once,
    // when the step is reached.
    return AtOnce([condition = ScriptCondition(words)] {
        if (!condition.Holds()) throw std::runtime_error(condition.Complaint());
    });
}

ScriptStep Stroke(KeyCode key, const std::string& motion) {
    return AtOnce([=] {
        // A "tap" passes both tests, so the press and the release are fed in the same call, with
        // no frame between them.
        if (motion != "up") InputFeed::Key(key, true);
        if (motion != "down") InputFeed::Key(key, false);
    });
}

ScriptStep Key(ScriptWords& words) {
    const auto key = static_cast<KeyCode>(Detail::ReadEnum(EnumInfoOf<KeyCode>(), words.Word("a key")));
    return Stroke(key, words.OneOf({"down", "up", "tap"}));
}

ScriptStep Mouse(ScriptWords& words) {
    const std::string part = words.OneOf({"move", "left", "right", "middle"});
    if (part == "move") return AtOnce([position = words.Point()] { InputFeed::MouseMove(position); });
    return Stroke(MouseKey(part == "left" ? 0 : part == "right" ? 1 : 2), words.OneOf({"down", "up", "tap"}));
}

ScriptStep Wheel(ScriptWords& words) {
    return AtOnce([notches = words.Number()] { InputFeed::Wheel({0, notches}); });
}

ScriptStep Finger(ScriptWords& words) {
    const int id = words.Count();
    const std::string motion = words.OneOf({"down", "move", "up"});
    // The point is optional for "up" alone: "touch 0 up" lifts the finger where it is, while
    // "touch 0 up 3 4" moves it to 3, 4 first.
    if (motion == "up" && words.AtEnd()) return AtOnce([id] { InputFeed::TouchUp(id); });
    return AtOnce([=, position = words.Point()] {
        if (motion == "down") return InputFeed::TouchDown(id, position);
        InputFeed::TouchMove(id, position);
        if (motion == "up") InputFeed::TouchUp(id);
    });
}

ScriptStep Gamepad(ScriptWords& words) {
    const std::string part = words.OneOf({"connect", "disconnect", "left-stick", "right-stick"});
    if (part == "connect") return AtOnce([] { InputFeed::ConnectGamepad(0); });
    if (part == "disconnect") return AtOnce([] { InputFeed::DisconnectGamepad(0); });
    // Both axes are set each time, so "left-stick 1 0" also puts LeftY back to 0.
    return AtOnce([isLeft = part == "left-stick", push = words.Point()] {
        InputFeed::GamepadStick(0, isLeft ? StickAxis::LeftX : StickAxis::RightX, push.x);
        InputFeed::GamepadStick(0, isLeft ? StickAxis::LeftY : StickAxis::RightY, push.y);
    });
}

ScriptStep Screenshot(ScriptWords& words) {
    return AtOnce([file = words.Word("a file's name")] { Drawing::Screenshot().Save(file); });
}

template <UiPress::Device device>
ScriptStep PressObject(ScriptWords& words) {
    const std::string path = words.Word("an object's path");
    // Shared because WaitFor copies its callbacks: the complaint must describe the same press that
    // Advance has been driving.
    const auto press = std::make_shared<UiPress>(path, device);
    return WaitFor(
        words, [press] { return press->Advance(); },
        [press, path] { return fmt::format("cannot press {}: {}", path, press->Complaint()); });
}

struct Verb {
    std::string_view name;
    ScriptStep (*parse)(ScriptWords&);
};

// clang-format off
constexpr Verb verbs[] = {
    {"wait", Wait},
    {"wait-scene", WaitScene},
    {"wait-until", WaitUntil},
    {"expect", Expect},
    {"screenshot", Screenshot},
    {"key", Key},
    {"mouse", Mouse},
    {"wheel", Wheel},
    {"touch", Finger},
    {"gamepad", Gamepad},
    {"click", PressObject<UiPress::Device::Mouse>},
    {"tap", PressObject<UiPress::Device::Finger>},
};
// clang-format on

}  // namespace

// Takes the verb and leaves the other words to its parser. Words that the parser does not use stay
// behind, and InputScript::AddLine refuses them.
ScriptStep ParseScriptStep(ScriptWords& words) {
    const std::string name = words.Word("a step");
    std::vector<std::string> known;
    for (const Verb& verb : verbs) {
        if (verb.name == name) return verb.parse(words);
        known.emplace_back(verb.name);
    }
    throw ContentError(fmt::format("unknown step \"{}\"{}", name, DidYouMean(name, known)));
}

}  // namespace App
