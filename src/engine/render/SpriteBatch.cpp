#include "engine/render/SpriteBatch.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/GlDevice.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

const char* kVertex = R"(#version 300 es
uniform vec2 uTarget;
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; })";

struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

constexpr int kMaxQuads = 2048;

struct State {
    GlProgram program{kVertex, kFragment};
    std::array<Vertex, kMaxQuads * 4> vertices{};
    int quads = 0;
    Texture* texture = nullptr;
    unsigned vao = 0, vbo = 0, ibo = 0;
    uint32_t generation = 0;
    int width = 1, height = 1;
    int drawCalls = 0;
    bool open = false;
};

State& S() {
    static State state;
    return state;
}

void MakeBuffers(State& s) {
    if (s.generation == GlDevice::generation() && s.vao) return;
    s.generation = GlDevice::generation();
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glGenBuffers(1, &s.ibo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(s.vertices), nullptr, GL_STREAM_DRAW);
    std::vector<uint16_t> indices(kMaxQuads * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        const uint16_t b = static_cast<uint16_t>(q * 4);
        const uint16_t quad[6] = {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2),
                                  b, static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)};
        std::copy(quad, quad + 6, indices.begin() + q * 6);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(GlProgram::kPosition);
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(GlProgram::kUv);
    glVertexAttribPointer(GlProgram::kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(GlProgram::kColor);
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));
    glBindVertexArray(0);
}

void Flush() {
    State& s = S();
    if (!s.quads) return;
    Texture* texture = s.texture ? s.texture : Texture::White().get();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->glName());
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(s.quads) * 4 * sizeof(Vertex), s.vertices.data());
    glDrawElements(GL_TRIANGLES, s.quads * 6, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++s.drawCalls;
    s.quads = 0;
}

}  // namespace

void SpriteBatch::Begin(int targetWidth, int targetHeight) {
    State& s = S();
    s.drawCalls = 0;
    s.quads = 0;
    s.texture = nullptr;
    s.open = RenderSystem::drawing() && s.program.Use();
    if (!s.open) return;
    MakeBuffers(s);
    s.width = targetWidth > 0 ? targetWidth : 1;
    s.height = targetHeight > 0 ? targetHeight : 1;
    glUniform2f(s.program.Uniform("uTarget"), static_cast<float>(s.width), static_cast<float>(s.height));
    glUniform1i(s.program.Uniform("uTexture"), 0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SpriteBatch::DrawQuad(Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                           const glm::vec4& color) {
    State& s = S();
    if (!s.open) return;
    if (texture != s.texture || s.quads == kMaxQuads) {
        Flush();
        s.texture = texture;
    }
    Vertex* v = &s.vertices[static_cast<size_t>(s.quads) * 4];
    const uint8_t r = Image::ToByte(color.r), g = Image::ToByte(color.g), b = Image::ToByte(color.b),
                  a = Image::ToByte(color.a);
    for (int i = 0; i < 4; ++i) v[i] = Vertex{corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, r, g, b, a};
    ++s.quads;
}

void SpriteBatch::Draw(Texture* texture, const Rect& d, const glm::vec4& color, const Rect& uv) {
    const glm::vec2 corners[4] = {{d.x, d.y}, {d.xMax(), d.y}, {d.xMax(), d.yMax()}, {d.x, d.yMax()}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    DrawQuad(texture, corners, uvs, color);
}

void SpriteBatch::SetClip(const Rect* clip) {
    State& s = S();
    if (!s.open) return;
    Flush();
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clip->x), static_cast<GLint>(clip->y),
              static_cast<GLsizei>(clip->width > 0 ? clip->width : 0),
              static_cast<GLsizei>(clip->height > 0 ? clip->height : 0));
}

void SpriteBatch::End() {
    State& s = S();
    if (!s.open) return;
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    s.open = false;
}

int SpriteBatch::drawCalls() { return S().drawCalls; }

}  // namespace eng
