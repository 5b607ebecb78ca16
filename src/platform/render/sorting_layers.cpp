/*
 * Turns layer names into ranks, which are places in the settings' list, and into ids, which are
 * ranks renumbered around "Default". Each call searches the list afresh.
 */
#include "platform/render/sorting_layers.h"

#include "platform/content/settings.h"

namespace Platform::SortingLayers {
namespace {

const std::vector<Name>& Layers() { return Settings::Get().sortingLayers; }

/// -1 when it is not listed, which puts an unlisted "Default" behind all others.
int PlaceInList(Name layer) {
    const auto found = std::ranges::find(Layers(), layer);
    return found == Layers().end() ? -1 : static_cast<int>(found - Layers().begin());
}

}  // namespace

int RankOf(Name layer) {
    const int place = PlaceInList(layer);
    return place >= 0 ? place : PlaceInList("Default"_name);
}

int IdOf(Name layer) {
    const int rank = RankOf(layer);
    const int defaultRank = RankOf({});
    if (rank == defaultRank) return 0;
    // For Back, Default, Front the ranks 0, 1, 2 give the ids 1, 0, 2. Without "Default" in the
    // list its rank is -1, and the others still count from 1.
    return rank < defaultRank || defaultRank < 0 ? rank + 1 : rank;
}

Name NameOf(int id) {
    const auto found = std::ranges::find(Layers(), id, IdOf);
    return found == Layers().end() ? "Default"_name : *found;
}

}  // namespace Platform::SortingLayers
