#pragma once

#include "terrain/generation/material/material_texture_info.h"

namespace Zephrin2d {

/// How a body of spline water looks, moves and carries things.
class Water2DMaterial final : public Asset {
    DESCRIBED(Water2DMaterial);

public:
    /// Whether the water's columns hang straight down or stand square to the spline.
    enum class MeshSegmentType { Vertical, Curve };
    enum class ColliderType { Box, Pollygon };
    enum class ForceDirection { Gravity, NormalToSpline, Spline };

    struct WaterRenderSettings {
        DESCRIBED(WaterRenderSettings);

        enum class RenderType { Textured, Mask, Texture_and_Mask };

        RenderType renderType = RenderType::Textured;
        float depth = 1;         ///< Of the column below the surface, and so the rest height of every node.
        int pointsPerUnit = 20;  ///< Nodes in every 2.5 units; 1..30.
        MeshSegmentType meshSegmentType = MeshSegmentType::Curve;
        int orderInLayer = 0;
        Name sortingLayer;
        Ref<Material> material;
        bool useTint = false;
        Color tint = Color::white;
        MaterialTextureInfo textureInfo;

        // A masked water writes its shape to the stencil, cuts away what lies above the waves, and lets a background
        // polygon show through the rest.
        bool createMaskMesh = true;
        Ref<Material> watermaskMaterial;
        int watermaskOrderInLayer = -3;
        bool createSubtractiveMaskMesh = true;
        float subtractiveMaskDepth = 2;  ///< How far above the surface it cuts.
        Ref<Material> subtractiveMaskMaterial;
        int subtractiveMaskOrderInLayer = -2;
        Ref<Material> backgroundMaterial;
        int backgroundOrderInLayer = -1;
        bool autoOrderInLayerForMasks = true;  ///< Holds the three orders at -3, -2 and -1.

        bool IsTextured() const { return renderType != RenderType::Mask; }
        bool IsMasked() const { return renderType != RenderType::Textured && createMaskMesh; }
        bool IsSubtracted() const { return renderType != RenderType::Textured && createSubtractiveMaskMesh; }
        void ValidateRenderOrder();
    };

    struct WaterWavesSettings {
        DESCRIBED(WaterWavesSettings);

        enum class DefaultAppearence { WATER, JELLY, SLOW_WATER, SOFT };

        bool onEnter = true;  ///< Whether bodies splash.
        bool onExit = true;
        bool slowdownOnEnterOrLeave = true;
        bool fastCalculation = false;  ///< Three spreading passes a step in place of eight.
        float mass = 1;
        float spread = 0.05f;
        float springconstant = 0.02f;
        float damping = 0.03f;
        float forceMultiplier = 1;  ///< A negative one reverses the splashes.
        float forceThreshold = 0;
        float forceClampLow = 0;
        float forceClampHigh = 1000;
        bool waveLimitTop = false;  ///< Caps the waves near the edges at `waveLimitDistance`.
        float waveLimitDistance = 1;
        float restrictForceOnEdgesAbove = 0;  ///< 1 holds the ends at the rest height.
        float restrictForceOnEdgesUnder = 0;
        DefaultAppearence lastAppearence = DefaultAppearence::WATER;  ///< Stored for level tools.
    };

    struct WaterCollisionsSettings {
        DESCRIBED(WaterCollisionsSettings);

        ColliderType colliderType = ColliderType::Box;
        int pointsPerCollider = 3;
        bool useColliderGroups = false;  ///< Keeps triggers switched off until something comes near them.
        int collidersPerGroup = 30;
        LayerNumber groupObjectLayer;
        Name groupObjectTag = "Untagged"_name;
        float groupColliderMargin = 1;

        int NodesPerTrigger() const { return Maths::Clamp(pointsPerCollider, 1, 100); }
        int NodesPerGroup() const { return Maths::Clamp(collidersPerGroup, 1, 100) * NodesPerTrigger(); }
    };

    struct WaterPhysicsSettings {
        DESCRIBED(WaterPhysicsSettings);

        bool physicsEnabled = true;
        bool stayOnEdge = true;  ///< A body above the rest surface is slowed and not pushed.
        ForceDirection forceDirection = ForceDirection::NormalToSpline;
        float forceMagnitude = 1;
        float floatThreshold = 50;    ///< The depth at which buoyancy has faded to nothing.
        float waterDensity = 0.125f;  ///< Damps vertical motion.
        bool forceDependsOnDistance = true;
        bool forceProportionalToMass = true;
    };

    /// A material as one body uses it.
    struct WaterMaterialHolder {
        DESCRIBED(WaterMaterialHolder);

        bool enabled = true;
        Ref<Water2DMaterial> waterMat;
        bool useOverrideWaves = false;
        bool useOverrideRender = false;
        bool useOverrideCollisions = false;
        bool useOverridePhysics = false;
        WaterWavesSettings overrideWaves;
        WaterRenderSettings overrideRender;
        WaterCollisionsSettings overrideCollisions;
        WaterPhysicsSettings overridePhysics;
        Event<float> onEnterEvent;  ///< Both carry the splash's force; downwards is negative.
        Event<float> onExitEvent;
    };

    WaterRenderSettings render;
    WaterWavesSettings waves;
    WaterCollisionsSettings collisions;
    WaterPhysicsSettings physics;

private:
    void WhenLoaded() override { render.ValidateRenderOrder(); }
};

}  // namespace Zephrin2d
