/*
 * Builds the textured strips that follow the spline's edge. LayOutRun divides a run into pieces
 * one texture wide, a sampler turns each piece into positions and normals, CreateStrip gives those
 * their thickness, and CreateStripObject makes the mesh object. Two routes share these steps: one
 * works segment by segment and can mitre the joins, the other takes longer runs of one terrain
 * type and makes the corners at the end. Lengths are measured along the whole spline, so a piece
 * can be compared directly with step lengths.
 */
#include "platform/render/mesh_renderer.h"
#include "terrain/generation/terrain/terrain_2d_creator.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {
namespace {

constexpr float shortestPiece = 0.01f;
/// How far past a place to look for the step that leaves it.
constexpr float lookAhead = 1e-4f;

}  // namespace

// Textures are laid end to end until they reach the run's end, then all are squeezed by the same
// factor to fit. A run of 10 with textures 3 wide takes four, covering 12, and each shrinks to
// 2.5. Only the width changes; the height stays as it was.
std::vector<Terrain2DCreator::Piece> Terrain2DCreator::LayOutRun(const Terrain2DMaterial& material,
                                                                 const SplineSegmentInfo& run, TerrainType type) {
    TerrainTextureList list = material.GetMaterialList(type);
    // Unusable textures go first, so that the index picked below counts only those that can be
    // drawn.
    std::erase_if(list.materialInfos, std::not_fn(&MaterialTextureInfo::IsUsable));
    if (list.IsEmpty()) return {};
    RestartOrderedIndicesIfNeeded(run, type, list);

    std::vector<Piece> pieces;
    float covered = 0;
    while (covered < run.GetLength()) {
        const MaterialTextureInfo& texture = list.materialInfos[GetTextureIndex(list, type, run.segmentIndex)];
        // The minimum width keeps a sprite of no width, or a scale of zero, from stalling the
        // loop.
        const Vector2 size = Max(texture.GetSpriteRotatedSizeByTerrainType(type) * material.scale, {shortestPiece, 0});
        // Far along a very long run a small width is lost to rounding: 262144 + 0.01 is still
        // 262144 as a float. Without this exit the loop would never end.
        if (covered + size.x == covered) break;
        covered += size.x;
        pieces.push_back({texture, type, size});
    }

    float start = run.lengthBegin;
    for (Piece& piece : pieces) {
        piece.size.x *= run.GetLength() / covered;
        piece.lenBegin = std::exchange(start, start + piece.size.x);
        piece.isFirst = &piece == &pieces.front();
        piece.isLast = &piece == &pieces.back();
    }
    // The last width is taken from the run's end, so rounding in the sums above leaves no gap or
    // overlap there.
    if (!pieces.empty()) pieces.back().size.x = run.lengthEnd - pieces.back().lenBegin;
    // A run of 0.005 yields one piece that starts 0.005 before the end, so it is dropped and the
    // run stays bare.
    std::erase_if(pieces, [&](const Piece& piece) { return run.lengthEnd - piece.lenBegin < shortestPiece; });
    return pieces;
}

void Terrain2DCreator::CreateTerrain_BySplineSegments(const Holder& holder, int begin, int end) {
    for (int index = begin; index <= end; ++index) CreateSegment(holder, index);
}

void Terrain2DCreator::CreateSegment(const Holder& holder, int index) {
    const Terrain2DMaterial& material = *holder.GetTerrainMaterial();
    const Segment segment = DescribeSegment(material, index);
    if (material.IsMaterialTextureInfoEmpty(segment.type)) return;
    for (const Piece& piece : LayOutRun(material, segment.run, segment.type)) {
        CreateSpriteForSegmentMesh_BySplineSegments(holder, segment, piece);
    }

    CreateTerrainCornerBySegment(holder, index, index);
    // A segment that builds nothing leaves its corner to the next.
    const int previous = spline->GetPreviousSegmentIndex(index);
    // A neighbour index equal to the segment's own means there is no neighbour on that side, and
    // so no corner to take over.
    if (previous != index && material.IsMaterialTextureInfoEmpty(segment.previousType)) {
        CreateTerrainCornerBySegment(holder, previous, index);
    }
}

Terrain2DCreator::Segment Terrain2DCreator::DescribeSegment(const Terrain2DMaterial& material, int index) const {
    const TerrainType type = terrain->GetCurrentTerrainTypeForSegment(index);
    const auto typeOfNeighbour = [&](int other) {
        return other == index ? TerrainType::NONE : terrain->GetCurrentTerrainTypeForSegment(other);
    };
    // Decides whether normals are smoothed across a join. The neighbour must have a texture, and
    // with splitPaths on it must also be of the same type, so a ceiling beside a right wall then
    // keeps a hard edge.
    const auto flowsInto = [&](TerrainType other) {
        return !material.IsMaterialTextureInfoEmpty(other) && (other == type || !material.splitPaths);
    };
    const TerrainType previous = typeOfNeighbour(spline->GetPreviousSegmentIndex(index));
    const TerrainType next = typeOfNeighbour(spline->GetNextSegmentIndex(index));
    return {arch->segmentsInfoBySplinePoints.at(index), previous, type, next, flowsInto(previous), flowsInto(next)};
}

