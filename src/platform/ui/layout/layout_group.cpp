/*
 * Sizes and places child rectangles in a row, a column or a grid. The layout pass calls
 * SizeChildren() before it goes down to the children and Arrange() after, when they may have
 * resized themselves. Arrange() measures the block of all items, may fit its own rectangle around
 * it, then places the items from the block's top left corner. Vectors of ones and zeros pick the
 * axes, so rows and columns share their code.
 */
#include "platform/ui/layout/layout_group.h"

#include "platform/reflect/describe.h"

namespace Platform {
namespace {

/// Turns a size into a step to the right and down.
constexpr Vector2 readingOrder{1, -1};

}  // namespace

DESCRIBE(LayoutGroup, Component, FIELDS(spacing, padding, alignment, fitContent), REQUIRES(RectTransform));
DESCRIBE(LineLayout, LayoutGroup, FIELDS(stretch));
DESCRIBE(RowLayout, LineLayout);
DESCRIBE(ColumnLayout, LineLayout);
DESCRIBE(GridLayout, LayoutGroup, FIELDS(cellSize, columns));

std::span<RectTransform* const> LayoutGroup::Items() {
    items.clear();
    for (Transform* child : GetTransform().Children()) {
        auto* item = As<RectTransform>(child);
        if (!item || item->ignoreLayout || !item->Owner().IsActive()) continue;
        item->SetAnchors(Vector2::up, Vector2::up);
        items.push_back(item);
    }
    return items;
}

Rect LayoutGroup::InnerRect() const {
    const Rect& whole = RectTransform::Of(*this).LocalRect();
    return Rect::FromCorners(whole.Min() + padding, whole.Max() - padding);
}

Vector2 LayoutGroup::StartOf(Vector2 block) const {
    const Rect inner = InnerRect();
    // The free space is shared out by the alignment, then the block's height leads from its lower
    // to its upper edge. A centred block of 100 by 50 in 300 by 200 starts at (100, 75 + 50) from
    // the lower left.
    return inner.Min() + (inner.Size() - block) * ToFractions(alignment) + block * Vector2::up;
}

void LayoutGroup::FitAround(Vector2 block, Vector2 axes) {
    if (!fitContent) return;
    RectTransform& own = RectTransform::Of(*this);
    own.SetSize((block + padding * 2) * axes + own.Size() * (Vector2::one - axes));
}

void LineLayout::SizeChildren() {
    for (RectTransform* item : Items()) {
        if (stretch) item->SetSize(item->Size() * along + InnerRect().Size() * across);
    }
}

void LineLayout::Arrange() {
    const std::span<RectTransform* const> line = Items();
    // The count is unsigned, so an empty line must be caught before 1 is taken off.
    Vector2 block = line.empty() ? Vector2::zero : along * spacing * (line.size() - 1);
    // Lengths add up while the thickest item sets the other axis: 100 by 40 and 60 by 80 in a row
    // with spacing 10 give 170 by 80.
    for (const RectTransform* item : line) block = Max(block + item->Size() * along, item->Size());
    // Stretched children take their thickness from this rectangle, so it must not take its own
    // from them.
    FitAround(block, stretch ? along : Vector2::one);

    Vector2 topLeft = StartOf(block);
    for (RectTransform* item : line) {
        const Vector2 cell = item->Size() * along + block * across;
        item->SetCorner(topLeft + cell * Vector2::down + (cell - item->Size()) * ToFractions(alignment));
        topLeft += (cell + Vector2(spacing, spacing)) * along * readingOrder;
    }
}

void GridLayout::SizeChildren() {
    for (RectTransform* item : Items()) item->SetSize(cellSize);
}

void GridLayout::Arrange() {
    const std::span<RectTransform* const> cells = Items();
    const int count = static_cast<int>(cells.size());
    const Vector2 gap(spacing, spacing);
    const Vector2 pitch = cellSize + gap;
    // The last column needs no gap, hence the added spacing: a width of 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small term keeps rounding from losing a column that just
    // fits.
    const int wanted = columns > 0 ? columns : Maths::FloorToInt((InnerRect().width + spacing) / pitch.x + 0.001f);
    // At least 1, since it divides below even when there are no children.
    const int perRow = std::max(1, std::min(wanted, count));
    const Vector2 block = Max(Vector2(perRow, (count + perRow - 1) / perRow) * pitch - gap, Vector2::zero);
    FitAround(block, columns > 0 ? Vector2::one : Vector2::up);

    const Vector2 firstCorner = StartOf(block) + cellSize * Vector2::down;
    for (int i = 0; i < count; ++i) {
        cells[i]->SetCorner(firstCorner + Vector2(i % perRow, i / perRow) * pitch * readingOrder);
    }
}

}  // namespace Platform
