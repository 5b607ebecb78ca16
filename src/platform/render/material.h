#pragma once

#include <map>

#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace Platform {

/// A shader and the values it is drawn with. Equal materials are drawn in one batch, so copies cost nothing there.
/// Make one with NewAsset or CopyAsset. Setting a property that the shader does not have does nothing.
class Material final : public Asset {
    DESCRIBED(Material);

public:
    enum class Blend { Alpha, Additive, Multiply, Opaque };
    /// Write and Subtract draw nothing: their opaque parts add to, or cut from, a mask that the camera starts empty.
    /// Inside and Outside are drawn only on that side of the mask as it stands at their place in the drawing order.
    enum class Stencil { None, Write, Subtract, Inside, Outside };

    Name shader = Shader::Default().GetName();
    Blend blend = Blend::Alpha;
    Stencil stencil = Stencil::None;
    Color color = Color::white;  ///< "_Color".
    Ref<Texture> texture;        ///< "_MainTex". A sprite brings its own.
    Vector2 textureScale = Vector2::one;
    Vector2 textureOffset;

    /// The default shader if the name is unknown.
    const Shader& GetShader() const;
    bool HasProperty(Name property) const { return GetShader().FindProperty(property) != nullptr; }

    void SetFloat(Name property, float value);
    void SetVector(Name property, Vector4 value);
    void SetColor(Name property, Color value) { SetVector(property, ToVector(value)); }
    void SetTexture(Name property, Ref<Texture> value);

    float GetFloat(Name property) const;
    Vector4 GetVector(Name property) const;
    Color GetColor(Name property) const { return ToColor(GetVector(property)); }
    Ref<Texture> GetTexture(Name property) const;

private:
    void WhenLoaded() override;

    std::map<Name, float> floats;
    std::map<Name, Vector4> vectors;
    std::map<Name, Ref<Texture>> textures;
};

}  // namespace Platform
