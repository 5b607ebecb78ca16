/*
 * Polls a number every frame and draws it as icons, a bar or digits. ReadValue picks the source
 * and Draw the form, while `previousValue` remembers what was last read. With `canIncrease`, the
 * count of visible icons is a saved value of its own, kept in `tempStartValue` apart from the
 * number shown. The second, simpler class keeps no previous value and sets its icons in each
 * frame.
 */
#include "world/hud/world_float_hud.h"

#include "combat/projectiles/projectile_base.h"
#include "core/level/world_manager.h"
#include "player/abilities/weapons/firearms.h"

namespace Corvane::TaldorEngine {
namespace {

using Platform::Image, Platform::Sprite;

// With five icons, `shown` 3 and `full` 2, two are full, one is empty and two are hidden.
void ShowIcons(std::span<const Ref<Image>> icons, int shown, int full, Ref<Sprite> iconFull, Ref<Sprite> iconEmpty) {
    for (int i = 0; i < std::ssize(icons); ++i) {
        if (!icons[i]) continue;
        icons[i]->SetSprite(i < full ? iconFull : iconEmpty);
        icons[i]->Owner().SetActive(i < shown);
    }
}

}  // namespace

DESCRIBE(WorldFloatHUD, Component,
         FIELDS(type, onValueChanged, worldFloat, worldFloatSO, projectile, fireArm, tool, iconFull, iconEmpty, icons,
                startValue, discreteSaveKey, canIncrease, saveDiscreteManually, bar, maxValue, textNumbers),
         METHODS(IncreaseDiscreteValue, SaveDiscrete, IncreaseWorldFloat, ResetTempValue));
DESCRIBE(WorldFloatHUDDiscrete, Component, FIELDS(worldFloatSO, iconFull, iconEmpty, icons));

void WorldFloatHUD::WhenEnabled() {
    // Has to precede Redraw, which shows as many icons as this loads.
    if (canIncrease) LoadIconCount();
    Redraw();
    if (WorldManager::get) WorldManager::get->worldResetAll.Add(this, &WorldFloatHUD::ResetTempValue);
}

void WorldFloatHUD::EachFrame() {
    // An empty reading differs from any number, so a source that appears later is drawn as well.
    if (ReadValue() != previousValue) Redraw();
}

std::optional<float> WorldFloatHUD::ReadValue() const {
    if (worldFloat) return worldFloat->GetValue();
    if (worldFloatSO) return worldFloatSO->GetValue();
    // A holder that names no projectile is no source.
    if (projectile && projectile->projectile) return projectile->projectile->AmmoCount();
    if (fireArm) return fireArm->Ammunition();
    if (tool) return tool->ToolValue();
    return {};
}

void WorldFloatHUD::Redraw() {
    previousValue = ReadValue();
    if (previousValue && Draw(*previousValue)) onValueChanged.Raise();
}

bool WorldFloatHUD::Draw(float value) {
    switch (type) {
        case FloatHUDType::Continuous:
            // A value of 30 with a `maxValue` of 120 fills a quarter; the check avoids a division
            // by zero.
            if (bar) bar->SetFillAmount(maxValue > 0 ? value / maxValue : 0);
            return bar;
        case FloatHUDType::Numbers:
            // 7 shows as 07, 120 as 120, and anything negative as 00.
            if (textNumbers) textNumbers->SetText(fmt::format("{:02}", std::max(Maths::ToInt(value), 0)));
            return textNumbers;
        default: DrawIcons(Maths::ToInt(value)); return true;
    }
}

void WorldFloatHUD::DrawIcons(int full) {
    ShowIcons(icons, canIncrease ? tempStartValue : static_cast<int>(icons.size()), full, iconFull, iconEmpty);
}

void WorldFloatHUD::LoadIconCount() {
    const SaveFloat designed{static_cast<float>(startValue)};
    startValue = tempStartValue =
        Maths::ToInt(Storage::Load(designed, WorldManager::saveFolder, discreteSaveKey).value);
}

void WorldFloatHUD::IncreaseDiscreteValue() {
    ++tempStartValue;
    // The number itself has not changed, so EachFrame would not draw the new icon.
    Redraw();
    if (!saveDiscreteManually) SaveDiscrete();
}

void WorldFloatHUD::SaveDiscrete() {
    Storage::Save(SaveFloat{static_cast<float>(tempStartValue)}, WorldManager::saveFolder, discreteSaveKey);
}

void WorldFloatHUD::IncreaseWorldFloat(int value) {
    // An increase is refused whole, not cut to fit: with three icons and a value of 2, adding 2
    // leaves it at 2. Of the sources, only the two variables can be raised here.
    if (ReadValue().value_or(0) + value > tempStartValue) return;
    if (worldFloat) {
        worldFloat->Increment(value);
    } else if (worldFloatSO) {
        worldFloatSO->IncrementValue(value);
    }
}

void WorldFloatHUD::ResetTempValue() {
    // Otherwise each earned icon was saved at once, and there is nothing to take back.
    if (!saveDiscreteManually) return;
    LoadIconCount();
    Redraw();
}

void WorldFloatHUDDiscrete::EachFrame() {
    const WorldFloat* variable = worldFloatSO ? worldFloatSO->reference.Get() : nullptr;
    // Until a variable is linked, the icons stay as they are.
    if (!variable) return;
    ShowIcons(icons, Maths::ToInt(variable->maxValue), Maths::ToInt(variable->currentValue), iconFull, iconEmpty);
}

}  // namespace Corvane::TaldorEngine
