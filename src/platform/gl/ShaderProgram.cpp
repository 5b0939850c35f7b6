/*
 * Compiles a vertex and a fragment stage, links them, and holds the resulting GL program. Build
 * sends both stages through Compile and swaps the new program in only after it links, so a failed
 * rebuild leaves the earlier program in use. Location answers from a name cache that belongs to
 * the held program and is emptied at the swap.
 */
#include "platform/gl/ShaderProgram.h"

#include <vector>

#include "engine/Log.h"

namespace platform::gl {

namespace {

GLuint Compile(GLenum stage, std::string_view prelude, std::string_view body, std::string_view name) {
    GLuint shader = glCreateShader(stage);
    // The explicit lengths let the views lack a terminating null. The prelude goes first because
    // GLSL wants #version ahead of any other code.
    const char* parts[2] = {prelude.data(), body.data()};
    const GLint lengths[2] = {static_cast<GLint>(prelude.size()), static_cast<GLint>(body.size())};
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // Holds at least one zeroed char, so the log prints as an empty string when GL reports length
    // 0.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    engine::Debug::LogError(engine::Debug::Format("shader '", name, "' (", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                                                  ") does not compile: ", log.data()));
    glDeleteShader(shader);
    return 0;
}

} // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                          std::string_view prelude) {
    name_ = name;
    GLuint vs = Compile(GL_VERTEX_SHADER, prelude, vertexBody, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, prelude, fragmentBody, name);
    // Checked after both compiles, so errors in both stages reach the log in one run.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only flagged here; GL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        engine::Debug::LogError(engine::Debug::Format("shader '", name, "' does not link: ", log));
        glDeleteProgram(program);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = program;
    locations_.clear();
    return true;
}

GLint ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(std::string_view(uniform));
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(program_, uniform);
    // A name GL does not know is cached as -1, which the glUniform calls ignore.
    locations_.emplace(uniform, loc);
    return loc;
}

} // namespace platform::gl
