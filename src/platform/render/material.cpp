/*
 * Stores a material's property values and answers lookups by name. The colour and main texture
 * have fields of their own, other values go into maps by type, and a number that was never set
 * falls back to the shader's initial value.
 */
#include "platform/render/material.h"

#include "platform/base/spelling.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

// Null means not set, which a stored 0 could not be told from otherwise.
template <class T>
const T* Find(const std::map<Name, T>& values, Name property) {
    const auto found = values.find(property);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace

DESCRIBE(Material, Asset,
         FIELDS(shader, blend, stencil, color, texture, textureScale, textureOffset, floats, vectors, textures));

void Material::WhenLoaded() {
    if (!Shader::Find(shader)) {
        throw ContentError(
            fmt::format("there is no shader \"{}\"{}", shader, DidYouMean(shader.Text(), Shader::Names())));
    }
}

// Loading rejects an unknown name, but the field is public and can be changed later, hence the
// fallback.
const Shader& Material::GetShader() const {
    const Shader* found = Shader::Find(shader);
    return found ? *found : Shader::Default();
}

void Material::SetFloat(Name property, float value) {
    if (HasProperty(property)) floats[property] = value;
}

// The colour is kept out of the map, so the field and the property cannot disagree.
void Material::SetVector(Name property, Vector4 value) {
    if (property == "_Color"_name) {
        color = ToColor(value);
    } else if (HasProperty(property)) {
        vectors[property] = value;
    }
}

void Material::SetTexture(Name property, Ref<Texture> value) {
    if (property == "_MainTex"_name) {
        texture = value;
    } else if (HasProperty(property)) {
        textures[property] = value;
    }
}

// A float travels as the x of a vector, so "_Color" gives its red.
float Material::GetFloat(Name property) const { return GetVector(property).x; }

Vector4 Material::GetVector(Name property) const {
    if (property == "_Color"_name) return ToVector(color);
    if (const float* value = Find(floats, property)) return {*value};
    if (const Vector4* value = Find(vectors, property)) return *value;
    const ShaderProperty* declared = GetShader().FindProperty(property);
    return declared ? declared->initial : Vector4();
}

Ref<Texture> Material::GetTexture(Name property) const {
    if (property == "_MainTex"_name) return texture;
    const Ref<Texture>* value = Find(textures, property);
    return value ? *value : Ref<Texture>();
}

}  // namespace Platform
