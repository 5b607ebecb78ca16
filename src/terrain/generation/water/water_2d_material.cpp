/*
 * Lists the fields of the water settings for the platform's DESCRIBE macro and keeps the drawing
 * orders of the mask layers fixed when asked to.
 */
#include "terrain/generation/water/water_2d_material.h"

#include "platform/render/material.h"

namespace Zephrin2d {

DESCRIBE(Water2DMaterial::WaterRenderSettings, Record,
         FIELDS(renderType, depth, pointsPerUnit, meshSegmentType, orderInLayer, sortingLayer, material, useTint, tint,
                textureInfo, createMaskMesh, watermaskMaterial, watermaskOrderInLayer, createSubtractiveMaskMesh,
                subtractiveMaskDepth, subtractiveMaskMaterial, subtractiveMaskOrderInLayer, backgroundMaterial,
                backgroundOrderInLayer, autoOrderInLayerForMasks));
DESCRIBE(Water2DMaterial::WaterWavesSettings, Record,
         FIELDS(onEnter, onExit, slowdownOnEnterOrLeave, fastCalculation, mass, spread, springconstant, damping,
                forceMultiplier, forceThreshold, forceClampLow, forceClampHigh, waveLimitTop, waveLimitDistance,
                restrictForceOnEdgesAbove, restrictForceOnEdgesUnder, lastAppearence));
DESCRIBE(Water2DMaterial::WaterCollisionsSettings, Record,
         FIELDS(colliderType, pointsPerCollider, useColliderGroups, collidersPerGroup, groupObjectLayer, groupObjectTag,
                groupColliderMargin));
DESCRIBE(Water2DMaterial::WaterPhysicsSettings, Record,
         FIELDS(physicsEnabled, stayOnEdge, forceDirection, forceMagnitude, floatThreshold, waterDensity,
                forceDependsOnDistance, forceProportionalToMass));
DESCRIBE(Water2DMaterial::WaterMaterialHolder, Record,
         FIELDS(enabled, waterMat, useOverrideWaves, useOverrideRender, useOverrideCollisions, useOverridePhysics,
                overrideWaves, overrideRender, overrideCollisions, overridePhysics, onEnterEvent, onExitEvent));
DESCRIBE(Water2DMaterial, Asset, FIELDS(render, waves, collisions, physics));

// WhenLoaded calls this on the material's own `render`. The `overrideRender` of a holder is a
// separate record that this call does not reach.
void Water2DMaterial::WaterRenderSettings::ValidateRenderOrder() {
    // With the flag set, orders entered by hand are overwritten; without it they stay as they are.
    if (!autoOrderInLayerForMasks) return;
    // The three must keep this sequence: the water's shape, then the cut above the waves, then the
    // background that shows through what is left.
    watermaskOrderInLayer = -3;
    subtractiveMaskOrderInLayer = -2;
    backgroundOrderInLayer = -1;
}

}  // namespace Zephrin2d
