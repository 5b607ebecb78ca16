#pragma once

#include "ai/tree/node.h"
#include "core/input/input_button.h"

namespace Corvane::TaldorEngine {
class GridItem;
class WorldFloat;
}  // namespace Corvane::TaldorEngine

namespace Corvane::TaldorEngine::AI {

/// Lays the children of its object out as a menu in the level, and runs it until EndGrid is called.
class Grid final : public Action {
    DESCRIBED(Grid);

public:
    bool setGrid = true;  ///< False leaves the children as they are.
    int rowLength = 1;
    Vector2 space{1, 1};
    Vector2 offset{-1, -1};  ///< Of the first cell.
    Ref<SceneObject> highlight;
    Vector2 highlightOffset;
    Ref<InputButtonSO> left, right, up, down, select;
    Event<> onGridSet;

    Ref<WorldFloat> payment;
    bool useTempValue = false;  ///< Purchases are charged to the temporary part of `payment`.
    std::string saveKey = "GridKey";

    int realIndex() const { return IndexOf(index); }

    void EndGrid() { end = true; }
    /// Goes to the cell that is, or directly holds, that object.
    void SelectThisGridItem(Ref<Transform> gridItem);

    /// In memory only, until SaveManually.
    void SaveItem(const std::string& ID);
    bool ItemIsPurchased(const std::string& ID) const { return std::ranges::count(saved, ID) > 0; }
    void SaveManually();

private:
    void WhenCreated() override;
    NodeState RunNodeLogic(Root& root) override;
    void OnReset(bool skip, bool enteredState) override;
    bool HardReset() override;

    void Open();
    void MergeStoredPurchases();
    void SetGrid();
    void TurnOff();

    void Navigate();
    void Move(Vector2Int step);
    Vector2Int Neighbour(Vector2Int cell, Vector2Int step) const;
    bool SelectIsPressed() const;
    void PlaceHighlight(const GridItem* item) const;

    int Columns() const { return std::max(rowLength, 1); }
    int IndexOf(Vector2Int cell) const { return cell.x + cell.y * Columns(); }
    /// Null for a cell beyond the children.
    Transform* ChildAt(Vector2Int cell) const;
    /// A copy, as the items' events may change the hierarchy.
    std::vector<Ref<Transform>> Cells() const;

    int rows = 1;      ///< Counts an empty one after a full last row.
    Vector2Int index;  ///< The current column and row.
    int previousRealIndex = -1;
    Ref<Transform> currentItem;
    Ref<GridItem> oldGridItem;  ///< The one that has the focus.
    bool end = false;
    std::vector<std::string> saved;  ///< The IDs of what was bought.
};

}  // namespace Corvane::TaldorEngine::AI
