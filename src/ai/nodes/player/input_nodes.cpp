/*
 * Conditions and one waiting action that turn button, key and mouse state into node results. The
 * conditions answer within the same step, while WaitForPlayerInput returns Running over many steps
 * and keeps its progress in `state`. Nodes that hold an InputButtonSO register it with
 * WorldManager when they are created; PlayerInputAny goes through WorldManager's list instead of a
 * button of its own.
 */
#include "ai/blackboard/blackboard.h"
#include "ai/tree/root.h"
#include "core/input/input_button.h"
#include "core/level/world_manager.h"
#include "platform/input/input.h"

namespace Corvane::TaldorEngine::AI {

/// Whether any of the level's buttons is pressed, held or released.
class PlayerInputAny final : public Conditional {
    DESCRIBED(PlayerInputAny);

private:
    NodeState RunNodeLogic(Root&) override {
        for (InputButtonSO& button : WorldManager::inputs)
            if (button.Any()) return Success;
        return Failure;
    }
};
DESCRIBE(PlayerInputAny, Conditional);

/// Waits for the target to stand in an area and press a button; tells as it comes and goes.
class WaitForPlayerInput final : public Action {
    DESCRIBED(WaitForPlayerInput);

public:
    enum class WaitForState { Wait, WaitForButton, Open, LetPlayerLeave };

    Ref<Blackboard> target;
    Ref<Blackboard> territory;
    Ref<InputButtonSO> inputButtonSO;
    bool returnSuccess = false;
    Event<> onButtonPressed;
    Event<> onPlayerEnter;
    Event<> onPlayerExit;

private:
    void WhenCreated() override {
        if (inputButtonSO) WorldManager::RegisterInput(inputButtonSO);
    }

    NodeState RunNodeLogic(Root&) override {
        if (!target || !territory || !inputButtonSO) return Failure;
        // A new run starts from Wait, so a target that already stands inside raises onPlayerEnter
        // again.
        if (IsFirstFrame()) state = WaitForState::Wait;
        const auto point = PointOf(target);
        // A target that reports nothing neither enters nor leaves.
        const bool inside = point && territory->Contains(*point);
        const bool outside = point && !inside;
        // The branches exclude each other, so one step makes at most one move: a press in the step
        // of entering is not looked at. Leaving is tested before the button, so a press made
        // outside does not count.
        if (state == WaitForState::Wait && inside) {
            onPlayerEnter.Raise();
            state = WaitForState::WaitForButton;
        } else if (state != WaitForState::Wait && outside) {
            onPlayerExit.Raise();
            state = WaitForState::Wait;
        } else if (state == WaitForState::WaitForButton && inputButtonSO->Pressed(true)) {
            onButtonPressed.Raise();
            // From here a further press does nothing until the target has left and come back.
            state = WaitForState::LetPlayerLeave;
            if (returnSuccess) return Success;
        }
        return Running;
    }

    WaitForState state = WaitForState::Wait;
};
DESCRIBE(WaitForPlayerInput, Action,
         FIELDS(target, territory, inputButtonSO, returnSuccess, onButtonPressed, onPlayerEnter, onPlayerExit));

/// Whether a button is active in the way asked.
class InputButtonSOGet final : public Conditional {
    DESCRIBED(InputButtonSOGet);

public:
    Ref<InputButtonSO> inputButtonSO;
    ButtonTrigger trigger = ButtonTrigger::OnHold;

private:
    void WhenCreated() override {
        if (inputButtonSO) WorldManager::RegisterInput(inputButtonSO);
    }

    NodeState RunNodeLogic(Root&) override { return SuccessIf(inputButtonSO && inputButtonSO->Active(trigger)); }
};
DESCRIBE(InputButtonSOGet, Conditional, FIELDS(inputButtonSO, trigger));

enum class InputGetType { Key, Mouse };
enum class InputGetMouse { Left, Right, Middle };

/// Whether a key or a mouse button went down in this frame.
class InputGet final : public Conditional {
    DESCRIBED(InputGet);

public:
    InputGetType type = InputGetType::Key;
    Platform::KeyCode key = Platform::KeyCode::None;
    InputGetMouse mouse = InputGetMouse::Left;

private:
    NodeState RunNodeLogic(Root&) override {
        // The enumerators' order is the button number handed to the platform: Left is 0, Right 1,
        // Middle 2.
        if (type == InputGetType::Mouse) return SuccessIf(Platform::Input::MousePressed(static_cast<int>(mouse)));
        // None is ruled out before the platform is asked, so an unset key fails.
        return SuccessIf(key != Platform::KeyCode::None && Platform::Input::KeyPressed(key));
    }
};
DESCRIBE(InputGet, Conditional, FIELDS(type, key, mouse));

}  // namespace Corvane::TaldorEngine::AI
