#pragma once
// A linked shader program and the places of its inputs.
#include <string>

#include "engine/backend/gl/gl.h"

namespace eng {

class GlProgram {
public:
    // Throws std::runtime_error with the driver's log when a shader does not build.
    GlProgram(const char* vertex_source, const char* fragment_source);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLint attribute(const char* name) const { return glGetAttribLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace eng
