/*
 * Turns a pair of GLSL sources into a linked program the first time it is used on an open device.
 * Use() compares the recorded device generation with the current one; a mismatch forgets the old
 * GL name and runs Build(), which sets program_ only after a successful link. The generation is
 * recorded before building, so a failed build is not retried on each Use(): it keeps returning
 * false until the generation changes.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlDevice.h"

namespace eng {
namespace {
int gLinked = 0;
int gDrawn = 0;

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource)
    : vertexSource_(vertexSource), fragmentSource_(fragmentSource) {}

GlProgram::~GlProgram() {
    // A name from an earlier generation is not deleted, because the same number may belong to
    // another program on the current device.
    if (program_ && generation_ == GlDevice::generation() && GlDevice::isOpen()) glDeleteProgram(program_);
}

bool GlProgram::Use() {
    if (!GlDevice::isOpen()) return false;
    if (generation_ != GlDevice::generation()) {
        program_ = 0;
        generation_ = GlDevice::generation();
        Build();
    }
    if (!program_) return false;
    glUseProgram(program_);
    return true;
}

int GlProgram::Uniform(const char* name) const { return program_ ? glGetUniformLocation(program_, name) : -1; }

void GlProgram::CountDraw() {
    // Counts once per successful link, as Build() resets the flag; a hundred draws still add 1.
    if (drawnSinceLinked_) return;
    drawnSinceLinked_ = true;
    ++gDrawn;
}

int GlProgram::linkedCount() { return gLinked; }
int GlProgram::drawnCount() { return gDrawn; }

void GlProgram::Build() {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource_);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource_);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Bindings take effect at link time, so they must come before glLinkProgram. Mesh::Bind relies
    // on these fixed locations.
    glBindAttribLocation(p, kPosition, "aPosition");
    glBindAttribLocation(p, kNormal, "aNormal");
    glBindAttribLocation(p, kUv, "aUv");
    glBindAttribLocation(p, kColor, "aColor");
    glLinkProgram(p);
    // GL keeps attached shaders alive until the program goes, so this only gives up our hold on
    // them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(std::string("shader program does not link: ") + log);
        glDeleteProgram(p);
        return;
    }
    program_ = p;
    drawnSinceLinked_ = false;
    ++gLinked;
}

}  // namespace eng
