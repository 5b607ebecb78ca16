#pragma once

#include "terrain/generation/water/spline_water_2d.h"
#include "terrain/generation/water/water_touches.h"

namespace Zephrin2d {

class SplineWater2DSurface;

/// Shows what the last splash was made of, for tuning the forces. Put it on a surface's object.
class Water2DTestPanel final : public Component {
    DESCRIBED(Water2DTestPanel);

public:
    Ref<SplineWater2DSurface> water;  ///< The one on its object, taken when it wakes and when it is enabled.
    float lastForceRaw = -1;
    float lastForceAfterMultiplier = -1;
    bool lastForceIgnored = true;
    bool lastForceClamped = true;
    float lastForceAfterClamp = -1;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
};

/// What content hands `SimulateWaveAtIndex`, `SimulateWaveAreaAtIndex` and `SimulateWaveAtRandomPosArea`, which take
/// more than one value; a kick at one node has no `size`, and one at a random node no `pos`.
struct WaveKick {
    DESCRIBED(WaveKick);

    int pos = 0;  ///< The node.
    float force = 0;
    int size = 0;  ///< Nodes.
};

/// Tells a surface about the solid colliders in one run of its nodes.
class SplineWaterInternalCollider final : public Component {
    DESCRIBED(SplineWaterInternalCollider);

public:
    Ref<SplineWater2DSurface> water;
    int id = 0;  ///< The run's first node.

private:
    void WhenTriggerEntered(Platform::Collider& other) override;
    void WhenTriggerExited(Platform::Collider& other) override;
};

/// Keeps a group's triggers switched on only while something solid is in the box around them.
class SplineWaterInternalColliderGroup final : public Component {
    DESCRIBED(SplineWaterInternalColliderGroup);

public:
    int id = 0;
    Ref<SceneObject> container;

private:
    void WhenTriggerEntered(Platform::Collider& other) override;
    void WhenTriggerExited(Platform::Collider& other) override;

    int touches = 0;  ///< Solid colliders in the box.
};

/// A child at its parent's origin, with its parent's layer and tag.
SceneObject& CreateWaterPart(SceneObject& parent, const std::string& name);

/// One stretch of a spline water's surface: a row of nodes on springs, the meshes that follow them, and the triggers
/// that tell which of them bodies touch. It builds all that anew when the game first runs it.
///
/// Everything is in the body's local space, so the body's pose reaches it through the hierarchy alone.
class SplineWater2DSurface final : public Component {
    DESCRIBED(SplineWater2DSurface);

public:
    // What a build leaves is kept with the scene, although the running game builds anew at its first update.

    Ref<BezierSpline> spline;  ///< The body's.
    Ref<SplineWater2D> water;
    std::vector<Vector3> surfacePoints;  ///< The samples, but for the last.
    int indexBegin = 0;                  ///< Control points.
    int indexEnd = 0;
    int edgecount = 0;
    int nodecount = 0;  ///< Samples; on a closed spline the last repeats the first.

    /// By simulated node: its place along the surface in 0..1, the height above the bottom of its column, its speed in
    /// units a step, and the change of that speed in the last step.
    std::vector<float> x;
    std::vector<float> y;
    std::vector<float> velocities;
    std::vector<float> accelerations;

    void SetParent(SplineWater2D& parentWater, int begin, int end);
    void ValidateIndices();
    void SetTestPanel(Ref<Water2DTestPanel> panel) { testPanel = panel; }

    /// Builds, while the surface is active.
    void CreateMeshes();
    /// Samples the nodes anew and builds the meshes, the line and the triggers from them.
    void CreateWaterMesh();
    // Replace one band of a built surface, where the body's look asks for it.
    void CreateSubtractiveMesh();
    void CreateMaskMesh();
    void UpdateMeshes();
    /// Takes over the body's present sorting without a rebuild.
    void ApplyOrderToMeshes() const;
    void ApplyOrderToTexturedMesh() const;
    void ApplyOrderToMask() const;
    void ApplyOrderToNegativeMask() const;
    /// Shows or hides the line along the waves, as the body asks.
    void RefreshLine();
    /// Finds the line, or makes it.
    void CreateLineRendererIfNeeded();
    void DisableLineRenderer();
    void ClearAll();