// Samples the piece's two ends and each step strictly between them. With steps at lengths 0, 1, 2
// and 3, a first piece from 0 to 2.5 is sampled at 0, 1, 2 and 2.5, which lie at 0, 0.4, 0.8 and 1
// of its width.
void Terrain2DCreator::CreateSpriteForSegmentMesh_BySplineSegments(const Holder& holder, const Segment& segment,
                                                                   const Piece& piece) {
    const SplineSegmentInfo& run = segment.run;
    const std::vector<float>& lengths = spline->GetAllStepLenghts();
    std::vector<StripSample> samples;
    const auto sample = [&](float length, int stepIndex) {
        samples.push_back({spline->GetPositionFromLengthTotal(length),
                           GetInterpolatedNormal_ForSplineSegment(segment, length, stepIndex), length,
                           (length - piece.lenBegin) / piece.size.x});
    };
    const int firstStep = piece.isFirst ? run.begin : spline->GetStepPointIndexFromLengthTotal(piece.lenBegin);
    // An index of -1 marks a place between steps, whose normal is looked up by length instead.
    sample(piece.lenBegin, piece.isFirst ? run.begin : -1);
    for (int step = firstStep + 1; step < run.end && lengths.at(step) < piece.LenEnd(); ++step)
        sample(lengths[step], step);
    // A step's raw normal belongs to the stretch that leaves it, so the one at run.end is already
    // the next segment's. A hard end therefore uses the step before; a smooth end uses the shared
    // normal at run.end.
    sample(piece.LenEnd(), !piece.isLast ? -1 : segment.endIsSmooth ? run.end : run.end - 1);

    const Terrain2DMaterial& material = *holder.GetTerrainMaterial();
    Strip strip = CreateStrip(material, piece, samples);
    // With splitPaths on, strips of different types are left unjoined. Otherwise each end that
    // meets another type is cut to fit it.
    if (!material.splitPaths) {
        if (piece.isFirst && segment.type != segment.previousType) MitreJoin(strip, Strip::End::First, run.begin);
        if (piece.isLast && segment.type != segment.nextType) MitreJoin(strip, Strip::End::Last, run.end);
    }
    const std::string name = fmt::format("{} {}", NameOf(piece.type), firstStep);
    terrain->AddToCreatedObjects(run.segmentIndex, CreateStripObject(holder, piece, strip, name));
}

// Fades from the normal wanted at the segment's beginning to the one wanted at its end. With a
// smooth beginning and a hard end, a quarter of the way along gives three parts smooth to one part
// raw.
Vector2 Terrain2DCreator::GetInterpolatedNormal_ForSplineSegment(const Segment& segment, float length,
                                                                 int stepIndex) const {
    const bool isAtStep = stepIndex >= 0;
    const Vector2 raw = isAtStep ? spline->GetAllStepNormals().at(stepIndex) : spline->GetNormalFromLengthTotal(length);
    const Vector2 smooth = isAtStep ? spline->GetAllStepNormalsSmooth().at(stepIndex)
                                    : spline->GetNormalSmoothFromLengthTotal_Interpolated(length);
    return Lerp(segment.beginIsSmooth ? smooth : raw, segment.endIsSmooth ? smooth : raw,
                Maths::InverseLerp(segment.run.lengthBegin, segment.run.lengthEnd, length));
}

void Terrain2DCreator::MitreJoin(Strip& strip, Strip::End end, int stepIndex) const {
    // The two ends of an open spline meet nothing. On a loop the same step indices are a real join
    // and do get mitred.
    const bool isEndOfLine = !spline->Loop() && (stepIndex == 0 || stepIndex == spline->GetAllStepPointsCount() - 1);
    if (isEndOfLine) return;
    // The sign of the angle means the opposite bend when the terrain opens to the right, so both
    // are compared.
    const bool isConvex = arch->IsOpenToTheLeft() == (spline->GetStepPointAngle(stepIndex) > 0);
    strip.Mitre(end, isConvex ? Strip::Row::Inner : Strip::Row::Outer);
}

void Terrain2DCreator::CreateTerrain_BySubdivisionPoint(const Holder& holder) {
    const Terrain2DMaterial& material = *holder.GetTerrainMaterial();
    for (const SplineSegmentInfo& run : GetSegmentsToRebuild(0, 0)) {
        for (const Piece& piece : LayOutRun(material, run, material.GetCurrentTerrainType(run.terrType))) {
            const std::string name = fmt::format("{} {}SpriteForSegment", NameOf(piece.type),
                                                 spline->GetStepPointIndexFromLengthTotal(piece.lenBegin));
            CreateStripObject(holder, piece, CreateStrip(material, piece, SamplePieceOfRun(material, run, piece)),
                              name);
        }
    }
    CreateTerrainCorners(holder);
}

