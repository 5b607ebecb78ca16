/*
 * Calls the start hook and the four repeating hooks on running components, by class priority and
 * then scene order. An enabled component waits in pendingStarts until its first start, which also
 * adds it to the newcomers of the repeating hooks it overrides. Run starts what is pending, merges
 * the newcomers into the sorted list and then walks it. Components that have stopped running leave
 * the list only after the walk, and their bit in scheduledHooks is cleared then, so that a later
 * Enlist can add them again.
 */
#include "platform/scene/hook_schedule.h"

#include "platform/scene/life_cycle.h"

namespace Platform {
namespace {

struct Entry {
    int priority;
    std::uint64_t sceneOrder;
    Ref<Component> component;

    bool operator<(const Entry& other) const {
        return std::tie(priority, sceneOrder) < std::tie(other.priority, other.sceneOrder);
    }
};

struct HookList {
    void (Component::*method)();
    std::vector<Entry> entries;
    std::vector<Entry> newcomers;  ///< They join before the next walk, so that the list holds still during one.

    void AdmitNewcomers() {
        static std::vector<Entry> merged;
        if (newcomers.empty()) return;
        std::sort(newcomers.begin(), newcomers.end());
        merged.clear();
        // Where the keys are equal, std::merge puts the older entries ahead of the newcomers.
        std::merge(entries.begin(), entries.end(), newcomers.begin(), newcomers.end(), std::back_inserter(merged));
        entries.assign(merged.begin(), merged.end());
        newcomers.clear();
    }
};

/// Indexed by Hook.
std::array<HookList, 4> lists{{{&Component::EachPhysicsStep},
                               {&Component::EachFrame},
                               {&Component::EachLateFrame},
                               {&Component::EachEditorUpdate}}};

std::vector<Entry> pendingStarts;

bool RunsInThisMode(const Component& component) { return !LifeCycle::editMode || component.GetType().runsInEditMode; }

bool RunsInThisMode(const Component& component, Hook hook) {
    return hook == Hook::EditorUpdate ? LifeCycle::editMode : RunsInThisMode(component);
}

}  // namespace

void HookSchedule::Enlist(Component& component) {
    if (component.lifeState.started) return Schedule(component);
    pendingStarts.push_back({component.GetType().priority, component.sceneOrder, &component});
}

void HookSchedule::Schedule(Component& component) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto hook = static_cast<Hook>(i);
        // The bit outlives a disable until the next sweep, so a component switched off and on
        // again in between keeps its one entry and is not called twice.
        if (!component.Overrides(hook) || (component.scheduledHooks & HookBit(hook))) continue;
        if (!RunsInThisMode(component, hook)) continue;
        component.scheduledHooks |= HookBit(hook);
        lists[i].newcomers.push_back({component.GetType().priority, component.sceneOrder, &component});
    }
}

void HookSchedule::RunPendingStarts() {
    // Starts may create more to start; bounding the rounds keeps content that spawns itself from hanging the frame.
    constexpr int maxRounds = 16;
    static std::vector<Entry> starting;

    for (int round = 0; round < maxRounds && !pendingStarts.empty(); ++round) {
        starting.assign(pendingStarts.begin(), pendingStarts.end());
        pendingStarts.clear();
        std::sort(starting.begin(), starting.end());
        for (const Entry& entry : starting) {
            Component* component = entry.component;
            // A component that was disabled and enabled again before its start is queued twice;
            // the started flag skips the second entry.
            if (!component || !component->lifeState.running || component->lifeState.started) continue;
            // Set before the hook, so that a hook that switches its component off and on leads
            // Enlist to Schedule and not to a second start.
            component->lifeState.started = true;
            Schedule(*component);
            if (RunsInThisMode(*component)) Guarded(*component, [&] { component->WhenStarted(); });
        }
    }
}

void HookSchedule::Run(Hook hook) {
    RunPendingStarts();
    HookList& list = lists.at(static_cast<std::size_t>(hook));
    list.AdmitNewcomers();

    bool hasIdlers = false;
    for (const Entry& entry : list.entries) {
        Component* component = entry.component;
        if (component && component->lifeState.running) {
            Guarded(*component, [&] { (component->*list.method)(); });
        } else {
            hasIdlers = true;
        }
    }
    if (!hasIdlers) return;
    std::erase_if(list.entries, [hook](const Entry& entry) {
        Component* component = entry.component;
        // Tested again because a later hook in the same walk may have enabled it once more.
        if (component && component->lifeState.running) return false;
        if (component) component->scheduledHooks &= ~HookBit(hook);
        return true;
    });
}

}  // namespace Platform
