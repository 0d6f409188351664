/*
 * Creates shared materials with their common settings filled in.
 */
#include "engine/render/Material.h"

namespace eng {

std::shared_ptr<Material> Material::Make(const glm::vec4& color, std::shared_ptr<Texture> texture, Shading shading) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->mainTexture = std::move(texture);
    m->shading = shading;
    return m;
}

std::shared_ptr<Material> Material::MakeBlobShadow(float opacity) {
    // The white tint leaves the texture's colours unchanged, so opacity only scales its alpha.
    auto m = Make(glm::vec4(1.f, 1.f, 1.f, opacity), Texture::BlobShadow(), Shading::Unlit);
    m->name = "BlobShadow";
    m->blend = Blend::Alpha;
    m->decal = true;
    return m;
}

const std::shared_ptr<Material>& Material::Default() {
    // One instance is shared by every caller, so changing it changes all its users.
    static const std::shared_ptr<Material> material = Make(glm::vec4(1.f));
    return material;
}

}  // namespace eng
