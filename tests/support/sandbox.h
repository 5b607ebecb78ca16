#pragma once

#include <filesystem>

#include "platform/input/input_feed.h"
#include "platform/prelude.h"

/// The real game loop without a window, on the repository's `content/` folder; for tests and benchmarks.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    /// Makes what the game has before its first scene, such as the scene transitions. Call it before loading one.
    void StartUp();

    /// Makes a scene of these objects, written as in a scene file's "objects" but without the brackets, the running
    /// one. Its components are created and enabled; they start in the first frame.
    void Load(std::string_view objects);
    /// The same, after a bake.
    void LoadBaked(std::string_view objects);
    /// Bakes and loads a scene file of the content folder, such as "scenes/Level_1".
    void LoadScene(const std::string& path);
    /// Adds an asset or a template to the content folder, in memory.
    void Provide(const std::string& path, std::string json);

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds; false if it still doesn't after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10);

    // Keys, mouse buttons and gamepad buttons, seen from the next frame on. InputFeed has fingers, sticks and the rest.

    void Press(KeyCode key) { Platform::InputFeed::Key(key, true); }
    void Release(KeyCode key) { Platform::InputFeed::Key(key, false); }
    /// Holds the key down for that many frames, then runs one more in which it comes up.
    void Tap(KeyCode key, int frames = 1);
    /// Each runs a frame with the left button or a finger down at these pixels, and one with it up.
    void ClickAt(Vector2 position);
    void TouchAt(Vector2 position);
    /// Steps through an input script. A wait that times out or a failed `expect` logs an error and gives false.
    bool PlayScript(std::string_view script);

    /// These throw when there is no such object or component.
    SceneObject& At(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return At(path).Require<T>();
    }
    Vector2 PositionOf(std::string_view path) const { return At(path).GetTransform().PositionXY(); }

    /// The lines logged since the last call.
    std::vector<std::string> TakeLog();

    /// The folder of the running program, which also holds `tovalee` and the baked content.
    static std::filesystem::path BuildFolder();

    float frameTime = 1.f / 60;
    /// Empty at first, and removed afterwards. The data folder is "data" inside it.
    const std::filesystem::path scratchFolder;

protected:
    std::vector<std::string> untakenErrors;

private:
    std::vector<std::string> log;
};
