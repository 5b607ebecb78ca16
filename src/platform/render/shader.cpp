/*
 * Puts each shader into a table under its name as it is constructed, so that shaders defined at
 * namespace scope in other source files can be found later. The default shader is made on first
 * use instead, and Find compares with its name before it looks in the table.
 */
#include "platform/render/shader.h"

#include <stdexcept>

namespace Platform {
namespace {

// Being local to the function, the table exists by the first call, whichever source file's shaders
// are constructed first.
std::unordered_map<Name, const Shader*>& ShadersByName() {
    static std::unordered_map<Name, const Shader*> shaders;
    return shaders;
}

}  // namespace

Shader::Shader(Source definition) : name(definition.name), source(std::move(definition)) {
    source.properties.insert(
        source.properties.begin(),
        {ShaderProperty::Texture("_MainTex"), ShaderProperty::Vector("_Color", ToVector(Color::white)).PerInstance()});
    // "_Color" is among those counted, so with a limit of 4 a definition can mark three of its
    // own.
    if (std::cmp_greater(std::ranges::count_if(source.properties, &ShaderProperty::perInstance),
                         maxInstanceProperties)) {
        throw std::logic_error(fmt::format("The shader \"{}\" has too many per-instance properties", name));
    }
    // The table holds the address, so the shader has to stay where it is. A later one of the same
    // name takes over the entry.
    ShadersByName()[name] = this;
}

const Shader* Shader::Find(Name name) {
    if (name == Default().name) return &Default();
    const auto found = ShadersByName().find(name);
    return found == ShadersByName().end() ? nullptr : found->second;
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> names;
    for (const auto& [name, shader] : ShadersByName()) names.push_back(name.Text());
    std::ranges::sort(names);
    return names;
}

const Shader& Shader::Default() {
    static const Shader shader({.name = "Sprites/Default"});
    return shader;
}

const ShaderProperty* Shader::FindProperty(Name property) const {
    const auto found = std::ranges::find(source.properties, property, &ShaderProperty::name);
    return found == source.properties.end() ? nullptr : &*found;
}

}  // namespace Platform
