#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace eng {

// How a surface is drawn: colour x texture x vertex colour, lit by the sun
// and the ambient light of RenderSettings or unlit. Materials are shared by
// pointer; MeshRenderer::material() makes a renderer its own copy.
class Material {
public:
    enum class Shading { Lit, Unlit };
    enum class Blend { Opaque, Alpha, Additive };

    std::string name;
    glm::vec4 color{1.f};
    std::shared_ptr<Texture> mainTexture;  // null draws as white
    glm::vec2 mainTextureScale{1.f};
    glm::vec2 mainTextureOffset{0.f};
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    // Drawn slightly in front of coplanar surfaces (lines on a court, shadows on the floor).
    bool decal = false;

    static std::shared_ptr<Material> Make(const glm::vec4& color, std::shared_ptr<Texture> texture = nullptr,
                                          Shading shading = Shading::Lit);
    // Unlit, alpha-blended, decal: a soft dark disc for blob shadows.
    static std::shared_ptr<Material> MakeBlobShadow(float opacity = 0.5f);
    // The white lit material drawn when a renderer has none.
    static const std::shared_ptr<Material>& Default();

    bool transparent() const { return blend != Blend::Opaque; }
};

}  // namespace eng
