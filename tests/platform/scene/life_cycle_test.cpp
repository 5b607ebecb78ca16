/*
 * Tests the order in which component hooks run, and what becomes of objects, references, routines,
 * registries and handlers that change or die in the midst of a run. HookWitness writes lines into
 * the shared story, and a test compares what TakeStory returns, which also empties the story for
 * the next check. HookPuppet runs the function that a test puts into its static act, so a test can
 * destroy, reparent or copy things from inside a hook. Both story and act outlive a single test,
 * so Life::TearDown resets them.
 */
#include "platform/maths/random.h"
#include "support/scene_test.h"

namespace Platform {
namespace {

std::vector<std::string> story;

std::string TakeStory() {
    std::string told;
    // std::exchange empties story before the first line is joined, and the temporary it returns
    // lives until the loop ends.
    for (const std::string& line : std::exchange(story, {})) told += (told.empty() ? "" : " ") + line;
    return told;
}

class HookWitness : public Component {
    DESCRIBED(HookWitness);

    void Tell(std::string_view what) { story.push_back(fmt::format("{}.{}", Owner().GetName(), what)); }

private:
    void WhenCreated() override { Tell("created"); }
    void WhenEnabled() override { Tell("enabled"); }
    void WhenStarted() override { Tell("started"); }
    void EachFrame() override { Tell("frame"); }
    void WhenDisabled() override { Tell("disabled"); }
    void WhenDestroyed() override { Tell("destroyed"); }
};
DESCRIBE(HookWitness, Component);

class EarlyHookWitness final : public HookWitness {
    DESCRIBED(EarlyHookWitness);
};
// The lower priority goes first: with -1 these hooks run before those of a plain HookWitness, even
// if the object stands later in the scene.
DESCRIBE(EarlyHookWitness, HookWitness, PRIORITY(-1));

/// Runs whatever the test gives it, in every hook.
class HookPuppet final : public Component {
    DESCRIBED(HookPuppet);

    // Shared by all puppets, so a copy made by Instantiate acts in the same way from its first
    // hook on.
    static inline std::function<void(HookPuppet&)> act;
    Event<> onAct;
    // Changes before Act runs, so that hooks nested inside Act meet the new state.
    bool isRunning = false;
    int physicsSteps = 0;

