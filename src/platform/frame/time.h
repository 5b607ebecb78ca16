#pragma once

namespace Platform {

/// The game's clocks, in seconds. They move only from frame to frame.
class Time {
public:
    static constexpr float physicsStep = 0.02f;
    static constexpr float longestFrame = 0.1f;

    /// The scaled length of this frame: exactly 0 at time scale 0, and the step inside a physics step.
    static float Delta() { return inPhysicsStep ? physicsStep : delta; }
    static float UnscaledDelta() { return unscaledDelta; }

    /// The game clock: scaled time since the start.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return inPhysicsStep ? physicsNow : now; }
    static float UnscaledNow() { return static_cast<float>(unscaledNow); }
    /// Like the unscaled clock, but long frames count in full.
    static double PreciseRealNow() { return realNow; }

    /// 1 in the first frame.
    static int Frame() { return frame; }
    static bool InPhysicsStep() { return inPhysicsStep; }

    /// A new scale reads back at once and takes effect next frame. Negative values count as 0.
    static float Scale() { return scale; }
    static void SetScale(float value);

    /// Frames a second in a window, whatever the display's rate. 0 or less means the display's own.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int value) { targetFrameRate = value; }

    // For the frame.

    static void BeginFrame(float realSeconds);
    /// Enters the next physics step, or returns false when physics has caught up with the game clock.
    static bool NextPhysicsStep();

private:
    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline float scale = 1;
    static inline double now = 0;
    static inline double physicsNow = 0;
    static inline double unscaledNow = 0;
    static inline double realNow = 0;
    static inline int frame = 0;
    static inline int targetFrameRate = 60;
    static inline bool inPhysicsStep = false;
};

}  // namespace Platform
