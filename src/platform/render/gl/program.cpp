/*
 * Builds OpenGL programs by wrapping the code that a shader supplies in fixed vertex and fragment
 * templates. Program::For looks in a cache, and on a miss Compile links the program, falls back to
 * plain magenta if that fails, and records where the uniforms are. The attribute locations written
 * in the templates and handed out by Declarations must agree with the Attribute constants, which
 * the drawing code uses to feed them.
 */
#include "platform/render/gl/program.h"

#include <GLES3/gl3.h>

#include "platform/base/log.h"

namespace Platform::Gl {
namespace {

// The version line must come first in the source. Array samplers have no default precision, so one
// is given.
constexpr std::string_view sharedCode = R"(#version 300 es
precision highp float;
precision mediump sampler2DArray;
uniform float time;
uniform vec4 viewport;
#define viewSize viewport.zw
)";

// A fmt template, in which doubled braces come out single. The matrix at location 4 fills 4 to 7,
// so instance values start at 8. The shader must declare _Color itself. Its body may change
// position, uv, color and custom before the colour is premultiplied and the position projected.
constexpr std::string_view vertexCode = R"({declarations}
uniform mat4 viewProjection;
uniform vec4 textureTransform;
layout(location = 0) in vec3 meshPosition;
layout(location = 1) in vec2 meshUv;
layout(location = 2) in vec4 meshColor;
layout(location = 3) in vec2 meshUv2;
layout(location = 4) in mat4 instance;
out vec2 uv, uv2;
out vec4 color, custom;
void main() {{
    vec3 position = (instance * vec4(meshPosition, 1)).xyz;
    uv = meshUv * textureTransform.xy + textureTransform.zw;
    uv2 = meshUv2;
    color = meshColor * _Color;
    custom = vec4(0);
    {{ {body} }}
    color.rgb *= color.a;
    gl_Position = viewProjection * vec4(position, 1);
}})";

// The body is that of a function, so it must return a vec4.
constexpr std::string_view fragmentCode = R"({declarations}
in vec2 uv, uv2;
in vec4 color, custom;
out vec4 pixel;
vec2 ViewPoint() {{ return (gl_FragCoord.xy - viewport.xy) / viewport.zw; }}
vec4 Shade() {{ {body} }}
void main() {{
    pixel = Shade();
    {ending}
}})";

std::string_view TypeName(ShaderProperty::Kind kind) {
    switch (kind) {
        case ShaderProperty::Kind::Float: return "float";
        case ShaderProperty::Kind::Vector: return "vec4";
        case ShaderProperty::Kind::Texture: return "sampler2D";
        case ShaderProperty::Kind::TextureArray: return "sampler2DArray";
    }
    return {};
}

// Per-instance properties are vertex inputs, which the fragment stage cannot declare; its code
// gets them only through what the vertex body passes on. Locations count these properties alone:
// if the second and fourth of four are per-instance, they get 8 and 9.
std::string Declarations(const Shader& shader, GLenum stage) {
    std::string code(sharedCode);
    unsigned location = Attribute::instanceValues;
    for (const ShaderProperty& property : shader.Properties()) {
        if (!property.perInstance) {
            code += fmt::format("uniform {} {};\n", TypeName(property.kind), property.name);
        } else if (stage == GL_VERTEX_SHADER) {
            code +=
                fmt::format("layout(location = {}) in {} {};\n", location++, TypeName(property.kind), property.name);
        }
    }
    return code;
}

void Attach(GLuint program, GLenum stage, const std::string& code, std::string& errors) {
    const GLuint compiled = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);
    char log[1024] = "";
    glGetShaderInfoLog(compiled, sizeof log, nullptr, log);
    errors += log;
    glAttachShader(program, compiled);
    // Only marks it for deletion: it lives on while attached to the program.
    glDeleteShader(compiled);
}

/// 0 on failure.
GLuint Link(const Shader& shader, std::string_view vertex, std::string_view fragment, bool cutOut) {
    const GLuint program = glCreateProgram();
    std::string errors;
    Attach(program, GL_VERTEX_SHADER,
           fmt::format(vertexCode, fmt::arg("declarations", Declarations(shader, GL_VERTEX_SHADER)),
                       fmt::arg("body", vertex)),
           errors);
    Attach(program, GL_FRAGMENT_SHADER,
           fmt::format(fragmentCode, fmt::arg("declarations", Declarations(shader, GL_FRAGMENT_SHADER)),
                       fmt::arg("body", fragment), fmt::arg("ending", cutOut ? "if (pixel.a < 0.5) discard;" : "")),
           errors);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes linking fail too, so this one check covers both.
    if (linked) return program;

    std::ranges::replace(errors, '\n', ' ');
    Log::Error("The shader \"{}\" does not compile: {}", shader.GetName(), errors);
    glDeleteProgram(program);
    return 0;
}

Program Compile(const Shader& shader, bool cutOut) {
    GLuint id = Link(shader, shader.VertexCode(), shader.FragmentCode(), cutOut);
    // The shader's declarations stay in place, so its properties still match the list of places by
    // index.
    if (id == 0) id = Link(shader, "", "return vec4(1, 0, 1, 1);", cutOut);
    const auto place = [id](const char* uniform) { return glGetUniformLocation(id, uniform); };
    Program program{id, place("viewProjection"), place("viewport"), place("time"), place("textureTransform")};
    for (const ShaderProperty& property : shader.Properties()) {
        program.properties.push_back(place(property.name.Text().c_str()));
    }
    return program;
}

}  // namespace

const Program& Program::For(const Shader& shader, bool cutOut) {
    static std::unordered_map<const Shader*, Program> programs[2];
    // References into an unordered_map survive later insertions, so callers may keep the result.
    // The key is an address, so a shader must not move.
    const auto [entry, isNew] = programs[cutOut].try_emplace(&shader);
    if (isNew) entry->second = Compile(shader, cutOut);
    return entry->second;
}

}  // namespace Platform::Gl
