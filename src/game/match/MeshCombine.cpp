/*
 * Builds one mesh from all the renderers found under the object, then hands it to the object's own
 * renderer. The source parts are read first and the object's mesh is replaced last, because that
 * mesh can itself be one of the parts.
 */
#include "game/match/MeshCombine.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void MeshCombine::Start() {
    eng::GameObject& self = gameObject();
    std::vector<eng::MeshRenderer*> renderers;
    self.GetComponentsInChildren(renderers, false);

    auto merged = std::make_shared<eng::Mesh>();
    merged->name = self.name + " (merged)";
    std::vector<std::shared_ptr<eng::Material>> materials;
    const glm::mat4 toSelf = self.transform.worldToLocal();
    eng::MeshRenderer* own = self.GetComponent<eng::MeshRenderer>();
    for (eng::MeshRenderer* r : renderers) {
        if (r->mesh) {
            const eng::Mesh& part = *r->mesh;
            // Takes a vertex from the part's space through world space into this object's space,
            // so the merged mesh still follows the object when it moves.
            const glm::mat4 place = toSelf * r->transform().localToWorld();
            // Each sub-mesh of the part becomes a sub-mesh of its own, with its material.
            for (int i = 0; i < part.subMeshCount(); ++i) {
                eng::Mesh::SubMesh range = part.subMesh(i);
                eng::Mesh piece;
                piece.vertices = part.vertices;
                piece.indices.assign(part.indices.begin() + range.firstIndex,
                                     part.indices.begin() + range.firstIndex + range.indexCount);
                merged->Append(piece, place, true);
                // One material is pushed for each appended sub-mesh, which keeps both lists in
                // step. With three sub-meshes and two materials, the third sub-mesh reuses the
                // second material.
                materials.push_back(r->materials.empty() ? eng::Material::Default()
                                    : i < static_cast<int>(r->materials.size()) ? r->materials[i]
                                                                                : r->materials.back());
            }
        }
        // The object's own renderer stays enabled because it will draw the merged mesh.
        if (r != own) r->SetEnabled(false);
        r->gameObject().SetActive(false);
    }
    if (!own) own = self.AddComponent<eng::MeshRenderer>();
    own->mesh = merged;
    own->materials = std::move(materials);
    self.SetActiveRecursively(true);
}

}  // namespace game
