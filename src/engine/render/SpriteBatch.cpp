/*
 * Collects coloured or textured quads in one shared state and sends them to GL in batches, in the
 * order they were drawn. Begin sets up the GL state and opens the batch, DrawQuad fills the vertex
 * array, and Flush empties it whenever the texture, blending or clip changes or the array is full.
 * End sends the rest and restores depth writes. Outside Begin and End, or when RenderSystem is not
 * drawing, the drawing calls do nothing.
 */
#include "engine/render/SpriteBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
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

// Each quad has one colour: flat, it is not interpolated for every pixel.
const char* kVertex = R"(#version 300 es
uniform vec2 uTarget;
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kTexturedFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; })";

// Plain rectangles sample nothing: a software renderer spends most of a
// textured pixel on the fetch.
const char* kPlainFragment = R"(#version 300 es
precision mediump float;
flat in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; })";

// Uploaded as it lies in memory: position at byte 0, uv at 8, colour at 16, 20 bytes in all. The
// attribute pointers in MakeBuffers repeat these offsets and must change with it.
struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

// 2048 quads use 8192 vertices, so the highest index, 8191, fits the 16-bit index buffer.
constexpr int kMaxQuads = 2048;

struct State {
    GlProgram textured{kVertex, kTexturedFragment};
    GlProgram plain{kVertex, kPlainFragment};
    GlProgram* bound = nullptr;  // the program of the last flush since Begin
    std::array<Vertex, kMaxQuads * 4> vertices{};
    int quads = 0;
    Texture* texture = nullptr;  // null: plain colour
    bool opaque = false;         // plain colour at full alpha: drawn without blending
    bool blending = false;
    unsigned vao = 0, vbo = 0, ibo = 0;
    uint32_t generation = 0;
    int width = 1, height = 1;
    int drawCalls = 0;
    bool open = false;
    bool clipped = false;
    int clip[4] = {};  // x, y, width, height of the scissor while clipped
};

State& S() {
    static State state;
    return state;
}

void MakeBuffers(State& s) {
    // Buffer names belong to one device generation, so a new device gets new buffers.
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
        // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6 and 4,
        // 6, 7.
        const uint16_t quad[6] = {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2),
                                  b, static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)};
        std::copy(quad, quad + 6, indices.begin() + q * 6);
    }
    // Bound while the vertex array is, the index buffer becomes part of it, so Flush need not bind
    // it again.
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

// Binds the program a batch needs, building it on the first draw that needs it.
bool UseProgram(State& s, GlProgram& program) {
    // The uniforms below depend on the target size, which stays fixed until Begin clears bound and
    // so forces them to be sent again.
    if (s.bound == &program) return true;
    if (!program.Use()) return false;
    s.bound = &program;
    glUniform2f(program.Uniform("uTarget"), static_cast<float>(s.width), static_cast<float>(s.height));
    if (&program == &s.textured) glUniform1i(program.Uniform("uTexture"), 0);
    return true;
}

