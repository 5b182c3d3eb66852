/*
 * Compiles a vertex and a fragment shader, links them and keeps only the program. Each failure
 * throws with the driver's log, after deleting what was made so far.
 */
#include "engine/backend/gl/gl_program.h"

#include <stdexcept>
#include <vector>

namespace eng {

namespace {

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so the text is terminated even when the driver reports no log.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string("a shader does not build: ") + log.data());
}

}  // namespace

GlProgram::GlProgram(const char* vertex_source, const char* fragment_source) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex_source);
    GLuint fs = 0;
    // The destructor does not run for a constructor that throws, so the first shader is deleted by
    // hand.
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragment_source);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders live on until the program goes; this only gives up our hold on them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok) return;
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("a shader program does not link: ") + log);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace eng
