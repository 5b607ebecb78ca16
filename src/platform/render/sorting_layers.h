#pragma once

#include "platform/base/name.h"

/// The sorting layers of the settings, from the back to the front. "Default" has the id 0 wherever it stands in the
/// list, and the others are numbered from 1 in their order.
namespace Platform::SortingLayers {

/// An empty or unknown name counts as "Default".
int IdOf(Name layer);
/// An unknown id gives "Default".
Name NameOf(int id);
/// Higher ranks are drawn later.
int RankOf(Name layer);

}  // namespace Platform::SortingLayers