std::vector<StripSample> Terrain2DCreator::SamplePieceOfRun(const Terrain2DMaterial& material,
                                                            const SplineSegmentInfo& run, const Piece& piece) const {
    const Terrain2DArchitecture::Runs& runs = arch->segmentsInfoByTerrainType;
    const std::vector<float>& lengths = spline->GetAllStepLenghts();
    const std::vector<Vector2>& normals = spline->GetAllStepNormals();
    // A loop that is a single run has no join between types, so it is smoothed even with
    // splitPaths on.
    const bool isSharp = material.splitPaths && !(spline->Loop() && runs.size() == 1);
    // True when the last run flows into the first with the same terrain type, so that the seam at
    // length 0 needs one normal for both sides.
    const bool endIsLoop = spline->Loop() && material.GetCurrentTerrainType(runs.front().terrType) ==
                                                 material.GetCurrentTerrainType(runs.back().terrType);

    std::vector<StripSample> samples;
    const auto sample = [&](float length, Vector2 sharpNormal) {
        const Vector2 normal = isSharp ? sharpNormal : spline->GetNormalSmoothFromLengthTotal_Interpolated(length);
        samples.push_back(
            {spline->GetPositionFromLengthTotal(length), normal, length, (length - piece.lenBegin) / piece.size.x});
    };
    // Two pieces that meet must agree on the normal there, or a wedge opens between them.
    const auto normalLeaving = [&](float length) {
        if (endIsLoop && (length == 0 || length == spline->Length())) return spline->GetAllStepNormalsSmooth().front();
        return normals[spline->GetStepPointIndexFromLengthTotal(length + lookAhead)];
    };

    sample(piece.lenBegin, normalLeaving(piece.lenBegin));
    // Looking slightly ahead keeps a piece that starts on a step from resolving to the step
    // before, which would sample the same place twice.
    const int firstStep = spline->GetStepPointIndexFromLengthTotal(piece.lenBegin + lookAhead);
    for (int step = firstStep + 1; step < run.end && lengths.at(step) < piece.LenEnd(); ++step) {
        sample(lengths[step], normals[step]);
    }
    // The run's own end is used for the last piece because the test below compares lengths
    // exactly, and a summed length could miss by a rounding error.
    const float end = piece.isLast ? run.lengthEnd : piece.LenEnd();
    const bool continues = !piece.isLast || (endIsLoop && end == spline->Length());
    // Where another piece follows, both take the normal that leaves the join. At a true end the
    // run's last step supplies it, so the strip does not lean towards the next run.
    sample(end, continues ? normalLeaving(end) : normals.at(run.end - 1));
    return samples;
}

// Turns the sprite to suit the side of the terrain it lies on. Mirroring and quarter turns give
// different results in a different order, so the nesting of these calls matters.
RotationMode Terrain2DCreator::RotationAlongSpline(const Piece& piece, bool isClimbing, bool mirrorsWalls) const {
    const bool runsBackwards = !arch->IsOpenToTheLeft();
    RotationMode mode = runsBackwards ? MirrorHorizontal(piece.texture.rotation) : piece.texture.rotation;
    if (piece.type == TerrainType::CEILING) return Rotate180(mode);
    if (!IsWall(piece.type)) return mode;
    // Unmirrored walls turn by their type: running forwards, a right wall turns left and the other
    // wall right, and running backwards swaps them. Mirrored walls turn by whether the piece
    // climbs.
    if (!mirrorsWalls)
        return runsBackwards == (piece.type == TerrainType::RIGHT_WALL) ? RotateRight(mode) : RotateLeft(mode);

    mode = isClimbing ? RotateRight(MirrorHorizontal(mode)) : RotateLeft(mode);
    return runsBackwards ? MirrorHorizontal(Rotate180(mode)) : mode;
}

// Needs at least one sample; both samplers supply two or more.
Strip Terrain2DCreator::CreateStrip(const Terrain2DMaterial& material, const Piece& piece,
                                    std::span<const StripSample> samples) const {
    const bool isClimbing = samples.front().position.y < samples.back().position.y;
    Strip strip(samples, *piece.texture.sprite, RotationAlongSpline(piece, isClimbing, material.mirrorWallSprites));
    for (int i = 0; i < CountOf(samples); ++i) {
        const Vector2 outwards = arch->IsOpenToTheLeft() ? samples[i].normal : -samples[i].normal;
        // The width is read at each sample, so a strip can taper along its length. A height of 2
        // where the terrain width is 1.5 gives a thickness of 3, or 1.5 to each side of the
        // middle.
        const float thickness = piece.size.y * terrain->GetTerrainWidthAtLen(samples[i].length);
        strip.Spread(i, outwards * material.GetOffsetByType(piece.type), outwards * (thickness / 2));
    }
    return strip;
}

SceneObject& Terrain2DCreator::CreateStripObject(const Holder& holder, const Piece& piece, const Strip& strip,
                                                 const std::string& name) {
    MeshRenderer& renderer = CreateMeshObject(name, CreateMaterialObjectParent(*holder.GetTerrainMaterial()));
    strip.WriteTo(*renderer.GetMesh(), !arch->IsOpenToTheLeft());
    Dress(renderer, holder, piece.texture.sprite->texture, holder.GetColors(piece.type),
          holder.GetCurrentSortingOptions().PlaceOf(piece.type));
    return renderer.Owner();
}

}  // namespace Zephrin2d
