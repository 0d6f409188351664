#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class GameObject;

// Draws a mesh at its object's placement: sub-mesh i with material i (the last
// material serves any further sub-meshes; none at all draws Material::Default()).
// Mesh and materials can be swapped at any time.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material = nullptr);

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    // Cameras draw the renderers whose layer bit is in their culling mask.
    int layer = 0;

    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its first material, made on first use (and
    // again after SetSharedMaterial), so a change (an outfit's texture) touches
    // nobody else.
    Material* material();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> instance_;
};

// Sets the layer of every MeshRenderer on the object and its descendants.
void SetRenderLayer(GameObject& root, int layer);

}  // namespace eng
