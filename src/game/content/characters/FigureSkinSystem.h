#pragma once
#include <vector>

#include "engine/core/World.h"

namespace game {

class FigureSkin;

// Skins every figure after the animators have posed the joints (order -10)
// and before the scene is drawn (order 0), only on frames that are drawn.
class FigureSkinSystem : public eng::EngineSystem {
public:
    static FigureSkinSystem& Instance();

    int order() const override { return -5; }
    void OnRender() override;

    void Add(FigureSkin* skin);
    void Remove(FigureSkin* skin);

private:
    FigureSkinSystem() = default;
    std::vector<FigureSkin*> skins_;
};

}  // namespace game
