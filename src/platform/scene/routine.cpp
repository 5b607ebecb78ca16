/*
 * Runs coroutines over many frames on behalf of the components that own them. Start runs a routine
 * at once up to its first wait. Each wait records in the shared RunningRoutine what is awaited and
 * which nested coroutine goes on, and Resume continues those of its phase that are due. Stopping
 * only sets a flag; the coroutine itself is destroyed in FreeFinished.
 */
#include "platform/scene/routine.h"

#include "platform/frame/time.h"
#include "platform/scene/component.h"
#include "platform/scene/guard.h"

namespace Platform {

struct RunningRoutine {
    Routine root;
    Routine::Frame innermost;  ///< The nested routine that goes on next.
    Ref<const Component> owner;
    Routines::Lifetime lifetime;
    bool stopped = false;

    Wait wait;
    double deadline = 0;
    int waitingSinceFrame = 0;

    bool IsOver() const { return stopped || !owner; }
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;

Routines::Phase PhaseOf(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::RealTime: return Routines::Phase::RealTime;
        case Wait::Kind::PhysicsStep: return Routines::Phase::PhysicsStep;
        case Wait::Kind::EndOfFrame: return Routines::Phase::EndOfFrame;
        default: return Routines::Phase::Frame;
    }
}

// Frame and timed waits need a later frame than the one they began in: even Seconds(0) begun in
// frame 7 goes on in frame 8 at the earliest.
bool IsDue(const RunningRoutine& routine) {
    const bool laterFrame = Time::Frame() > routine.waitingSinceFrame;
    switch (routine.wait.kind) {
        case Wait::Kind::Frame: return laterFrame;
        case Wait::Kind::GameTime: return laterFrame && Time::PreciseNow() >= routine.deadline;
        case Wait::Kind::RealTime: return laterFrame && Time::PreciseRealNow() >= routine.deadline;
        case Wait::Kind::Condition: return routine.wait.condition();
        default: return true;
    }
}

/// Goes on with the routine if `ready` says so. A failure of either ends it.
template <class Ready>
void Advance(RunningRoutine& routine, Routine::Frame root, Ready ready) {
    try {
        if (!ready()) return;
        // The root may be suspended in a nested call, so the innermost coroutine is resumed; when
        // that ends, its caller goes on within this same call.
        routine.innermost.resume();
        if (!root.done()) return;
        if (root.promise().failure) std::rethrow_exception(root.promise().failure);
    } catch (const std::exception& failure) {
        ReportFailure(routine.owner.GetHandle(), failure);
    }
    routine.stopped = true;
}

}  // namespace

// A condition that already holds lets the routine run on without a pause. One that is over pauses
// untested, as the condition may refer to things that went with its owner, and is not resumed.
Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    if (wait.kind == Wait::Kind::Condition && !running->IsOver() && wait.condition()) return {{}, true};
    running->innermost = Frame::from_promise(*this);
    running->wait = wait;
    running->deadline =
        (wait.kind == Wait::Kind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow()) + wait.seconds;
    running->waitingSinceFrame = Time::Frame();
    return {};
}

Routine::promise_type::Call Routine::promise_type::await_transform(const Routine& nested) { return {{}, nested.frame}; }

// Returning the handle runs the nested routine at once in place of the caller. It needs `running`
// first, because its own waits write there.
Routine::Frame Routine::promise_type::Call::await_suspend(Frame caller) const {
    nested.promise().running = caller.promise().running;
    nested.promise().caller = caller;
    return nested;
}

// A failure surfaces in the awaiting routine, which may catch it; otherwise it climbs to the root,
// where Advance reports it.
void Routine::promise_type::Call::await_resume() const {
    if (nested.promise().failure) std::rethrow_exception(nested.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    if (const Frame caller = finished.promise().caller) return caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto routine = running.lock()) routine->stopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine, Lifetime lifetime) {
    const Routine::Frame frame = routine.frame;
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), frame, &owner, lifetime});
    frame.promise().running = running.get();
    // Listed before its first run, so that a Stop for the owner during that run finds it.
    routines.push_back(running);
    Advance(*running, frame, [] { return true; });

    RoutineHandle handle;
    handle.running = running;
    return handle;
}

// Relies on the order of Lifetime: WhileActive spares routines that last UntilDestroyed, while
// UntilDestroyed stops both kinds.
void Routines::Stop(const Component& owner, Lifetime longest) {
    for (const auto& routine : routines) {
        if (routine->owner.Get() == &owner && routine->lifetime <= longest) routine->stopped = true;
    }
}

void Routines::Resume(Phase phase) {
    // Routines started on the way have already had their turn.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // Refers to the shared object, not to the list's element, which may move when a routine
        // starts another.
        RunningRoutine& routine = *routines[i];
        if (routine.IsOver() || PhaseOf(routine.wait.kind) != phase) continue;
        Advance(routine, routine.root.frame, [&] { return IsDue(routine); });
    }
    FreeFinished();
}

void Routines::FreeFinished() {
    // The destructors of a routine's locals may start or stop others, so they run only once the list is whole again.
    static std::vector<std::shared_ptr<RunningRoutine>> finished;
    // The copied pointer keeps the routine alive through the erase. Clearing may end others, hence
    // the passes until none is found.
    const auto setAside = [](const std::shared_ptr<RunningRoutine>& routine) {
        if (routine->IsOver()) finished.push_back(routine);
        return routine->IsOver();
    };
    while (std::erase_if(routines, setAside) > 0) finished.clear();
}

}  // namespace Platform
