/*
 * Builds a GL program in one go: both stages are compiled, attached, given their attribute
 * indices, linked and detached. A failed stage or link throws, so a constructed program is a
 * linked one. Uniform locations are then fetched on first use and kept. All of it needs a current
 * GL context.
 */
#include "host/desktop/ShaderProgram.h"

#include <stdexcept>
#include <vector>

namespace host::gl {

namespace {
Shader compile(GLenum kind, const char* source) {
    Shader shader(glCreateShader(kind));
    glShaderSource(shader.get(), 1, &source, nullptr);
    glCompileShader(shader.get());
    GLint ok = 0;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader.get(), GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed byte keeps the text terminated even when the driver reports a length of
        // 0.
        std::vector<char> log(static_cast<size_t>(length) + 1);
        glGetShaderInfoLog(shader.get(), length, nullptr, log.data());
        throw std::runtime_error(std::string("shader compile failed: ") + log.data());
    }
    return shader;
}
}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource,
                             std::initializer_list<const char*> attributes) {
    Shader vertex = compile(GL_VERTEX_SHADER, vertexSource);
    Shader fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = Program(glCreateProgram());
    glAttachShader(program_.get(), vertex.get());
    glAttachShader(program_.get(), fragment.get());
    GLuint index = 0;
    // Indices follow list order: {"pos", "uv"} gives pos 0 and uv 1. Bindings count only at the
    // next link, so this comes before it.
    for (const char* name : attributes) glBindAttribLocation(program_.get(), index++, name);
    glLinkProgram(program_.get());
    GLint ok = 0;
    glGetProgramiv(program_.get(), GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_.get(), GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length) + 1);
        glGetProgramInfoLog(program_.get(), length, nullptr, log.data());
        throw std::runtime_error(std::string("shader link failed: ") + log.data());
    }
    // An attached shader outlives its deletion; detaching lets it go.
    glDetachShader(program_.get(), vertex.get());
    glDetachShader(program_.get(), fragment.get());
}

GLint ShaderProgram::uniform(const char* name) {
    auto found = uniforms_.find(name);
    if (found != uniforms_.end()) return found->second;
    GLint location = glGetUniformLocation(program_.get(), name);
    // A -1 is kept too, so an absent name asks the driver once.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace host::gl
