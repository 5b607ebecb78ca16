/*
 * Checks which enter, stay and exit calls trigger colliders cause, and in what order. The fixture
 * turns each call into a short word such as "a+hero " in one shared string, which a test compares
 * after each physics step. Later tests replace the recording handler, some with ones that switch
 * off, move or destroy colliders in the middle of a call, and the last one counts allocations.
 */
#include <random>

#include "platform/physics/physics_fixture.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

class TriggerListener final : public Component {
    DESCRIBED(TriggerListener);

public:
    std::function<void(char sign, Collider& other)> hear;

private:
    void WhenTriggerEntered(Collider& other) override { hear('+', other); }
    void WhenTriggerStayed(Collider& other) override { hear('=', other); }
    void WhenTriggerExited(Collider& other) override { hear('-', other); }
};

DESCRIBE(TriggerListener, Component);

class Triggers : public PhysicsTest {
protected:
    TriggerListener& Listen(SceneObject& object) {
        auto& listener = object.Add<TriggerListener>();
        // A word is listener, sign, other: a zone that hears the hero leave adds "zone-hero ".
        listener.hear = [this, &object](char sign, Collider& other) {
            heard += object.GetName() + sign + other.Owner().GetName() + " ";
        };
        return listener;
    }

    BoxCollider& Listening(const std::string& name, Vector2 position, bool isTrigger) {
        BoxCollider& box = Box(position, Vector2::one, name);
        box.SetTrigger(isTrigger);
        Listen(box.Owner());
        return box;
    }

