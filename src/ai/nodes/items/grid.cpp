/*
 * Runs a menu made of child objects: the first frame opens it, each frame moves the selection and
 * tells the items about focus and selection, and a call to EndGrid closes it. A cell is addressed
 * both by column and row and by child index, so the order of the children decides what a cell
 * holds. Purchases gather in a list in memory, which opening merges with the stored one and
 * SaveManually writes back.
 */
#include "ai/nodes/items/grid.h"

#include "core/characters/tool.h"
#include "core/level/world_manager.h"
#include "world/panels/widgets.h"
#include "world/shop/grid_item.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {
namespace {

GridItem* ItemIn(const Transform& cell) {
    // The cell's own item counts even when the object is inactive; below it, the first child that
    // is active and has an item wins.
    if (GridItem* own = cell.Owner().Find<GridItem>()) return own;
    for (const Transform* child : cell.Children()) {
        GridItem* item = child->Owner().Find<GridItem>();
        if (item && child->Owner().IsActive()) return item;
    }
    return nullptr;
}

}  // namespace

DESCRIBE(Grid, Action,
         FIELDS(setGrid, rowLength, space, offset, highlight, highlightOffset, left, right, up, down, select, onGridSet,
                payment, useTempValue, saveKey),
         METHODS(EndGrid, SelectThisGridItem, SaveItem, ItemIsPurchased, SaveManually), WATCHED(realIndex, realIndex));

void Grid::WhenCreated() {
    for (InputButtonSO* button : {left, right, up, down, select}) WorldManager::RegisterInput(button);
}

NodeState Grid::RunNodeLogic(Root&) {
    if (IsFirstFrame()) Open();
    Navigate();
    // Tested after Navigate, so an item that calls EndGrid when it is selected closes the menu in
    // the same frame.
    if (end) TurnOff();
    return RunningUntil(end);
}

void Grid::OnReset(bool, bool) {
    if (GridItem* focused = std::exchange(oldGridItem, nullptr)) focused->OnOutOfFocus();
}

bool Grid::HardReset() {
    TurnOff();
    return true;
}

void Grid::Open() {
    // No cell has index -1, so the first Navigate gives the focus even to cell 0.
    previousRealIndex = -1;
    index = {};
    currentItem = nullptr;
    oldGridItem = nullptr;
    end = false;
    // Comes before SetGrid, so that earlier purchases are already in the list when the items are
    // initialized.
    MergeStoredPurchases();
    if (setGrid) SetGrid();
}

void Grid::SetGrid() {
    onGridSet.Raise();
    rowLength = Columns();
    int taken = 0;
    for (const Ref<Transform>& child : Cells()) {
        if (!child) continue;
        GridItem* item = child->Owner().Find<GridItem>();
        if (!item || item->gridElement) {
            // With rows of 3 and a space of (1, 1), the fifth cell (taken is 4) lies at (1, -1)
            // from the first.
            const Vector2 place(taken % rowLength * space.x, taken / rowLength * -space.y);
            child->SetPosition(GetTransform().PositionXY() + offset + place);
            ++taken;
        }
        if (item) item->Initialize(*this);
    }
    rows = taken / rowLength + 1;
}

void Grid::TurnOff() {
    if (highlight) highlight->SetActive(false);
    for (const Ref<Transform>& child : Cells()) {
        if (GridItem* item = child ? child->Owner().Find<GridItem>() : nullptr) item->ResetAll();
    }
}

void Grid::Navigate() {
    if (Widgets::Pressed(right)) Move({1, 0});
    if (Widgets::Pressed(left)) Move({-1, 0});
    if (Widgets::Pressed(down)) Move({0, 1});
    if (Widgets::Pressed(up)) Move({0, -1});

    const Ref<Transform> previousCurrentItem = currentItem;
    if (Transform* child = ChildAt(index)) currentItem = child;
    if (!currentItem) return;
    // Also true when the first cell is taken up after opening, as currentItem was empty until
    // then; a select press in such a frame is ignored.
    const bool hasMoved = currentItem != previousCurrentItem;
    if (hasMoved && oldGridItem) oldGridItem->OnOutOfFocus();

    const Ref<GridItem> item = oldGridItem = ItemIn(*currentItem);
    if (std::exchange(previousRealIndex, realIndex()) != realIndex() && item) item->OnFocus();
    if (SelectIsPressed() && !hasMoved && item) item->OnSelect();
    PlaceHighlight(item);
}

void Grid::Move(Vector2Int step) {
    Vector2Int cell = index;
    // One full turn at most: the last try is the starting cell, so index stays put when no other
    // cell is active.
    for (int tries = step.x != 0 ? Columns() : rows; tries > 0; --tries) {
        cell = Neighbour(cell, step);
        const Transform* child = ChildAt(cell);
        if (!child || !child->Owner().IsActive()) continue;
        index = cell;
        return;
    }
}

Vector2Int Grid::Neighbour(Vector2Int cell, Vector2Int step) const {
    // Adding the size keeps a step back from turning negative: with 3 columns, going left from 0
    // gives (0 - 1 + 3) % 3 = 2.
    return {(cell.x + step.x + Columns()) % Columns(), (cell.y + step.y + rows) % rows};
}

bool Grid::SelectIsPressed() const {
    return Widgets::Pressed(select) && !(select->type == InputType::Mouse && Tool::PointerOverUI());
}

void Grid::PlaceHighlight(const GridItem* item) const {
    if (!highlight) return;
    if (const Transform* child = ChildAt(index)) {
        highlight->GetTransform().SetPosition(child->Position() + Vector3(highlightOffset));
    }
    if (item) highlight->SetActive(item->gridElement);
}

void Grid::SelectThisGridItem(Ref<Transform> gridItem) {
    if (!gridItem || rowLength <= 0) return;
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        const Transform* child = &GetTransform().Child(i);
        // Child 7 in rows of 3 gives column 1, row 2. Only the index changes here; the next
        // Navigate moves the focus.
        if (child == gridItem.Get() || child == gridItem->Parent()) index = {i % rowLength, i / rowLength};
    }
}

Transform* Grid::ChildAt(Vector2Int cell) const {
    return IndexOf(cell) < GetTransform().ChildCount() ? &GetTransform().Child(IndexOf(cell)) : nullptr;
}

std::vector<Ref<Transform>> Grid::Cells() const {
    const std::span<Transform* const> children = GetTransform().Children();
    return {children.begin(), children.end()};
}

void Grid::SaveItem(const std::string& ID) {
    // Keeps an ID from being listed twice, so the stored list can be merged in again and again.
    if (!ItemIsPurchased(ID)) saved.push_back(ID);
}

void Grid::MergeStoredPurchases() {
    const SaveStringList stored = Storage::Load(SaveStringList(), WorldManager::saveFolder, saveKey);
    for (const std::string& ID : stored.list) SaveItem(ID);
}

void Grid::SaveManually() {
    // A grid that has not been opened knows nothing of earlier purchases yet.
    MergeStoredPurchases();
    Storage::Save(SaveStringList{saved}, WorldManager::saveFolder, saveKey);
}

}  // namespace Corvane::TaldorEngine::AI
