#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/name.h"
#include "platform/maths/color.h"

namespace Platform {

constexpr Vector4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }
constexpr Color ToColor(Vector4 vector) { return {vector.x, vector.y, vector.z, vector.w}; }

/// A value that materials and property blocks can set. The shader's code sees it under its name.
struct ShaderProperty {
    enum class Kind {
        Float,         ///< float
        Vector,        ///< vec4
        Texture,       ///< sampler2D, premultiplied; white until set
        TextureArray,  ///< sampler2DArray, premultiplied; see Texture::CreateArray
    };

    Name name;
    Kind kind = Kind::Float;
    Vector4 initial;
    bool perInstance = false;  ///< An instanced draw may give an array of it. Only the vertex code can read it.

    static ShaderProperty Float(std::string_view name, float initial = 0) {
        return {Name(name), Kind::Float, {initial}};
    }
    static ShaderProperty Vector(std::string_view name, Vector4 initial = {}) {
        return {Name(name), Kind::Vector, initial};
    }
    static ShaderProperty Texture(std::string_view name) { return {Name(name), Kind::Texture}; }
    static ShaderProperty TextureArray(std::string_view name) { return {Name(name), Kind::TextureArray}; }
    ShaderProperty PerInstance() const { return {name, kind, initial, true}; }

    bool IsTexture() const { return kind == Kind::Texture || kind == Kind::TextureArray; }
};

/// A way of drawing that materials choose by name. Defining one at namespace scope, in any source file, adds it:
///
///     const Shader pulse({.name = "Pulse",
///                         .properties = {ShaderProperty::Float("_Speed", 2)},
///                         .fragment = "return texture(_MainTex, uv) * color * abs(sin(time * _Speed));"});
///
/// Every shader also has the texture "_MainTex" and the tint "_Color", which may differ per instance.
/// Both pieces of code are GLSL ES 3.00 statements that can read `float time` (the game clock) and `vec2 viewSize`
/// (the camera's viewport in pixels).
class Shader {
public:
    static constexpr std::size_t maxInstanceProperties = 4;  ///< Counting "_Color".

    struct Source {
        std::string_view name;
        std::vector<ShaderProperty> properties;
        /// May change `vec3 position` (in the world), `vec2 uv`, `vec4 color` (straight alpha, tinted) and
        /// `vec4 custom`, which is passed on. May read `vec2 uv2`, `vec3 meshPosition` and `mat4 instance` (the
        /// instance's pose; the identity outside instanced draws). A sprite's `uv2` is the corner's local position.
        std::string_view vertex;
        /// Returns a premultiplied colour. May read `uv`, `uv2`, `custom`, `color` (now premultiplied) and
        /// `vec2 ViewPoint()`, the pixel's place in 0..1 across the viewport.
        std::string_view fragment = "return texture(_MainTex, uv) * color;";
    };

    explicit Shader(Source source);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Null when there is none.
    static const Shader* Find(Name name);
    /// In alphabetical order.
    static std::vector<std::string> Names();
    /// "Sprites/Default": the texture times the tint.
    static const Shader& Default();

    Name GetName() const { return name; }
    /// Starts with "_MainTex" and "_Color".
    std::span<const ShaderProperty> Properties() const { return source.properties; }
    const ShaderProperty* FindProperty(Name property) const;
    std::string_view VertexCode() const { return source.vertex; }
    std::string_view FragmentCode() const { return source.fragment; }

private:
    Name name;
    Source source;
};

}  // namespace Platform
