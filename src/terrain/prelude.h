#pragma once

// The platform's names that the terrain package uses throughout.

#include "platform/prelude.h"

namespace Platform {
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class PhysicsMaterial;
class Renderer;
class Sprite;
class SpriteRenderer;
class Texture;
}  // namespace Platform

namespace Zephrin2d {

using Platform::LayerNumber, Platform::NameOf, Platform::PhysicsMaterial;
using Platform::LineRenderer, Platform::MeshRenderer, Platform::Renderer, Platform::SpriteRenderer;
using Platform::Material, Platform::Mesh, Platform::Sprite, Platform::Texture;

/// A size as the type that point and segment indices have.
template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::size(list));
}

}  // namespace Zephrin2d