    Ref<Mesh> GetMesh() const { return mesh; }
    /// Samples; on a closed spline the last repeats the first, and is not simulated.
    int GetPointCount() const { return CountOf(normals); }
    int GetIndexCount() const { return CountOf(y); }
    /// How often the texture repeats over a surface of that length.
    Vector2 GetScaleAfterStretch(const MaterialTextureInfo& info, float totalLen) const;

    // These add to the speed of nodes, in the running game.
    void SimulateWaveAtIndex(int pos, float force);
    /// The force is shared between `size` nodes.
    void SimulateWaveAreaAtIndex(int pos, float force, int size);
    void SimulateWaveAtRandomPos(float force) { SimulateWaveAtIndex(RandomNode(), force); }
    /// The force is divided by `size` before it is shared.
    void SimulateWaveAtRandomPosArea(float force, int size);
    void SimulateWaveAtIndex(const WaveKick& kick) { SimulateWaveAtIndex(kick.pos, kick.force); }
    void SimulateWaveAreaAtIndex(const WaveKick& kick) { SimulateWaveAreaAtIndex(kick.pos, kick.force, kick.size); }
    void SimulateWaveAtRandomPosArea(const WaveKick& kick) { SimulateWaveAtRandomPosArea(kick.force, kick.size); }

    // For the triggers. `id` is the first node of the one that reports.
    void AddInnerColliderTouch(int id, Platform::Collider& other);
    void RemoveInnerColliderTouch(int id, Platform::Collider& other);

private:
    enum class Crossing { In, Out };

    void EachFrame() override;
    void EachPhysicsStep() override;

    // spline_water_2d_surface.cpp
    bool PlaceNodes(const EvenSamples& samples);
    void CreateTexturedMesh(const EvenSamples& samples);
    MeshRenderer& CreateStrip(const std::string& name, Ref<Material> material);
    void ApplyOrder(const std::string& part, int order) const;
    void MoveVertices();

    // spline_water_2d_surface_waves.cpp
    void Simulate();
    void SpreadWaves(int first, int last);
    void SpreadWavesRound(int first, int last);
    void RestrictEdges();
    void Splash(const WaterTouches::Touch& touch, Crossing crossing);
    void RecordSplash(float rawForce, Crossing crossing) const;
    void ApplyBuoyancy(Platform::Collider& collider, int node) const;
    int RandomNode() const { return Random::Range(0, GetIndexCount() - 1); }

    // spline_water_2d_surface_triggers.cpp
    void CreateInnerColliders();
    SceneObject& CreateGroup(SceneObject& triggers, int id);
    void CreateTrigger(SceneObject& parent, Vector3 parentPlace, int first);
    void CreateExtraCollidersForComposite();
    void Report(std::vector<int>& nodes, int id) const;
    void HandleCollidersEnteringList();
    void HandleCollidersExitingList();

    BezierSpline& Spline() const { return water->Owner().Require<BezierSpline>(); }
    const Water2DMaterial::WaterRenderSettings& Look() const { return *water->currRender; }
    int EdgeCount() const { return GetPointCount() - 1; }
    /// Whether the surface runs round the whole of a closed spline.
    bool IsWholeRing() const { return Spline().Loop() && indexBegin == 0 && indexEnd == Spline().PointCount(); }
    Vector3 RestTop(int node) const { return baseVertices[node]; }
    Vector3 Bottom(int node) const { return baseVertices[GetPointCount() + node]; }

    bool isBuilt = false;
    bool isClosed = false;
    bool isCurved = false;
    std::vector<Vector2> normals;  ///< Each node's way up.
    /// The top row, then the bottom one: at rest, as the waves have it, and as the band above them has it.
    std::vector<Vector3> baseVertices;
    std::vector<Vector3> meshVertices;
    std::vector<Vector3> subtractiveMaskVertices;
    std::vector<int> triangles;  ///< Of every strip.
    std::vector<Ref<SplineWaterInternalColliderGroup>> internalColliderGroups;
    std::vector<Ref<SplineWaterInternalCollider>> internalColliders;
    std::vector<float> spreadLeft;
    std::vector<float> spreadRight;

    Ref<Mesh> mesh;
    Ref<Mesh> maskMesh;
    Ref<Mesh> subtrativeMaskMesh;
    Ref<LineRenderer> lineRenderer;
    Ref<Water2DTestPanel> testPanel;

    WaterTouches touchingCollidersOther;
    WaterTouches touchingCollidersOther_enter;  ///< Both gathered since the last frame.
    WaterTouches touchingCollidersOther_exit;
};

}  // namespace Zephrin2d
