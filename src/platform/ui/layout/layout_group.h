#pragma once

#include <vector>

#include "platform/text/text_layout.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

/// Places its active children one after another, from the left and from the top.
class LayoutGroup : public Component, public LayoutDriver {
    DESCRIBED(LayoutGroup);

protected:
    /// The children it places, anchored at a point so that their size is their own. Valid until the next call.
    std::span<RectTransform* const> Items();
    Rect InnerRect() const;
    /// The top left corner of a block of this size, aligned within the padding.
    Vector2 StartOf(Vector2 block) const;
    /// With `fitContent`, sizes itself around the block along the axes for which `axes` holds 1.
    void FitAround(Vector2 block, Vector2 axes);

    float spacing = 0;
    Vector2 padding;  ///< At the left and right, and at the top and bottom.
    Alignment alignment = Alignment::Center;
    bool fitContent = false;

private:
    void WhenEnabled() override { RectTransform::Of(*this).InvalidateLayout(); }

    std::vector<RectTransform*> items;
};

/// What rows and columns share.
class LineLayout : public LayoutGroup {
    DESCRIBED(LineLayout);

protected:
    explicit LineLayout(Vector2 along) : along(along), across(Vector2::one - along) {}

private:
    void SizeChildren() override;
    void Arrange() override;

    bool stretch = false;  ///< Makes the children as tall as the row, or as wide as the column.

    // Each keeps one axis of a size that it multiplies.
    const Vector2 along;
    const Vector2 across;
};

class RowLayout final : public LineLayout {
    DESCRIBED(RowLayout);

public:
    RowLayout() : LineLayout({1, 0}) {}
};

class ColumnLayout final : public LineLayout {
    DESCRIBED(ColumnLayout);

public:
    ColumnLayout() : LineLayout({0, 1}) {}
};

/// Gives every child the same size and fills row after row.
class GridLayout final : public LayoutGroup {
    DESCRIBED(GridLayout);

private:
    void SizeChildren() override;
    void Arrange() override;

    Vector2 cellSize{100, 100};
    int columns = 0;  ///< 0 for as many as fit.
};

}  // namespace Platform
