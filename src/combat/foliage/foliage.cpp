/*
 * Plants a row of blades when none are listed, and drives each field through a frame: start the
 * job, collect its result, draw.
 */
#include "combat/foliage/foliage.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(Foliage, Component, FIELDS(foliage, textureArray, endOffset, spacing));

void Foliage::WhenValidated() {
    const int kinds = static_cast<int>(textureArray.textures.size());
    if (!textureArray.foliage.empty() || kinds == 0 || spacing <= 0) return;

    const Vector2 start = GetTransform().PositionXY();
    // Seeding from the position makes a repeated bake at the same place plant the same row.
    Platform::RandomGenerator random(Maths::RoundToInt(start.x + start.y));
    // An offset of length 2 with spacing 0.25 gives 8 blades, each between 20% and 80% of its own
    // slot. A count of 0 skips the loop, and with it the division.
    const int count = Maths::FloorToInt(endOffset.Length() / spacing);
    for (int i = 0; i < count; ++i) {
        const int kind = random.Range(0, kinds);
        const Vector2 root = start + endOffset * ((i + random.Range(0.2f, 0.8f)) / count);
        const Vector2 corner = root + Vector2::left * textureArray.size.x / 2;
        textureArray.foliage.push_back({{corner, textureArray.textures[kind].z}, kind});
    }
}

void Foliage::WhenStarted() {
    textureArray.Initialize(*this);
    foliage.InitializeJob(textureArray);
}

void Foliage::Execute() {
    if (Time::Delta() != 0) foliage.CreateJob();
}

void Foliage::LateUpdateFoliage() {
    if (Time::Delta() != 0) foliages.ForEach([](Foliage& each) { each.foliage.CompleteJob(each.textureArray); });
}

void Foliage::DrawFoliage() {
    foliages.ForEach([](const Foliage& each) { each.textureArray.DrawMeshes(); });
}

}  // namespace Corvane::TaldorEngine::Interactables
