#pragma once

#include <optional>

#include "platform/maths/rect.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// A transform with a rectangle, anchored in its parent's. In content the object's "position" counts from the anchor.
///
/// Anchors are fractions of the parent's rectangle from its bottom left. Along an axis on which the two lie apart the
/// rectangle stretches with its parent, and the size delta is added to the stretch.
class RectTransform final : public Transform {
    DESCRIBED(RectTransform);

public:
    /// Each preset also puts the pivot on its corner or edge.
    // clang-format off
    enum class Anchor {
        TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
        Fill, FillWidth, FillHeight, TopEdge, BottomEdge, LeftEdge, RightEdge,
        Auto,    ///< Centred if content gives it a size; else it fills its parent.
        Custom,  ///< As `anchorMin` and `anchorMax` say.
    };
    // clang-format on

    bool ignoreLayout = false;  ///< A row, column or grid leaves it where it is.

    /// A new object that fills its parent.
    static RectTransform& Create(const std::string& name, Transform* parent = nullptr);
    /// The object's transform. Throws if that is no rectangle.
    static RectTransform& Of(const SceneObject& object) { return object.Require<RectTransform>(); }
    static RectTransform& Of(const Component& component) { return Of(component.Owner()); }

    /// In its own space, around the pivot.
    const Rect& LocalRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }
    void SetSize(Vector2 value);
    Vector2 SizeDelta() const { return size; }
    void SetSizeDelta(Vector2 value);

    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const { return LocalPosition().XY() - anchorPoint; }
    void SetAnchoredPosition(Vector2 value) { SetLocalPosition({anchorPoint + value, LocalPosition().z}); }
    /// Moves the bottom left corner to a point in the parent's space.
    void SetCorner(Vector2 corner) { SetLocalPosition({corner - rect.Min(), LocalPosition().z}); }

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot.value_or(Vector2(0.5f, 0.5f)); }
    /// These three keep the anchored position and the size delta.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchor(Anchor preset);
    void SetPivot(Vector2 value);

    /// A point of the world's x-y plane in its own space. Depth plays no part, so a z scale of 0 does no harm.
    /// Nothing when it is squashed to a line.
    std::optional<Vector2> ToLocal(Vector2 worldPoint) const;
    bool Contains(Vector2 worldPoint) const;

    /// Has the layouts at and above it worked out again before the next draw.
    void InvalidateLayout();
    /// Works out at once what is stale at and below it.
    void UpdateLayout();

private:
    void WhenLoaded() override;
    void BeforeStored() override { anchor = Anchor::Custom; }
    void WhenEnabled() override;
    void WhenDisabled() override { InvalidateLayout(); }
    void WhenChildrenChanged() override { InvalidateLayout(); }
    void WhenGivenParent(Keep keep) override;

    Rect ParentRect() const;
    Vector2 AnchorPointIn(const Rect& parentRect) const;
    void Refit();
    static void LayOutTree(Transform& place);

    Anchor anchor = Anchor::Auto;
    Vector2 anchorMin;
    Vector2 anchorMax = Vector2::one;
    std::optional<Vector2> pivot;
    Vector2 size;
    Vector2 anchorPoint;  ///< The part of the local position that comes from the anchors.

    Rect rect;
    bool isLayoutStale = true;
};

/// A component that sizes or places rectangles whenever its own, or something below it, has changed.
class LayoutDriver {
public:
    /// Runs before the children are laid out, to hand sizes down.
    virtual void SizeChildren() {}
    /// Runs after them, when their sizes are known.
    virtual void Arrange() = 0;

protected:
    ~LayoutDriver() = default;
};

}  // namespace Platform
