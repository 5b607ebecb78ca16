/*
 * Keeps a table of the enabled groups by their object's transform, which WhenEnabled and
 * WhenDisabled maintain and On and AnyEnabled read.
 */
#include "platform/render/sorting_group.h"

#include "platform/reflect/describe.h"
#include "platform/render/renderer_index.h"

namespace Platform {
namespace {

std::unordered_map<const Transform*, const SortingGroup*> enabledGroups;

}  // namespace

DESCRIBE(SortingGroup, Component, FIELDS(sortingLayer, sortingOrder));

const SortingGroup* SortingGroup::On(const Transform& object) {
    const auto found = enabledGroups.find(&object);
    return found == enabledGroups.end() ? nullptr : found->second;
}

bool SortingGroup::AnyEnabled() { return !enabledGroups.empty(); }

void SortingGroup::WhenEnabled() {
    // The serial is taken once, so disabling and enabling again keeps it.
    if (serial == 0) serial = RendererIndex::Get().NextSerial();
    enabledGroups[&GetTransform()] = this;
}

void SortingGroup::WhenDisabled() {
    // Another group on the same object may have taken the entry since, and it must stay.
    if (On(GetTransform()) == this) enabledGroups.erase(&GetTransform());
}

}  // namespace Platform
