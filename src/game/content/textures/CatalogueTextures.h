#pragma once
#include <glm/glm.hpp>

namespace game {

// A hard court's colours in one of the tournaments' colour schemes (the
// store's court textures): inside the lines and around them.
struct HardCourtColours {
    glm::vec4 inside, surround;
    static HardCourtColours Of(int scheme);
};

// Registers a generated texture for every texture path of the store's
// catalogue: clothes, caps (also worn as scarves), rackets, skin, faces, hair,
// the computer characters' portraits and the hard-court surfaces.
void RegisterCatalogueTextures();

}  // namespace game
