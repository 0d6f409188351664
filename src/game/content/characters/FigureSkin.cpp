/*
 * Moves a figure's mesh vertices with its joints on the CPU, each vertex following a single joint:
 * joints and parts are registered first, then Skin() overwrites the meshes in place.
 */
#include "game/content/characters/FigureSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/characters/FigureSkinSystem.h"

namespace game {

void FigureSkin::SetJoints(std::vector<eng::Transform*> joints) {
    joints_ = std::move(joints);
    jointMatrices_.assign(joints_.size(), glm::mat4(1.f));
}

void FigureSkin::AddPart(eng::MeshRenderer& renderer, std::vector<BoundVertex> vertices) {
    parts_.push_back(Part{&renderer, std::move(vertices)});
}

void FigureSkin::Skin() {
    const glm::mat4 toFigure = transform().worldToLocal();
    // Multiplying by the root's inverse cancels the figure's own placement, so moving the whole
    // figure leaves its vertices unchanged.
    for (size_t j = 0; j < joints_.size(); ++j) jointMatrices_[j] = toFigure * joints_[j]->localToWorld();
    for (Part& part : parts_) {
        eng::Mesh* mesh = part.renderer->mesh.get();
        // Bindings pair with mesh vertices by index, so the counts must match; a hidden part keeps
        // its last shape until skinned while active.
        if (!mesh || !part.renderer->gameObject().activeInHierarchy() || mesh->vertices.size() != part.vertices.size())
            continue;
        // Parts hang straight under the root, so the root's frame is theirs.
        for (size_t i = 0; i < part.vertices.size(); ++i) {
            const BoundVertex& b = part.vertices[i];
            const glm::mat4& m = jointMatrices_[b.joint];
            mesh->vertices[i].position = glm::vec3(m * glm::vec4(b.position, 1.f));
            // The 3x3 part drops the translation, which must not bend a direction.
            mesh->vertices[i].normal = glm::mat3(m) * b.normal;
        }
        mesh->MarkChanged();
    }
}

void FigureSkin::Awake() { FigureSkinSystem::Instance().Add(this); }
void FigureSkin::OnDestroy() { FigureSkinSystem::Instance().Remove(this); }

}  // namespace game
