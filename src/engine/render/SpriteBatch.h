#pragma once
#include <glm/glm.hpp>

#include "engine/render/CoveredArea.h"
#include "engine/render/Rect.h"

namespace eng {

class Texture;

// Batched 2D quads in pixels of the framebuffer being drawn: origin at the
// bottom-left, y up (the same frame as touches). Draw between Begin and End,
// from an EngineSystem whose order() is above RenderSystem's (0), so the quads
// land on top of the 3D view. Without an open device, or while RenderSystem is
// suspended, every call does nothing.
// Quads are alpha-blended, drawn in call order, with no depth test; plain
// colour at full alpha is written without blending, to the same effect.
class SpriteBatch {
public:
    // Starts a batch over a target of the given size in pixels
    // (the screen: GlDevice::width() x GlDevice::height()).
    static void Begin(int targetWidth, int targetHeight);
    // A textured quad; `uv` picks the part of the texture (0..1, v up).
    // A null texture draws plain colour.
    static void Draw(Texture* texture, const Rect& destination, const glm::vec4& color = glm::vec4(1.f),
                     const Rect& uv = Rect{0.f, 0.f, 1.f, 1.f});
    // A free quad: corners and their texture coordinates counter-clockwise from the lower-left.
    static void DrawQuad(Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                         const glm::vec4& color = glm::vec4(1.f));
    // Clips the following quads to a rectangle in pixels (nullptr: no clip).
    static void SetClip(const Rect* clip);
    // A quad drawn only on the pixels of `within` (and of the clip), the rest
    // of it left undrawn; each pixel drawn is the one the whole quad gives.
    static void DrawWithin(const CoveredArea::Box& within, Texture* texture, const Rect& destination,
                           const glm::vec4& color = glm::vec4(1.f), const Rect& uv = Rect{0.f, 0.f, 1.f, 1.f});
    static void End();

    // Draw calls issued since the last Begin (for tests and benchmarks).
    static int drawCalls();
};

}  // namespace eng
