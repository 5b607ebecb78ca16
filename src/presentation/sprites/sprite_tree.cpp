/*
 * Finds an animation by walking a tree of signals depth first, and reads such trees from content
 * in map or list form.
 */
#include "presentation/sprites/sprite_tree.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(Branch, Record, FIELDS(signal, sprite, nodes));
DESCRIBE(SpriteTree, Record, FIELDS(branch, spriteFlip, signals));

Name SpriteTree::FindNextAnimation() {
    if (const Branch* leaf = SearchTree(branch)) tempSprite = leaf->sprite;
    return tempSprite;
}

const Branch* SpriteTree::SearchTree(const Branches& branches) const {
    for (const Branch& node : branches) {
        if (!SignalTrue(node.signal)) continue;
        // A true signal with no leaf reached below it does not end the search: with onGround set
        // but nothing true beneath it, the next sibling is tried.
        if (const Branch* leaf = node.Empty() ? &node : SearchTree(node.nodes)) return leaf;
    }
    return nullptr;
}

}  // namespace Corvane::CorvaneSprite

using Corvane::CorvaneSprite::Branch, Corvane::CorvaneSprite::Branches;

void Platform::Codec<Branches>::Read(Branches& target, const Value& value, Reader& reader) {
    if (!value.IsMap()) return Codec<std::vector<Branch>>::Read(target, value, reader);
    target.clear();
    for (const auto& [signal, outcome] : value.Members()) {
        // The reference stays valid during the nested read, which adds to `node.nodes` and not to
        // `target`.
        Branch& node = target.emplace_back(Branch{.signal = Name(signal)});
        if (outcome.IsText()) {
            node.sprite = Name(outcome.Text());
        } else {
            reader.Within(std::string_view(signal), [&] { Read(node.nodes, outcome, reader); });
        }
    }
}
