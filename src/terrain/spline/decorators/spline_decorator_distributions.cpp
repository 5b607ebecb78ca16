// Each distribution only chooses lengths along the spline. The order of its draws from the randomizer decides which
// decoration and which numbers every placement gets, so changing that order changes every decorated level.

#include "terrain/spline/decorators/spline_decorator.h"
#include "terrain/spline/utils/extension_methods.h"

namespace Zephrin2d {
namespace {

using Distribution = DecorationGroupData::DistributionType;
using Coverage = DecorationGroupData::EvenlyDistributionType;

constexpr float slack = 1e-5f;  ///< Lets a placement fall on the very end of a span.
constexpr float nudge = 1e-4f;  ///< Keeps one that does inside its own run.

// Returns a correction to add, not the corrected length: 0 for a length inside the span. The begin
// is tested first, so in a span of no length the correction points forward.
float NudgeInto(float length, float begin, float end) {
    using ExtensionMethods::DiffLessThan00001;
    return DiffLessThan00001(length, begin) ? nudge : DiffLessThan00001(length, end) ? -nudge : 0;
}

// Looks up without inserting, so a missing index stays missing. A stored 0 is an override like any
// other number.
int SeedOr(const std::map<int, int>& seeds, int index, int fallback) {
    const auto found = seeds.find(index);
    return found == seeds.end() ? fallback : found->second;
}

// Callers walk the indices from first up to but not including end and multiply them by step, which
// is a share of whatever they spread over: the spline, the usable length or one span.
EvenSpread SpreadOf(const DecorationGroupData& data) {
    return {data.distributionType, data.evenlyDistributionSettings.distributedAmount};
}

}  // namespace

// Both kinds of pass start here, and the randomizer must not be null because it is used at once.
// It has to be in place before Data() is called, since the current group is reached through it.
// Clearing the node and the counts keeps the previous group's parent object and amounts out of
// this pass.
void SplineDecorator::Begin(std::unique_ptr<IDecorationGroupRandomizer> randomizer, int segmentIndex) {
    currentRandomizer = std::move(randomizer);
    currentRandomizer->Restart();
    currentSegment = segmentIndex;
    currentNode = nullptr;
    createdDecorationsPerType = {};
    ResetIndicesRenderOder();

    // Only the kinds that use them put their settings right.
    DecorationGroupData& data = Data();
    if (data.distributionType == Distribution::DISTANCE) data.distanceDistributionSettings.Validate();
    if (data.distributionType == Distribution::RANDOM) {
        // FillRandomly divides by the density and DecorateBySegment_Random compares against it, so
        // it is put right before either runs. Data() is a reference, so the corrected value stays
        // in the group's settings.
        data.randomDistributionSettings.density = Placement::ValidDensity(data.randomDistributionSettings.density);
    }
}

// Groups without a seed of their own share the common one. With seed 5 and a stored seed 9 for
// index 2, holder 2 starts from 9 and the others from 5.
std::unique_ptr<IDecorationGroupRandomizer> SplineDecorator::GetRandomizerByGroup(Holder& holder) const {
    const int index = GetGroupHolderIndex(holder);
    if (index < 0) return nullptr;
    return std::make_unique<DecorationGroupRandomizerByTerrainType>(holder, SeedOr(seedsByGroupIndex, index, seed));
}

std::unique_ptr<IDecorationGroupRandomizer> SplineDecorator::GetRandomizerByGroupIndex(int groupIndex) const {
    if (!decorationMaterial || decorationMaterial->groupHolders.empty()) {
        Log::Error("The group to rebuild is not in the DecorationMaterial");
        return nullptr;
    }
    // An index kept from before the material lost holders can lie past the end, so it is checked
    // before it is used as a subscript.
    if (groupIndex < 0 || groupIndex >= CountOf(decorationMaterial->groupHolders)) {
        Log::Error("The group to rebuild is not in the DecorationMaterial anymore. Something went wrong with data");
        return nullptr;
    }
    return std::make_unique<DecorationGroupRandomizerByTerrainType>(decorationMaterial->groupHolders[groupIndex],
                                                                    SeedOr(seedsByGroupIndex, groupIndex, seed));
}

std::unique_ptr<IDecorationGroupRandomizer> SplineDecorator::GetRandomizerBySplineSegment(int segmentIndex,
                                                                                          Holder& holder) const {
    // Neighbouring segments get different numbers from one seed: seed 7 gives segment 3 the seed
    // 10. The sum is made in unsigned arithmetic because signed overflow would be undefined; a
    // very large seed wraps round to a negative one instead.
    const auto followingSeed = static_cast<int>(static_cast<unsigned>(seed) + static_cast<unsigned>(segmentIndex));
    return std::make_unique<DecorationGroupRandomizerBySegmentIndex>(
        holder, SeedOr(seedsBySplineSegment, segmentIndex, followingSeed));
}

// One pass of a group over the whole spline, marked by segment -1. The distribution is read after
// Begin, which selects the group and validates its settings. Kinds other than contiguous, random
// and distance are spread evenly.
void SplineDecorator::DecorateGroup(Holder& holder) {
    Begin(GetRandomizerByGroup(holder), -1);
    const DecorationGroupData& data = Data();
    if (data.distributionType == Distribution::CONTIGUOUS) {
        DecorateEachRun(&SplineDecorator::FillContiguously, data.continuousDistributionSettings.emptyDistanceToEdges);
    } else if (data.distributionType == Distribution::RANDOM) {
        DecorateEachRun(&SplineDecorator::FillRandomly, data.randomDistributionSettings.emptyDistanceToEdges);
    } else if (data.distributionType == Distribution::DISTANCE) {
        switch (data.distanceDistributionSettings.distributionType) {
            case Coverage::ALL_SPLINE: return DecorateDistance_AllSpline();
            case Coverage::ON_EACH_SEGMENT: return DecorateDistance_OnEachSegment();
            default: return DecorateDistance_OnlySegmentsWithDecorations();
        }
    } else {
        switch (data.evenlyDistributionSettings.distributionType) {
            case Coverage::ALL_SPLINE: return DecorateEvenly_AllSpline();
            case Coverage::ON_EACH_SEGMENT: return DecorateEvenly_OnEachSegment();
            default: return DecorateEvenly_OnlySegmentsWithDecorations();
        }
    }
}

// The counterpart of DecorateGroup for one segment. The index is used unchecked, so it must lie
// within the segments by spline points.
void SplineDecorator::RebuildSplineSegment_SingleGroup(int segmentIndex, Holder& holder) {
    Begin(GetRandomizerBySplineSegment(segmentIndex, holder), segmentIndex);
    const Run& run = arch->segmentsInfoBySplinePoints[segmentIndex];
    // Set before the checks below, because a limit per segment type looks up its count and its
    // maximum by this type.
    currentRandomizer->terrainType = TypeOf(run);
    // A negative common seed leaves the segment bare for this group.
    if (!IsDecorated(run) || IsAmountLimitReach() || currentRandomizer->CommonSeed() < 0) return;

    const DecorationGroupData& data = Data();
    switch (data.distributionType) {
        case Distribution::DISTANCE: return DecorateBySegment_Distance_OnEachSegment(run);
        case Distribution::CONTIGUOUS:
            return FillContiguously(SpanWithinSameType(run, data.continuousDistributionSettings.emptyDistanceToEdges));
        case Distribution::RANDOM:
            return DecorateBySegment_Random(
                SpanWithinSameType(run, data.randomDistributionSettings.emptyDistanceToEdges));
        default: return DecorateBySegment_Evenly_OnEachSegment(run);
    }
}

// The type is the one the current group's data maps the run to, so the same run can count as
// decorated for one group and not for another.
bool SplineDecorator::IsDecorated(const Run& run) const {
    return TypeOf(run) != TerrainType::NONE && !CurrentHolder().group->IsEmpty(TypeOf(run));
}

/// A closed spline of one type has no edges to keep clear of.
float SplineDecorator::ByLoopRule(float emptyDistanceToEdges) const {
    // The runs are counted as the arch divides the spline. A closed spline with two runs keeps the
    // full distance, since its type changes somewhere.
    return spline->Loop() && arch->segmentsInfoByTerrainType.size() == 1 ? 0 : emptyDistanceToEdges;
}

/// The part of a segment that keeps its distance from where the type changes, which may be segments away.
SplineDecorator::Span SplineDecorator::SpanWithinSameType(const Run& run, float emptyDistanceToEdges) const {
    const std::vector<Run>& segments = arch->segmentsInfoBySplinePoints;
    // The index counts within the segments by spline points, so the run has to come from that list
    // and not from the runs by terrain type. The two walks below stop at the ends of the list and
    // do not cross the seam of a closed spline.
    int first = run.segmentIndex;
    int last = run.segmentIndex;
    while (first > 0 && TypeOf(segments[first - 1]) == TypeOf(run)) --first;
    while (last + 1 < CountOf(segments) && TypeOf(segments[last + 1]) == TypeOf(run)) ++last;

    // Only a closed spline whose segments share one type for this group lacks an edge; otherwise
    // the ends of the walk are treated as edges.
    const bool hasNoEdges = spline->Loop() && first == 0 && last + 1 == CountOf(segments);
    // What is left of the distance once the stretch to the type change is taken off: with a
    // distance of 3 and the change 2 away, the margin is 1; with the change 5 away, it is 0. The
    // upper bound exceeds the segment's length by 1, so a segment wholly within the distance gets
    // a span whose end lies before its begin, and the callers place nothing there.
    const auto margin = [&](float distanceToEdge) {
        return hasNoEdges ? 0 : Maths::Clamp(emptyDistanceToEdges - distanceToEdge, 0.f, run.GetLength() + 1);
    };
    return {run.lengthBegin + margin(run.lengthBegin - segments[first].lengthBegin),
            run.lengthEnd - margin(segments[last].lengthEnd - run.lengthEnd)};
}

// Limits that are not per type share the slot of NONE. The result is a reference, so callers count
// up or reset through it, and terrainType must already be that of the run in hand.
int& SplineDecorator::CreatedAmount() {
    const bool byType =
        Data().amountLimitData.amountLimitType == DecorationGroupData::AmountLimitType::PER_SEGMENT_TYPE;
    return createdDecorationsPerType[byType ? currentRandomizer->terrainType : TerrainType::NONE];
}

// The count and the maximum are picked by the same test, so they refer to the same thing. A limit
// of 0 is reached before the first placement.
bool SplineDecorator::IsAmountLimitReach() {
    const DecorationGroupData::AmountLimitData& limits = Data().amountLimitData;
    const bool byType = limits.amountLimitType == DecorationGroupData::AmountLimitType::PER_SEGMENT_TYPE;
    return CreatedAmount() >= (byType ? limits.GetLimit(currentRandomizer->terrainType) : limits.GetLimit());
}

// Takes a length and hands on a share of the spline. On a spline 20 long with a span from 5 to 15,
// a placement at 15 goes to 14.9999 / 20, just inside the span.
void SplineDecorator::PlaceNudged(float length, Span span) {
    PlaceDecoAtLen01((length + NudgeInto(length, span.begin, span.end)) / spline->Length());
}

// Evenly.

void SplineDecorator::DecorateEvenly_AllSpline() {
    // The positions are shares of the whole spline, whatever lies there. The type is looked up at
    // each position before placing, so that the choice of decoration follows the ground under it.
    const EvenSpread spread = SpreadOf(Data());
    for (int i = spread.first; i < std::min(spread.end, Data().amountLimitData.GetLimit()); ++i) {
        const float at = spread.step * static_cast<float>(i);
        currentRandomizer->terrainType = Data().GetCurrentSegmentType(arch->GetTerrainTypeFromSplineLength01(at));
        PlaceDecoAtLen01(at);
    }
}

/// As if the decorated runs were laid end to end.
void SplineDecorator::DecorateEvenly_OnlySegmentsWithDecorations() {
    // Both edges come off each decorated run before the lengths are added up. Runs of 10 and 6
    // with an edge of 1 leave 8 + 4 = 12 to spread over.
    const float edge = ByLoopRule(Data().evenlyDistributionSettings.emptyDistanceToEdges);
    float usable = 0;
    for (const Run& run : arch->segmentsInfoByTerrainType) {
        if (IsDecorated(run)) usable += std::max(run.GetLength() - 2 * edge, 0.f);
    }
    // With no room the gap would be 0 and the decorations would pile up on one spot.
    if (usable == 0) return;

    const EvenSpread spread = SpreadOf(Data());
    const float gap = spread.step * usable;
    float at = gap * static_cast<float>(spread.first);
    int index = spread.first;
    for (const Run& run : arch->segmentsInfoByTerrainType) {
        const Span span{run.lengthBegin + edge, run.lengthEnd - edge};
        // A run too short for its edges adds no room, so the cursor passes it as it passes an undecorated one;
        // moving on by both edges instead would push every later decoration past its even place.
        if (!IsDecorated(run) || span.end < span.begin) {
            at += run.GetLength();
            continue;
        }
        currentRandomizer->terrainType = TypeOf(run);
        // The cursor is a real length along the spline, with the edges stepped over outside the
        // loop. For runs 0 to 10 and 10 to 16, an edge of 1 and a gap of 3, it places at 1, 4 and
        // 7 and stops at 10; the two edges make that 12, then 15 follows. In usable length these
        // are 0, 3, 6, 9 and 12, evenly spaced.
        for (at += edge; at < span.end + slack && index < spread.end; at += gap, ++index) PlaceNudged(at, span);
        at += edge;
    }
}

void SplineDecorator::DecorateEvenly_OnEachSegment() {
    const float edge = ByLoopRule(Data().evenlyDistributionSettings.emptyDistanceToEdges);
    for (const Run& run : arch->segmentsInfoByTerrainType) {
        const Span span{run.lengthBegin + edge, run.lengthEnd - edge};
        // A run of no type counts as the group's own emptiness says; it takes its turn of the streams, unplaced.
        if (CurrentHolder().group->IsEmpty(TypeOf(run)) || span.end <= span.begin) continue;
        currentRandomizer->terrainType = TypeOf(run);
        // The render order starts afresh on each run that is spread over.
        ResetIndicesRenderOder();
        SpreadEvenly(span);
    }
}

// The edges are taken from the segment's own ends, even where the neighbour has the same type. A
// segment of length 4 with an edge of 3 has no room between them, so its whole spread gathers at
// the middle.
void SplineDecorator::DecorateBySegment_Evenly_OnEachSegment(const Run& run) {
    const float edge = Data().evenlyDistributionSettings.emptyDistanceToEdges;
    const float middle = run.lengthBegin + run.GetLength() / 2;
    SpreadEvenly(run.GetLength() > 2 * edge ? Span{run.lengthBegin + edge, run.lengthEnd - edge}
                                            : Span{middle, middle});
}

// The amount and its limit apply to each call, so a short run is dressed more densely than a long
// one. In a span from 10 to 20 with a step of 0.25, index 2 lands at 15.
void SplineDecorator::SpreadEvenly(Span span) {
    const EvenSpread spread = SpreadOf(Data());
    for (int i = spread.first; i < std::min(spread.end, Data().amountLimitData.GetLimit()); ++i) {
        const float at = span.begin + (span.end - span.begin) * spread.step * static_cast<float>(i);
        PlaceDecoAtLen01(at / spline->Length() + (i == 0 ? nudge : i == spread.end - 1 ? -nudge : 0));
    }
}

// By distance.

void SplineDecorator::DecorateDistance_AllSpline() {
    const auto& settings = Data().distanceDistributionSettings;
    const float edge = spline->Loop() ? 0 : settings.emptyDistanceToEdges;
    // A start inside the edge is moved out to it, and the coverage is then measured from the moved
    // start. On an open spline of length 20 with an edge of 2, a start of 5 and a coverage of 10,
    // placing runs from 5 to 15; without a coverage it runs to 18.
    float at = std::max(settings.startAt, edge);
    const float end =
        std::min(spline->Length() - edge, settings.coverage > 0 ? at + settings.coverage : Maths::infinity);
    for (int left = Data().amountLimitData.GetLimit(); left > 0 && at < end + slack; --left, at += settings.distance) {
        const float at01 = at / spline->Length();
        currentRandomizer->terrainType = Data().GetCurrentSegmentType(arch->GetTerrainTypeFromSplineLength01(at01));
        PlaceDecoAtLen01(at01);
    }
}

void SplineDecorator::DecorateDistance_OnlySegmentsWithDecorations() {
    const auto& settings = Data().distanceDistributionSettings;
    const std::vector<Run>& runs = arch->segmentsInfoByTerrainType;
    // Neighbours that have the same type for this group meet without a margin. At the spline's
    // first and last run there is no neighbour in the list to compare, so the margin applies there
    // only on a closed spline of more than one run.
    const auto marginTowards = [&](const Run& run, int neighbour) {
        const bool isInside = neighbour >= 0 && neighbour < CountOf(runs);
        const bool differs = isInside ? TypeOf(runs[neighbour]) != TypeOf(run) : spline->Loop() && runs.size() > 1;
        return differs ? settings.emptyDistanceToEdges : 0;
    };
    // Margins that overlap give an empty span, not an inverted one: a run from 0 to 3 with margins
    // of 2 becomes 2 to 2.
    const auto spanOf = [&](const Run& run) {
        const float begin = run.lengthBegin + marginTowards(run, run.segmentIndex - 1);
        return Span{begin, std::max(begin, run.lengthEnd - marginTowards(run, run.segmentIndex + 1))};
    };
    const auto hasRoom = [&](const Run& run) { return IsDecorated(run) && spanOf(run).end > spanOf(run).begin; };
    // The loop below accepts a placement at the very end of a span, so an empty span could still
    // receive one. Leaving here keeps the spline bare when no decorated run has room.
    if (std::ranges::none_of(runs, hasRoom)) return;

    // The start only moves the end of the coverage; placing begins at 0 whatever it is.
    const bool startsAtSeam = spline->Loop() && IsDecorated(runs.front());
    const float start = startsAtSeam ? 0 : std::max(settings.startAt, settings.emptyDistanceToEdges);
    const float coverageEnd = (settings.coverage == 0 ? spline->Length() : start + settings.coverage) + slack;
    float at = 0;
    int left = Data().amountLimitData.GetLimit();
    // The cursor is carried from run to run, so the spacing continues across gaps. With no margins
    // and a distance of 4, a run from 0 to 10 gets 0, 4 and 8 and leaves the cursor at 12; an
    // undecorated run of 5 moves it to 17, which is 2 into the run that begins at 15.
    for (const Run& run : runs) {
        if (!IsDecorated(run)) {
            at += run.GetLength();
            continue;
        }
        currentRandomizer->terrainType = TypeOf(run);
        const Span span = spanOf(run);
        at += span.begin - run.lengthBegin;
        for (; left > 0 && at < coverageEnd && at < span.end + slack; --left, at += settings.distance) {
            PlaceDecoAtLen01(at / spline->Length() + NudgeInto(at, span.begin, span.end));
        }
        at += marginTowards(run, run.segmentIndex + 1);
    }
}

void SplineDecorator::DecorateDistance_OnEachSegment() {
    const auto& settings = Data().distanceDistributionSettings;
    const float edge = ByLoopRule(settings.emptyDistanceToEdges);
    // Declared outside the loop, so the runs share one limit and the earlier ones use it up first.
    // The spacing, by contrast, begins again at the start of each run.
    int left = Data().amountLimitData.GetLimit();
    for (const Run& run : arch->segmentsInfoByTerrainType) {
        if (!IsDecorated(run)) continue;
        currentRandomizer->terrainType = TypeOf(run);
        const Span span{run.lengthBegin + edge, run.lengthEnd - edge};
        for (float at = span.begin; left > 0 && at < span.end + slack; --left, at += settings.distance) {
            PlaceNudged(at, span);
        }
    }
}

void SplineDecorator::DecorateBySegment_Distance_OnEachSegment(const Run& run) {
    const auto& settings = Data().distanceDistributionSettings;
    // The margin here depends on the distance to the next change of type, so a segment in the
    // middle of a long stretch of one type may have none.
    const Span span = SpanWithinSameType(run, settings.emptyDistanceToEdges);
    const float start = run.lengthBegin + settings.startAt;
    // Without a coverage the bound lies beyond the segment, except on the first, which it ends exactly.
    const float coverageEnd = settings.coverage > 0 ? start + settings.coverage : run.lengthBegin + run.lengthEnd;
    int left = Data().amountLimitData.GetLimit();
    // The coverage is counted from the requested start even when the margin pushes the first
    // placement further in. With a start of 0, a margin of 2, a coverage of 5 and a distance of 2,
    // placements fall at 2 and 4 past the segment's begin.
    for (float at = std::max(start, span.begin); left > 0 && at <= coverageEnd && at < span.end + slack; --left) {
        PlaceNudged(at, span);
        at += settings.distance;
    }
}

// One after another, with or without random gaps.

void SplineDecorator::DecorateEachRun(void (SplineDecorator::*decorate)(Span), float emptyDistanceToEdges) {
    // Shared frame of the contiguous and random fills: it sets the type, checks the limit and
    // hands the filler one run's span at a time. A run shorter than both edges gives an inverted
    // span, which the fillers' loops do not enter.
    const float edge = ByLoopRule(emptyDistanceToEdges);
    const bool limitIsPerRun =
        Data().amountLimitData.amountLimitType == DecorationGroupData::AmountLimitType::PER_SEGMENT;
    for (const Run& run : arch->segmentsInfoByTerrainType) {
        currentRandomizer->terrainType = TypeOf(run);
        if (!IsDecorated(run) || IsAmountLimitReach()) continue;
        ResetIndicesRenderOder();
        (this->*decorate)({run.lengthBegin + edge, run.lengthEnd - edge});
        // A full counter would make the check above skip the runs that follow, so it is emptied
        // here when the limit is per segment.
        if (limitIsPerRun && IsAmountLimitReach()) CreatedAmount() = 0;
    }
}

void SplineDecorator::FillContiguously(Span span) {
    constexpr float shortestStep = 0.1f;
    // The margin is divided by the scale below, so a scale of 0 has to leave first.
    if (ScaleX() == 0) return;
    // Turns the margin into length along the unscaled spline: a margin of 1 on an object scaled by
    // 2 takes up 0.5. The absolute value keeps a mirrored object from reversing it.
    const float margin = Data().continuousDistributionSettings.margin / std::abs(ScaleX());
    for (float at = span.begin; at < span.end && !IsAmountLimitReach();) {
        const SplineDecorationData data = GetNextDecorationDataAtSplineLength(at, span.end);
        // The first decoration that does not fit ends the run; no shorter one is tried in its
        // place.
        if (!data.decoration) return;
        ++CreatedAmount();
        PlaceDecorationData(data);
        currentRandomizer->NextDecorationIndex();
        // A negative margin may overlap decorations, but the cursor still advances, which lets the
        // loop end: a length of 2 with a margin of -3 moves on by 0.1.
        at += std::max(data.length + margin, shortestStep);
    }
}

/// Every second gap is 0, so the decorations come in overlapping pairs.
void SplineDecorator::FillRandomly(Span span) {
    // The group's node is there for every run it dresses, even one where nothing fits.
    if (!currentNode) currentNode = GetOrCreateGroupNode(CurrentHolder());
    if (ScaleX() == 0) return;
    float gap = 0;
    for (float at = span.begin; at < span.end && !IsAmountLimitReach();) {
        const SplineDecorationData data = GetNextDecorationDataAtSplineLength(at, span.end);
        if (!data.decoration) return;
        ++CreatedAmount();
        currentRandomizer->NextDecorationIndex();
        PlaceDecorationData(data);
        // The small addend keeps a draw of 0 from looking like the zero gap of a pair, which would
        // upset the alternation.
        gap = gap == 0 ? currentRandomizer->GetCurrentNeutralFloat01() + 1e-4f : 0;
        // Squaring favours short gaps, and a higher density shrinks them. For a length of 2, a gap
        // of 0.5 and a density of 1 the step is 3 * 2 * 0.25 = 1.5.
        at += 3 * data.length * gap * gap / Data().randomDistributionSettings.density;
    }
}

/// Here the density is the share of the span that the decorations' lengths may add up to.
void SplineDecorator::DecorateBySegment_Random(Span span) {
    const float room = (span.end - span.begin) * std::abs(ScaleX());
    // Written as a negation so that it also stops on a value that is not a number, besides an
    // inverted span or a scale of 0. The sum below divides by the room.
    if (!(room > 0)) return;
    // The share is tested before it grows, so the last decoration may go over the density. With a
    // density of 0.5 and decorations of 0.2 each, three are placed and the sum ends at 0.6.
    for (float filled = 0; filled <= Data().randomDistributionSettings.density && !IsAmountLimitReach();) {
        const SplineDecorationData data = GetNextDecorationDataRandomAtSegment(span);
        if (!data.decoration) return;
        ++CreatedAmount();
        PlaceDecorationData(data);
        currentRandomizer->NextDecorationIndex();
        filled += data.length / room;
    }
}

/// The next decoration, starting at `length`; or none if it would reach `end`.
SplineDecorationData SplineDecorator::GetNextDecorationDataAtSplineLength(float length, float end) {
    const Decoration* decoration = currentRandomizer->GetCurrentDecoration();
    if (!decoration || !decoration->IsValid()) return {};
    SplineDecorationData data = Sized(*decoration);
    // The number is asked for only if the decoration may be flipped, and before the test for room;
    // moving it changes how the sequence is consulted.
    data.flipX = decoration->randomFlipX && currentRandomizer->GetNextNeutralFloat01() > 0.5f;
    // Touching the end counts as reaching it: a decoration 3 long starting at 5 is refused when
    // the end is 8.
    if (!(length + data.length < end)) return {};
    // The decoration is located by its middle, so one 3 long starting at 5 is located at 6.5.
    Locate(data, (length + data.length / 2) / spline->Length());
    currentRandomizer->NextNeutralRandom();
    return data;
}

// One number decides both the place and the flip. In a span from 10 to 20 a share of 0.7 gives
// length 17 and, if the decoration may flip, a flipped one; a share of 0.5 or less leaves it
// unflipped.
SplineDecorationData SplineDecorator::GetNextDecorationDataRandomAtSegment(Span span) {
    const Decoration* decoration = currentRandomizer->GetCurrentDecoration();
    if (!decoration || !decoration->IsValid()) return {};
    SplineDecorationData data = Sized(*decoration);
    const float share = currentRandomizer->GetNextNeutralFloat01();
    data.flipX = decoration->randomFlipX && share > 0.5f;
    const float length = Maths::Lerp(span.begin, span.end, share);
    // A place at the very begin yields no decoration, and that ends the loop in
    // DecorateBySegment_Random.
    if (length <= span.begin) return {};
    Locate(data, length / spline->Length());
    currentRandomizer->NextNeutralRandom();
    return data;
}

}  // namespace Zephrin2d
