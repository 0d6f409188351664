#pragma once

namespace game {

// Registers a generated texture for every texture path of the store's
// catalogue: clothes, caps (also worn as scarves), rackets, skin, faces, hair,
// the computer characters' portraits and the hard-court surfaces.
void RegisterCatalogueTextures();

}  // namespace game
