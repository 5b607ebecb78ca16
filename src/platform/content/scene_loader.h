#pragma once

#include <memory>

#include "platform/reflect/value.h"
#include "platform/scene/handlers.h"

namespace Platform {

/// A scene on its way in.
class SceneLoad {
public:
    /// The progress of a load that is ready, but held.
    static constexpr float readyProgress = 0.9f;

    /// While this is false, the loaded scene waits.
    bool allowActivation = true;

    float Progress() const { return progress; }
    /// The scene has become the running one, or has failed.
    bool IsDone() const { return progress == 1; }
    bool HasFailed() const { return failed; }

private:
    friend class SceneLoader;

    void Fail() {
        progress = 1;
        failed = true;
    }

    float progress = 0;
    bool failed = false;
};

/// Changes scenes, always at the end of a frame. A scene that is unknown or fails to load logs one error and leaves
/// the running one as it was. A new request replaces one that is still pending.
class SceneLoader {
public:
    /// Raised once the new scene's components are created and enabled, before they start.
    static inline Handlers<> onLoaded;

    /// Changes scene at the end of this frame.
    static std::shared_ptr<SceneLoad> Load(std::string_view name);
    static std::shared_ptr<SceneLoad> Load(int buildIndex);

    /// Reads the scene while frames go on. It is ready at the end of the next frame, in every run.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex);

    /// The running scene. Its index is -1 if the settings don't list it.
    static const std::string& CurrentName();
    static int CurrentIndex();

    /// The scenes that the settings list. An unknown index gives "", an unknown name -1.
    static int Count();
    static std::string NameAt(int buildIndex);
    static int IndexOf(std::string_view name);

    // For the program and tests, outside any frame.

    /// Instantiates the settings' persistent templates; once, before the first scene. Throws ContentError.
    static void CreatePersistentObjects();
    /// Changes scene before it returns. `scene` is a listed name or any path. Throws ContentError.
    static void LoadNow(std::string_view scene);

    // For the frame.

    static void ApplyPendingChange();
    static void CancelPendingChange();

private:
    static std::shared_ptr<SceneLoad> Refuse(std::string_view scene);
};

}  // namespace Platform
