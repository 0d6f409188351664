#pragma once
#include "engine/core/Component.h"

namespace game {

// Merges the meshes of its object and its children into one mesh on the
// object, one sub-mesh per merged mesh, on its first frame, so a static set
// costs one renderer (and, where neighbouring parts share a material, one draw).
// Each merged part keeps its place relative to the object and stops drawing
// itself, so nothing is drawn twice.
class MeshCombine : public eng::Component {
public:
    void Start() override;
};

}  // namespace game
