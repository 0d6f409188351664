#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace eng

namespace game {

// Rigid skinning of a figure's parts. Each part is one object straight under
// the figure's root with one mesh and one material (so an outfit swaps a
// part's texture and shows or hides it as a whole); every vertex of it
// follows one joint. Before each drawn frame, after the animators have
// posed the joints, the part meshes are moved to the pose.
class FigureSkin : public eng::Component {
public:
    struct BoundVertex {
        int joint;           // index into joints()
        glm::vec3 position;  // in the joint's frame
        glm::vec3 normal;
    };

    // The joints the parts follow; set before parts are added.
    void SetJoints(std::vector<eng::Transform*> joints);
    const std::vector<eng::Transform*>& joints() const { return joints_; }
    // A part drawn by `renderer`, whose mesh this skin rewrites.
    void AddPart(eng::MeshRenderer& renderer, std::vector<BoundVertex> vertices);

    // Poses every visible part's mesh from the joints' current placements.
    void Skin();

    void Awake() override;
    void OnDestroy() override;

private:
    struct Part {
        eng::MeshRenderer* renderer;
        std::vector<BoundVertex> vertices;
    };
    std::vector<eng::Transform*> joints_;
    std::vector<glm::mat4> jointMatrices_;
    std::vector<Part> parts_;
};

}  // namespace game
