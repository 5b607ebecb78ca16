/*
 * Writes positions to a line renderer each time one of its two nodes runs, so the line follows
 * targets or list points that move. Neither node succeeds by itself: it keeps running, or fails
 * when a reference is empty.
 */
#include "ai/blackboard/target_lists.h"
#include "platform/render/line_renderer.h"

namespace Corvane::TaldorEngine::AI {

/// Keeps a line stretched between two targets.
class Line final : public Action {
    DESCRIBED(Line);

public:
    Ref<Platform::LineRenderer> lineRenderer;
    Ref<Blackboard> targetA, targetB;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!lineRenderer || !targetA || !targetB) return Failure;
        // Grows the line but does not shrink it: with 5 points, points 2 to 4 stay as they were.
        if (lineRenderer->PositionCount() < 2) lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(0, targetA->GetTarget());
        lineRenderer->SetPosition(1, targetB->GetTarget());
        return Running;
    }
};
DESCRIBE(Line, Action, FIELDS(lineRenderer, targetA, targetB));

/// Keeps a line running through a list of points.
class LineTarget final : public Action {
    DESCRIBED(LineTarget);

public:
    Ref<Platform::LineRenderer> lineRenderer;
    Ref<BlackboardData::TargetPoints> targetPoints;
    bool RunFirstFrame = false;  ///< Leaves the line as it is.

private:
    NodeState RunNodeLogic(Root&) override {
        if (!lineRenderer || !targetPoints) return Failure;
        if (RunFirstFrame) return Running;
        const int count = static_cast<int>(targetPoints->point.size());
        // Set again in each run and before the points are written, as the list may have grown or
        // shrunk; an empty list leaves no points.
        lineRenderer->SetPositionCount(count);
        for (int i = 0; i < count; ++i) lineRenderer->SetPosition(i, targetPoints->point[i]);
        return Running;
    }
};
DESCRIBE(LineTarget, Action, FIELDS(lineRenderer, targetPoints, RunFirstFrame));

}  // namespace Corvane::TaldorEngine::AI
