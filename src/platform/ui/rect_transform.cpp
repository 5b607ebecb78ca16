/*
 * Derives each rectangle from its parent's and runs the layout drivers over the tree. Setters end
 * in Refit(), which computes `rect` from the anchors, the pivot and `size`, and goes on to the
 * children if it changed. A change also marks the rectangle and those above it as stale.
 * UpdateLayout() later visits the stale ones, sizing children on the way down and arranging them
 * on the way up.
 */
#include "platform/ui/rect_transform.h"

#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"
#include "platform/text/text_layout.h"

namespace Platform {
namespace {

/// The lower and the upper anchor.
std::pair<Vector2, Vector2> AnchorsOf(RectTransform::Anchor preset) {
    using enum RectTransform::Anchor;
    switch (preset) {
        case Fill:
        case Auto:
        case Custom: return {{0, 0}, {1, 1}};
        case FillWidth: return {{0, 0.5f}, {1, 0.5f}};
        case FillHeight: return {{0.5f, 0}, {0.5f, 1}};
        case TopEdge: return {{0, 1}, {1, 1}};
        case BottomEdge: return {{0, 0}, {1, 0}};
        case LeftEdge: return {{0, 0}, {0, 1}};
        case RightEdge: return {{1, 0}, {1, 1}};
        default: {
            // Point presets must have the same values as their namesakes in Alignment for this
            // cast to hold.
            const Vector2 point = ToFractions(static_cast<Alignment>(preset));
            return {point, point};
        }
    }
}

void RunDrivers(const SceneObject& object, void (LayoutDriver::*step)()) {
    object.Send([step](Component& component) {
        if (auto* driver = As<LayoutDriver>(&component); driver && component.IsEnabled()) (driver->*step)();
    });
}

}  // namespace

DESCRIBE(RectTransform, Transform, FIELDS(anchor, anchorMin, anchorMax, pivot, size, ignoreLayout, anchorPoint),
         PROPERTY(anchoredPosition, AnchoredPosition, SetAnchoredPosition), PROPERTY(size, Size, SetSize),
         PROPERTY(sizeDelta, SizeDelta, SetSizeDelta));

RectTransform& RectTransform::Create(const std::string& name, Transform* parent) {
    RectTransform& created = Of(Scene::Create(name, parent, StaticType()));
    created.Refit();
    return created;
}

// `size` is what is added to the span between the anchors. With anchors 0 and 1 in a parent 400
// wide, a width of 300 is stored as -100, and a parent grown to 500 then gives 400.
void RectTransform::SetSize(Vector2 value) { SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin)); }

void RectTransform::SetSizeDelta(Vector2 value) {
    size = value;
    Refit();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Refit();
}

void RectTransform::SetAnchor(Anchor preset) {
    const auto [min, max] = AnchorsOf(preset);
    // Set directly, so that SetAnchors() refits once for both changes.
    pivot = (min + max) / 2;
    SetAnchors(min, max);
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Refit();
}

std::optional<Vector2> RectTransform::ToLocal(Vector2 worldPoint) const {
    const Vector2 right = LocalToWorld().Column(0).XY();
    const Vector2 up = LocalToWorld().Column(1).XY();
    const float area = Cross(right, up);
    // Without an area the axes do not span the plane, so no local point can be found. Otherwise
    // the offset is solved as x * right + y * up: axes (2, 0) and (0, 2) with offset (4, 2) give
    // (2, 1).
    if (area == 0) return std::nullopt;
    const Vector2 offset = worldPoint - PositionXY();
    return Vector2(Cross(offset, up), Cross(right, offset)) / area;
}

bool RectTransform::Contains(Vector2 worldPoint) const {
    const std::optional<Vector2> local = ToLocal(worldPoint);
    return local && rect.Contains(*local);
}

void RectTransform::InvalidateLayout() {
    // The parents are marked too, because LayOutTree() does not go below a rectangle that is not
    // stale.
    for (Transform* place = this; place; place = place->Parent()) {
        if (auto* rectangle = As<RectTransform>(place)) rectangle->isLayoutStale = true;
    }
}

void RectTransform::UpdateLayout() {
    // A size that a layout changes makes it stale again. The limit stops sizes that feed on each other.
    constexpr int maxPasses = 4;
    for (int pass = 0; pass < maxPasses && isLayoutStale; ++pass) LayOutTree(*this);
}

void RectTransform::LayOutTree(Transform& place) {
    auto* rectangle = As<RectTransform>(&place);
    // The mark is cleared before the drivers run, so a size they change sets it again and asks for
    // another pass. An inactive object keeps its mark. A plain transform has none and is always
    // passed through.
    if (!place.Owner().IsActive() || (rectangle && !std::exchange(rectangle->isLayoutStale, false))) return;
    RunDrivers(place.Owner(), &LayoutDriver::SizeChildren);
    for (Transform* child : place.Children()) LayOutTree(*child);
    RunDrivers(place.Owner(), &LayoutDriver::Arrange);
}

void RectTransform::WhenLoaded() {
    Transform::WhenLoaded();
    if (anchor == Anchor::Auto) {
        const bool anchorsGiven = anchorMin != Vector2::zero || anchorMax != Vector2::one;
        // A size without anchors means a centred box. Under the default anchors, 200 by 80 would
        // be added to the parent's size instead. Anything else keeps its anchors as they are.
        anchor = size.x > 0 && size.y > 0 && !anchorsGiven ? Anchor::Center : Anchor::Custom;
    }
    if (anchor != Anchor::Custom) {
        std::tie(anchorMin, anchorMax) = AnchorsOf(anchor);
        if (!pivot) pivot = (anchorMin + anchorMax) / 2;
    }
    Refit();
}

void RectTransform::WhenEnabled() {
    Refit();
    InvalidateLayout();
}

void RectTransform::WhenGivenParent(Keep keep) {
    // Takes the new parent's point at once, so Refit() finds no difference and does not move the
    // object. Otherwise Refit() keeps its offset from the anchors.
    if (keep == Keep::WorldPose) anchorPoint = AnchorPointIn(ParentRect());
    Refit();
}

Rect RectTransform::ParentRect() const {
    const auto* above = As<RectTransform>(Parent());
    // Without a rectangle above, the anchors span nothing and `size` is the whole size.
    return above ? above->rect : Rect();
}

Vector2 RectTransform::AnchorPointIn(const Rect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * Pivot());
}

void RectTransform::Refit() {
    const Rect parentRect = ParentRect();
    if (const Vector2 point = AnchorPointIn(parentRect); point != anchorPoint) {
        // Read before `anchorPoint` changes, as the offset is measured from it. If the point moves
        // from 100 to 150, an object at 110 goes to 160.
        const Vector2 offset = AnchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(offset);
    }

    const Vector2 fitted = parentRect.Size() * (anchorMax - anchorMin) + size;
    // The pivot is the local origin, so a width of 200 with pivot 0.5 starts at -100.
    const Vector2 corner = -fitted * Pivot();
    const Rect before = std::exchange(rect, Rect{corner.x, corner.y, fitted.x, fitted.y});
    // Setting the same size again ends here and marks nothing stale, which lets the passes of
    // UpdateLayout() come to rest.
    if (rect == before) return;
    InvalidateLayout();
    for (Transform* child : Children()) {
        if (auto* below = As<RectTransform>(child)) below->Refit();
    }
}

}  // namespace Platform