    void Act() {
        if (act) act(*this);
    }

private:
    void WhenCreated() override { Act(); }
    void WhenStarted() override { Act(); }
    void EachFrame() override { Act(); }
    // Adds 1 only if the hook sees the fixed physics step as its delta, so a step run with the
    // frame's delta would leave the count short.
    void EachPhysicsStep() override { physicsSteps += Time::Delta() == Time::physicsStep; }
    void WhenEnabled() override {
        EXPECT_FALSE(std::exchange(isRunning, true));
        Act();
    }
    void WhenDisabled() override {
        EXPECT_TRUE(std::exchange(isRunning, false));
        Act();
    }
    void WhenDestroyed() override {
        EXPECT_FALSE(isRunning);
        Act();
    }
};
DESCRIBE(HookPuppet, Component, FIELDS(onAct), METHODS(Act));

class Life : public SceneTest {
protected:
    // act goes first, since its lambda may refer to locals of the finished test body while the
    // base teardown can still run hooks. story goes last, to drop what such hooks told.
    void TearDown() override {
        HookPuppet::act = {};
        SceneTest::TearDown();
        story.clear();
    }
};

TEST_F(Life, HooksRunByPriorityThenSceneOrderAndAnOldSceneEndsBeforeTheNewBegins) {
    Load(R"({"name": "A", "components": [{"type": "HookWitness"}]},
            {"name": "Off", "active": false, "components": [{"type": "HookWitness"}]},
            {"name": "B", "components": [{"type": "EarlyHookWitness"}]})");
    Step();
    // "Off" tells nothing, not even "created", because its object is inactive. Creating and
    // enabling go in pairs, while all starts come before the first frame.
    EXPECT_EQ(TakeStory(), "B.created B.enabled A.created A.enabled B.started A.started B.frame A.frame");

    Load(R"({"name": "C", "components": [{"type": "HookWitness", "enabled": false}]})");
    Step();
    // Both old components are disabled before either is destroyed. C is switched off itself, so it
    // is created but not enabled.
    EXPECT_EQ(TakeStory(), "B.disabled A.disabled B.destroyed A.destroyed C.created");
}

TEST_F(Life, StartWaitsForActivationAndRunsOnce) {
    Load(R"({"name": "Parent", "children": [{"name": "A", "components": [{"type": "HookWitness"}]}]})");
    // Load has already created and enabled A, but its start waits for a step; deactivating the
    // parent first holds it back.
    At("Parent").SetActive(false);
    Step();
    EXPECT_EQ(TakeStory(), "A.created A.enabled A.disabled");
    EXPECT_TRUE(At("Parent/A").IsActiveSelf());

    At("Parent").SetActive(true);
    Step();
    At("Parent").SetActive(false);
    // A was inactive only through its parent, so leaving the parent enables it again, without a
    // second start.
    At("Parent/A").GetTransform().SetParent(nullptr);
    Step();
    EXPECT_EQ(TakeStory(), "A.enabled A.started A.frame A.disabled A.enabled A.frame");
}

TEST_F(Life, DestructionKillsReferencesWhenItIsDue) {
    const Ref<SceneObject> now = Scene::Create("Now"), soon = Scene::Create("Soon"), late = Scene::Create("Late");
    const Ref<Transform> child = Scene::Create("Child", &now->GetTransform()).GetTransform();
    // Destroy leaves the object alive until a step, so soon still holds below, whereas DestroyNow
    // kills now and its child at once. The repeated call shows that a dead reference is accepted.
    Scene::Destroy(soon);
    Scene::Destroy(late, 0.5f);
    Scene::DestroyNow(now);
    Scene::DestroyNow(now);
    EXPECT_TRUE(!now && !child && soon);
    EXPECT_THROW(child->Position(), std::runtime_error);

    StepSeconds(0.4f);
    EXPECT_TRUE(!soon && late);
    // Dead references to different objects must not compare equal, nor may a dead one match a
    // newly made object.
    EXPECT_FALSE(now == soon);
    EXPECT_FALSE(now == Ref<SceneObject>(Scene::Create("InTheSameSlot")));
    StepSeconds(0.2f);
    EXPECT_FALSE(late);
}

TEST_F(Life, AFailingHookIsLoggedOnceAndSparesTheOthers) {
    Load(
        R"({"name": "Bad", "components": [{"type": "HookPuppet"}]}, {"name": "A", "components": [{"type": "HookWitness"}]})");
    // Set after Load, so the failure first comes with the start. Two steps still give one log
    // line, and A gets both of its frames.
    HookPuppet::act = [](HookPuppet&) { Ref<Transform>()->Position(); };
    Step(2);
    EXPECT_THAT(TakeLog(), ElementsAre("Bad:HookPuppet: used a Platform.Transform that is not set"));
    EXPECT_THAT(TakeStory(), testing::EndsWith("A.frame A.frame"));
}

TEST_F(Life, ReparentingKeepsEitherPoseAndRefusesCycles) {
    Load(
        R"({"name": "P", "position": [1, 0], "rotation": 90, "scale": [-2, 2]}, {"name": "C", "position": [1, 4], "rotation": 30})");
    Transform& parent = At("P").GetTransform();
    Transform& child = At("C").GetTransform();
    child.SetParent(&parent);
    // The offset from P is (1, 4) - (1, 0) = (0, 4). Undoing the rotation of 90 degrees gives (4,
    // 0), and dividing by the scale (-2, 2) gives (-2, 0).
    EXPECT_EQ(child.LocalPosition(), Vector3(-2, 0, 0));
    EXPECT_EQ(child.Position(), Vector3(1, 4, 0));
    EXPECT_NEAR(child.Euler().z, 30, 1e-3);

    // The child already hangs below the parent, so this would close a loop and is refused.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    parent.Move(Vector3::up);
    EXPECT_EQ(child.Position(), Vector3(1, 5, 0));
    // The local (-2, 0, 0) is kept and becomes the world position, whereas the default above kept
    // the world pose.
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(child.Position(), Vector3(-2, 0, 0));
}

TEST_F(Life, APauseStopsPhysicsAndGameTimeButNotFrames) {
    const HookPuppet& puppet = Scene::Create("A").Add<HookPuppet>();
    frameTime = 5;
    Step();
    // The frame of 5 seconds is cut to 0.1, which holds five physics steps. A new scale, set
    // below, shows in the delta only from the next step on.
    EXPECT_EQ(Time::Delta(), 0.1f);
    EXPECT_EQ(puppet.physicsSteps, 5);

    Time::SetScale(0);
    EXPECT_EQ(Time::Delta(), 0.1f);
    Step();
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(puppet.physicsSteps, 5);
}

// Both parameters are taken by value, because the coroutine outlives the call; a reference to a
// temporary would dangle after the wait.
Routine TellAfter(Wait wait, std::string what) {
    co_await wait;
    story.push_back(what);
}

Routine TellInTurn() {
    story.push_back("begun");
    co_await TellAfter(EndOfFrame(), "end");
    co_await TellAfter(Seconds(0.25f), "later");
}

TEST_F(Life, RoutinesNestWaitAndDieWithTheirObject) {
    HookPuppet& puppet = Scene::Create("A").Add<HookPuppet>();
    const RoutineHandle nested = puppet.StartRoutine(TellInTurn());
    // The routine runs up to its first wait at once, hence "begun" without a step. The wait of
    // 0.25 seconds then outlasts the first 0.2 but not the 0.3 in all.
    EXPECT_EQ(TakeStory(), "begun");
    StepSeconds(0.2f);
    EXPECT_EQ(TakeStory(), "end");
    StepSeconds(0.1f);
    EXPECT_EQ(TakeStory(), "later");
    EXPECT_FALSE(nested.IsRunning());

    Time::SetScale(0);
    puppet.StartRoutine(TellAfter(NextFrame(), "deactivated"));
    puppet.StartLastingRoutine(TellAfter(RealSeconds(0.1f), "cancelled")).Stop();
    puppet.StartLastingRoutine(TellAfter(RealSeconds(0.1f), "real"));
    puppet.StartLastingRoutine(TellAfter(Seconds(0.1f), "paused"));
    puppet.StartLastingRoutine(TellAfter(RealSeconds(1), "destroyed"));
    // Deactivation ends the routine begun with StartRoutine, but not the lasting ones. At scale 0
    // the wait on Seconds never ends, while "real" comes within the 0.5 real seconds; the wait of
    // 1 second dies with the puppet.
    puppet.Owner().SetActive(false);
    StepSeconds(0.5f);
    Scene::DestroyNow(puppet);
    StepSeconds(1);
    EXPECT_EQ(TakeStory(), "real");
}

TEST_F(Life, RegistriesAndHandlersMayChangeWhileTheyRun) {
    Registry<SceneObject> registry;
    for (const char* name : {"A", "B", "C", "D"}) registry.Add(Scene::Create(name));
    // A second Add of the same entry changes nothing; otherwise A would be told twice.
    registry.Add(At("A"));
    // At D the walk loses C and B and gains a New, which it does not visit. At A another New is
    // added, so A, D and two New make 4.
    registry.ForEachReverse([&](SceneObject& object) {
        story.push_back(object.GetName());
        registry.Remove(At("C"));
        Scene::DestroyNow(Scene::FindByPath("B"));
        registry.Add(Scene::Create("New"));
    });
    EXPECT_EQ(TakeStory(), "D A");
    EXPECT_EQ(registry.Count(), 4);

    Handlers<> handlers;
    // The handler removes itself while it runs and kills the owner of the next one, which is then
    // skipped. The one added for D waits for the second Raise.
    handlers.Add(At("A"), [&] {
        story.push_back("first");
        handlers.RemoveAll(At("A"));
        handlers.Add(At("D"), [] { story.push_back("added"); });
        Scene::DestroyNow(At("C"));
    });
    handlers.Add(At("C"), [] { story.push_back("dead"); });
    handlers.Raise();
    handlers.Raise();
    EXPECT_EQ(TakeStory(), "first added");
}

TEST_F(Life, AnEntryThatLeavesAndComesBackDoesNotProlongAWalk) {
    Registry<SceneObject> registry;
    for (const char* name : {"A", "B"}) registry.Add(Scene::Create(name));
    // A forward walk does reach New, added on the way, but not A and B once they have left and
    // come back. The bound of 10 ends the walk should it visit them again.
    registry.ForEach([&](SceneObject& object) {
        story.push_back(object.GetName());
        if (story.size() == 1) registry.Add(Scene::Create("New"));
        registry.Remove(object);
        if (story.size() < 10) registry.Add(object);
    });
    EXPECT_EQ(TakeStory(), "A B New");
    EXPECT_EQ(registry.Count(), 3);
}

TEST_F(Life, NothingEscapesOnceItsDestroyHooksHaveBegun) {
    Load(R"({"name": "Parent", "components": [{"type": "HookPuppet"}], "children": [{"name": "Child"}]})");
    const Ref<Transform> child = At("Parent/Child").GetTransform();
    At("Parent").SetActive(false);
    // The parent is already inactive, so act runs only in WhenDestroyed, where it is too late for
    // the child to leave.
    HookPuppet::act = [&](HookPuppet&) { child->SetParent(nullptr); };
    Scene::DestroyNow(At("Parent"));
    EXPECT_FALSE(child);
}

Routine HoldUntilStopped(std::function<void()> whenFreed) {
    // A shared_ptr calls its deleter even for a null pointer, so whenFreed runs when the
    // coroutine's frame is destroyed.
    const std::shared_ptr<void> local(nullptr, [&](void*) { whenFreed(); });
    while (true) co_await NextFrame();
}

TEST_F(Life, TheLocalsOfAnEndedRoutineMayUseItsOwnerAndOtherRoutines) {
    HookWitness& owner = Scene::Create("A").Add<HookWitness>();
    HookPuppet& other = Scene::Create("B").Add<HookPuppet>();
    // The owner must still be usable after its WhenDestroyed, when the locals go. Stopping B's
    // routine from there frees the locals of that one in turn.
    owner.StartRoutine(HoldUntilStopped([&] {
        owner.Tell("freed");
        other.StopRoutines();
    }));
    other.StartRoutine(HoldUntilStopped([] { story.push_back("B.freed"); }));
    Scene::Destroy(owner.Owner());
    Step();
    EXPECT_THAT(TakeStory(), testing::EndsWith("A.destroyed A.freed B.freed"));
}

TEST_F(Life, EventsAndCopiesThatFeedOnThemselvesAreCutShort) {
    Load(R"({"name": "A", "components": [{"type": "HookPuppet", "onAct": [{"call": "Act"}, {"call": "Act"}]}]})");
    // Act raises onAct, which calls Act twice more, so without a limit this would not end.
    HookPuppet::act = [](HookPuppet& self) { self.onAct.Raise(); };
    Get<HookPuppet>("A").Act();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("keep raising each other")));