void Flush() {
    State& s = S();
    if (!s.quads) return;
    // Without a program the quads are discarded; kept, they would leave a full array full and the
    // next quad would be written past its end.
    if (!UseProgram(s, s.texture ? s.textured : s.plain)) {
        s.quads = 0;
        return;
    }
    if (s.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.texture->glName());
    }
    // Blending a pixel reads it back first; an opaque quad replaces it all the same.
    if (s.blending == s.opaque) {
        s.blending = !s.opaque;
        if (s.blending)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    glBindVertexArray(s.vao);
    // The array buffer binding is not part of the vertex array, so the upload needs it bound here.
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(s.quads) * 4 * sizeof(Vertex), s.vertices.data());
    glDrawElements(GL_TRIANGLES, s.quads * 6, GL_UNSIGNED_SHORT, nullptr);
    s.bound->CountDraw();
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
    s.opaque = false;
    s.bound = nullptr;
    s.open = RenderSystem::drawing();
    if (!s.open) return;
    MakeBuffers(s);
    // The vertex shader divides by the target size, so it is kept at 1 or more.
    s.width = targetWidth > 0 ? targetWidth : 1;
    s.height = targetHeight > 0 ? targetHeight : 1;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    s.blending = true;
    // Alpha has its own factors so that coverage adds up properly in a target: alpha 0.5 over an
    // empty pixel leaves 0.5, where GL_SRC_ALPHA for both would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SpriteBatch::DrawQuad(Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                           const glm::vec4& color) {
    State& s = S();
    if (!s.open) return;
    const uint8_t r = Image::ToByte(color.r), g = Image::ToByte(color.g), b = Image::ToByte(color.b),
                  a = Image::ToByte(color.a);
    const bool opaque = !texture && a == 255;
    // One draw call has one texture and one blend mode. The texture is kept as a bare pointer
    // until the flush, so it must live at least that long.
    if (texture != s.texture || opaque != s.opaque || s.quads == kMaxQuads) {
        Flush();
        s.texture = texture;
        s.opaque = opaque;
    }
    Vertex* v = &s.vertices[static_cast<size_t>(s.quads) * 4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex{corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, r, g, b, a};
    ++s.quads;
}

void SpriteBatch::Draw(Texture* texture, const Rect& d, const glm::vec4& color, const Rect& uv) {
    // Corners run counter-clockwise from the lower left, and the uvs follow the same order so that
    // each corner gets its own.
    const glm::vec2 corners[4] = {{d.x, d.y}, {d.xMax(), d.y}, {d.xMax(), d.yMax()}, {d.x, d.yMax()}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    DrawQuad(texture, corners, uvs, color);
}

void SpriteBatch::SetClip(const Rect* clip) {
    State& s = S();
    if (!s.open) return;
    // Quads already waiting belong to the old clip and must be drawn before the scissor changes.
    Flush();
    s.clipped = clip != nullptr;
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The casts drop fractions, so 10.7 becomes 10; a negative size is taken as 0, since glScissor
    // rejects negative ones.
    s.clip[0] = static_cast<GLint>(clip->x);
    s.clip[1] = static_cast<GLint>(clip->y);
    s.clip[2] = static_cast<GLsizei>(clip->width > 0 ? clip->width : 0);
    s.clip[3] = static_cast<GLsizei>(clip->height > 0 ? clip->height : 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(s.clip[0], s.clip[1], s.clip[2], s.clip[3]);
}

void SpriteBatch::DrawWithin(const CoveredArea::Box& within, Texture* texture, const Rect& destination,
                             const glm::vec4& color, const Rect& uv) {
    State& s = S();
    if (!s.open) return;
    Flush();
    int x0 = within.x0, y0 = within.y0, x1 = within.x1, y1 = within.y1;
    if (s.clipped) {
        // Narrows the box to its overlap with the current clip: x from 50 to 200 inside a clip at
        // 10 of width 100 leaves 50 to 110.
        x0 = std::max(x0, s.clip[0]);
        y0 = std::max(y0, s.clip[1]);
        x1 = std::min(x1, s.clip[0] + s.clip[2]);
        y1 = std::min(y1, s.clip[1] + s.clip[3]);
    }
    // No overlap means nothing to draw, and it would give glScissor a negative size.
    if (x1 <= x0 || y1 <= y0) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    Draw(texture, destination, color, uv);
    // The quad has to reach GL while the narrow scissor is set; the clip in force before is then
    // put back.
    Flush();
    if (s.clipped)
        glScissor(s.clip[0], s.clip[1], s.clip[2], s.clip[3]);
    else
        glDisable(GL_SCISSOR_TEST);
}

void SpriteBatch::End() {
    State& s = S();
    if (!s.open) return;
    Flush();
    // A clip left set by the caller would otherwise cut whatever is drawn or cleared next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    s.open = false;
    s.clipped = false;
}

int SpriteBatch::drawCalls() { return S().drawCalls; }

}  // namespace eng
