#pragma once
// A linked shader program built from GLSL ES 3.00 sources, with its uniform locations looked up
// once by name. A program that fails to compile or link throws with the driver's log.

#include <string>
#include <unordered_map>

#include "host/desktop/GlHandles.h"

namespace host::gl {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    // Attribute names are bound to their index in `attributes` before linking.
    ShaderProgram(const char* vertexSource, const char* fragmentSource,
                  std::initializer_list<const char*> attributes);

    GLuint id() const { return program_.get(); }
    void use() const { glUseProgram(program_.get()); }
    // -1 for a uniform the program does not have (the driver ignores it then).
    GLint uniform(const char* name);

  private:
    Program program_;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace host::gl