    HookPuppet::act = [](HookPuppet& self) { Scene::Instantiate(self); };
    Get<HookPuppet>("A").Act();
    EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr("keep making copies")));
}

/// Leaves a copy of itself behind, which is doomed in turn.
class HookPhoenix final : public Component {
    DESCRIBED(HookPhoenix);

    // Counts enabled minus disabled over all instances, so 0 at the end means that none missed its
    // WhenDisabled.
    static inline int running = 0;

private:
    void WhenEnabled() override { ++running; }
    void WhenDisabled() override { --running; }
    void WhenDestroyed() override { Scene::Destroy(Scene::Create("Reborn").Add<HookPhoenix>().Owner()); }
};
DESCRIBE(HookPhoenix, Component);

TEST_F(Life, WhatKeepsBeingRebornHangsNeitherAFrameNorAnUnloadAndIsAlwaysDisabled) {
    Scene::Destroy(Scene::Create("A").Add<HookPhoenix>().Owner());
    Step();
    // One Reborn is left running: the frame does not chase the new ones that its own destructions
    // doom.
    EXPECT_EQ(HookPhoenix::running, 1);
    Load("");
    EXPECT_EQ(HookPhoenix::running, 0);
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(Life, SurvivesAStormOfChangesFromInsideHooks) {
    std::vector<Ref<HookPuppet>> puppets;
    int budget = 0;
    // Gives a plain pointer, null for a dead puppet, so it stays valid when a hook makes the
    // vector grow. The upper end of Range is exclusive, and puppets must not be empty.
    const auto anyone = [&]() -> HookPuppet* { return puppets[Random::Range(0, static_cast<int>(puppets.size()))]; };
    HookPuppet::act = [&](HookPuppet& self) {
        HookPuppet* other = anyone();
        // The budget ends chains of hooks that set off more hooks. self may be on its way out, as
        // act also runs in WhenDestroyed.
        if (budget-- <= 0 || !other || !self.IsAlive()) return;
        SceneObject& object = other->Owner();
        switch (Random::Range(0, 11)) {
            case 0: puppets.emplace_back(Scene::Create("Made", &object.GetTransform()).Add<HookPuppet>()); break;
            case 1: puppets.emplace_back(Scene::Instantiate(*other)); break;
            case 2: puppets.emplace_back(object.Add<HookPuppet>()); break;
            case 3: Scene::DestroyNow(object); break;
            case 4: Scene::DestroyNow(other); break;
            case 5: Scene::Destroy(self.Owner()); break;
            case 6: object.SetActive(!object.IsActiveSelf()); break;
            case 7: other->SetEnabled(!other->IsEnabled()); break;
            case 8: object.GetTransform().SetParent(&self.GetTransform()); break;
            case 9: self.onAct.Add(other, &HookPuppet::Act); break;
            default: other->onAct.Raise();
        }
    };

    for (int frame = 0; frame < 1500; ++frame) {
        std::erase_if(puppets, [](const Ref<HookPuppet>& puppet) { return !puppet; });
        // This empty reference keeps the vector from being empty: the hooks of the Seed below call
        // anyone() before the Seed itself is added.
        puppets.emplace_back();
        budget = 40;
        puppets.emplace_back(Scene::Create("Seed").Add<HookPuppet>());
        Step();
        if (frame % 25 == 24) Load("");
        // Whatever the storm did, the hooks that a survivor received must agree with its present
        // state.
        for (HookPuppet* puppet : Scene::FindAll<HookPuppet>(Inactive::Include)) {
            ASSERT_EQ(puppet->isRunning, puppet->IsActiveAndEnabled());
        }
    }
}

}  // namespace
}  // namespace Platform
