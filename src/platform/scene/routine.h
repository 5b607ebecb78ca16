#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

class Component;
struct RunningRoutine;

/// What a routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Game time: it stands still in a pause.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
/// Real time; the routine goes on early in a frame, before the frame hooks.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
/// Tested at once and then every frame. g++ 12 destroys a lambda written inside a `co_await` twice, so let it capture
/// only pointers, references and Refs.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// A coroutine that a component runs over several frames. It does nothing until it is handed to
/// Component::StartRoutine or awaited by another routine. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr failure;

        struct Pause : std::suspend_always {
            bool over = false;
            bool await_ready() const { return over; }
        };
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(const Wait& wait);
        struct Call;
        Call await_transform(const Routine& nested);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Routines;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type::Call : std::suspend_always {
    Frame nested;

    Frame await_suspend(Frame caller) const;
    void await_resume() const;
};

/// Lets whoever started a routine stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Routines;

    std::weak_ptr<RunningRoutine> running;
};

/// Runs the routines; for Component and the frame.
class Routines {
public:
    enum class Lifetime { WhileActive, UntilDestroyed };
    enum class Phase { RealTime, PhysicsStep, Frame, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine, Lifetime lifetime);
    /// Stops the owner's routines that last no longer than `longest`.
    static void Stop(const Component& owner, Lifetime longest);
    static void Resume(Phase phase);
    /// Destroys the routines that are over. None may be running.
    static void FreeFinished();
};

}  // namespace Platform
