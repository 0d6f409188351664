/*
 * Keeps a renderer's mesh and materials and has RenderSystem draw it while it is enabled. The
 * shared and private material paths both work on the first entry of materials, so whichever was
 * set last is what gets drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace eng {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
    if (material) materials.push_back(std::move(material));
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    return materials.empty() ? Material::Default() : materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty())
        materials.push_back(std::move(material));
    else
        materials.front() = std::move(material);
}

Material* MeshRenderer::material() {
    // Comparing the front entry with instance_ notices a material swapped in from outside; the
    // copy is then taken afresh from that one, and edits made to the old copy do not carry over.
    if (!instance_ || materials.empty() || materials.front() != instance_) {
        instance_ = std::make_shared<Material>(*sharedMaterial());
        SetSharedMaterial(instance_);
    }
    return instance_.get();
}

void MeshRenderer::OnEnable() { RenderSystem::Instance().Add(this); }
void MeshRenderer::OnDisable() { RenderSystem::Instance().Remove(this); }

void SetRenderLayer(GameObject& root, int layer) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    for (MeshRenderer* r : renderers) r->layer = layer;
}

}  // namespace eng