    /// What was heard since the last call, up to the end of one more step.
    std::string AfterStep() {
        StepPhysics();
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(Triggers, BothSidesHearEnterStayAndExitWithoutAnyBody) {
    // A disabled listener still hears, so "a" shows up in the words below. The hero and the wall
    // overlap from the start but stay silent, since neither is a trigger.
    Listening("a", {0, 0}, true).Owner().Require<TriggerListener>().SetEnabled(false);
    Listening("b", {10, 0}, true);
    Transform& hero = Listening("hero", {5, 0}, false).GetTransform();
    Listening("wall", {5, 0}, false);
    EXPECT_EQ(AfterStep(), "");

    hero.SetPosition({0.5f, 0, 0});
    EXPECT_EQ(AfterStep(), "a+hero hero+a ");
    EXPECT_EQ(AfterStep(), "a=hero hero=a ");
    hero.SetPosition({10, 0, 0});
    // One jump leaves a and reaches b: both sides of the old pair hear the exit before either side
    // of the new one hears its enter.
    EXPECT_EQ(AfterStep(), "a-hero hero-a b+hero hero+b ");
}

TEST_F(Triggers, SwitchingOffSendsTheExitAndSwitchingOnANewEnter) {
    BoxCollider &zone = Listening("zone", {}, true), &hero = Listening("hero", {}, false);
    AfterStep();
    hero.Owner().SetActive(false);
    EXPECT_EQ(AfterStep(), "zone-hero ");
    hero.Owner().SetActive(true);
    EXPECT_EQ(AfterStep(), "zone+hero hero+zone ");
    zone.SetTrigger(false);
    EXPECT_EQ(AfterStep(), "zone-hero hero-zone ");
    zone.SetTrigger(true);
    AfterStep();
    // The handler reads the zone's name, so the exit has to reach hero while the zone can still be
    // read.
    Scene::DestroyNow(&zone.Owner());
    EXPECT_EQ(AfterStep(), "hero-zone ");
}

TEST_F(Triggers, ABulletThatVanishesOnItsFirstHitHitsOnce) {
    BoxCollider& bullet = Box({}, Vector2::one, "bullet");
    bullet.SetTrigger(true);
    // This handler records nothing, so the words below come from the two targets. Once bullet is
    // off, second gets no enter at all.
    Listen(bullet.Owner()).hear = [&](char, Collider&) { bullet.Owner().SetActive(false); };
    Listening("first", {}, false);
    Listening("second", {}, false);
    EXPECT_EQ(AfterStep(), "first+bullet first-bullet ");
}

TEST_F(Triggers, IgnoredLayersAndPartsOfOneBodyDoNotPair) {
    PhysicsSettings::Get().ignoredLayerPairs = {{"Ghost", "Default"}};
    PhysicsSettings::Get().ResolveLayers(std::array<std::string, 2>{"Default", "Ghost"});
    SceneObject& cart = Box({}, Vector2::one, "cart").Owner();
    cart.Add<RigidBody>().SetBodyType(RigidBody::Type::Kinematic);
    Listen(cart);
    // The sensor spans x 0.5 to 1.5 and the ghost 1 to 2, while the cart's own box ends at 0.5. So
    // the sensor causes the enter, yet the listener on the cart, which carries the body, hears it.
    BoxCollider& sensor = Box({1, 0}, Vector2::one, "sensor");
    sensor.SetTrigger(true);
    sensor.GetTransform().SetParent(&cart.GetTransform());
    SceneObject& ghost = Box({1.5f, 0}, Vector2::one, "ghost").Owner();
    ghost.SetLayer(1);
    EXPECT_EQ(AfterStep(), "");
    ghost.SetLayer(0);
    EXPECT_EQ(AfterStep(), "cart+ghost ");
}

TEST_F(Triggers, EntersAndExitsAlternateWhateverHandlersDo) {
    std::mt19937 random(7);
    std::vector<Ref<Collider>> crowd(30);
    int exits = 0;
    const auto meddle = [&] {
        const Ref<Collider> victim = crowd[random() % crowd.size()];
        if (!victim) return;
        switch (random() % 20) {
            case 0: return Scene::DestroyNow(&victim->Owner());
            case 1: return victim->SetEnabled(!victim->IsEnabled());
            case 2: return victim->Owner().SetActive(!victim->Owner().IsActive());
            case 3: return victim->GetTransform().SetPosition(Vector2(random() % 4, 0));
            case 4: return victim->Owner().FindOrAdd<RigidBody>().SetEnabled(random() % 2);
        }
    };
    std::set<const Collider*> present;
    BoxCollider& zone = Box({}, {3, 100});
    zone.SetTrigger(true);
    Listen(zone.Owner()).hear = [&](char sign, Collider& other) {
        // An enter needs the collider absent; a stay or an exit needs it present. The set compares
        // bare pointers and does not follow them.
        EXPECT_EQ(present.contains(&other), sign != '+');
        if (sign == '+') present.insert(&other);
        if (sign == '-') exits += static_cast<int>(present.erase(&other));
        meddle();
    };

    for (int step = 0; step < 200; ++step) {
        for (Ref<Collider>& member : crowd) {
            if (member) continue;
            member = Box(Vector2(random() % 4, 0));
            member->SetTrigger(random() % 4 == 0);
            Listen(member->Owner()).hear = [&](char, Collider&) { meddle(); };
        }
        StepPhysics();
    }
    // Switching the zone off must send the outstanding exits at once, as no step follows.
    zone.SetEnabled(false);
    EXPECT_GT(exits, 100);
    EXPECT_TRUE(present.empty());
}

TEST_F(Triggers, ATriggerThatCrossesNewGroundAllocatesNothing) {
    for (int block = 0; block < 100; ++block) Box(Vector2(block, 0));
    BoxCollider& walker = Box({0, 0.9f});
    walker.SetTrigger(true);
    int entered = 0;
    Listen(walker.Owner()).hear = [&](char sign, Collider&) { entered += sign == '+'; };
    const auto walk = [&](int steps) {
        while (steps-- > 0) {
            walker.GetTransform().Move(Vector2(0.25f, 0));
            StepPhysics();
        }
    };
    // At height 0.9 the walker overlaps the row by 0.1. In 420 steps of 0.25 it covers 105 units
    // and so passes the last block, at 99. The first 20 steps let buffers grow before allocations
    // are counted.
    walk(20);
    EXPECT_EQ(AllocationsDuring([&] { walk(400); }), 0u);
    EXPECT_EQ(entered, 100);
}

}  // namespace
}  // namespace Platform
