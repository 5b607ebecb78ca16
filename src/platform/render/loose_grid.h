#pragma once

#include <array>
#include <vector>

#include "platform/maths/rect.h"

namespace Platform {

/// Finds the boxes near an area at a cost that depends on how many are there, not on how many exist.
///
/// A box is filed under its centre, in the finest of several grids whose cells are as large as it is. Each grid wraps
/// around, so it covers any world with a fixed table, and moving a box never allocates.
template <class Owner>
class LooseGrid {
public:
    /// An owner's link into the grid. It must be removed before it moves in memory or dies.
    struct Entry {
        Owner* owner = nullptr;
        Bounds bounds;

        Entry* next = nullptr;
        Entry** link = nullptr;  ///< The pointer that leads here; null while not in the grid.
        int level = 0;
    };

    /// Adds or moves an entry. A box that is not finite is left out.
    void Place(Entry& entry, const Bounds& bounds) {
        Remove(entry);
        entry.bounds = bounds;
        if (!bounds.center.IsFinite() || !bounds.extents.IsFinite()) return;
        entry.level = LevelFor(std::max(bounds.extents.x, bounds.extents.y) * 2);
        Level& level = levels[entry.level];
        if (level.cells.empty()) level.cells.resize(columns * rows);
        ++level.count;

        const Vector2Int cell = CellAt(bounds.center.XY(), entry.level);
        entry.link = &level.cells[IndexOf(cell.x, cell.y)];
        entry.next = std::exchange(*entry.link, &entry);
        if (entry.next) entry.next->link = &entry.next;
    }

    void Remove(Entry& entry) {
        if (!entry.link) return;
        if (entry.next) entry.next->link = entry.link;
        *std::exchange(entry.link, nullptr) = entry.next;
        --levels[entry.level].count;
    }

    /// Visits once each entry that may overlap the area. The grid must not change meanwhile.
    template <class Visit>
    void ForEachNear(Rect area, Visit visit) const {
        for (int level = 0; level < levelCount; ++level) {
            if (levels[level].count == 0) continue;
            const Vector2 overhang = Vector2::one * (CellSize(level) / 2);
            const Vector2Int low = CellAt(area.Min() - overhang, level);
            const Vector2Int high = CellAt(area.Max() + overhang, level);
            for (int y = low.y; y <= std::min(high.y, low.y + rows - 1); ++y) {
                for (int x = low.x; x <= std::min(high.x, low.x + columns - 1); ++x) {
                    for (const Entry* entry = levels[level].cells[IndexOf(x, y)]; entry; entry = entry->next) {
                        visit(*entry);
                    }
                }
            }
        }
    }

private:
    static constexpr int levelCount = 6;
    static constexpr int columns = 1024;
    static constexpr int rows = 32;

    struct Level {
        std::vector<Entry*> cells;
        int count = 0;
    };

    static constexpr float CellSize(int level) { return static_cast<float>(8 << 2 * level); }

    static int LevelFor(float size) {
        int level = 0;
        while (level < levelCount - 1 && size > CellSize(level)) ++level;
        return level;
    }

    static Vector2Int CellAt(Vector2 point, int level) {
        // The last level takes boxes of any size, so it is a single cell.
        const float limit = level == levelCount - 1 ? 0 : 1 << 24;
        const Vector2 cell = point / CellSize(level);
        return {Maths::FloorToInt(Maths::Clamp(cell.x, -limit, limit)),
                Maths::FloorToInt(Maths::Clamp(cell.y, -limit, limit))};
    }

    static int IndexOf(int x, int y) { return (y & (rows - 1)) * columns + (x & (columns - 1)); }

    std::array<Level, levelCount> levels;
};

}  // namespace Platform
