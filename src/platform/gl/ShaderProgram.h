#pragma once
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"

namespace platform::gl {

// Shader sources are written once without a #version line and compiled as
// GLSL 3.30 core here; the same text compiles as GLSL ES 3.00 with kEsPrelude.
inline constexpr std::string_view kDesktopPrelude = "#version 330 core\n";
inline constexpr std::string_view kEsPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// A linked vertex + fragment program with its uniform locations cached by name.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False, with the compiler's log in the engine log, when it does not build.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
               std::string_view prelude = kDesktopPrelude);
    void Use() const { glUseProgram(program_); }
    GLuint id() const { return program_; }

    GLint Location(const char* uniform);
    void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
    void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
    void Set(const char* uniform, const engine::Vector3& v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, const engine::Vector4& v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
    void Set(const char* uniform, const engine::Matrix4& m) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &m[0][0]); }
    void Set(const char* uniform, const glm::mat3& m) { glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &m[0][0]); }

private:
    // Looked up by the caller's own text, so asking for a known uniform makes no string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    GLuint program_ = 0;
    std::string name_;
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations_;
};

} // namespace platform::gl
