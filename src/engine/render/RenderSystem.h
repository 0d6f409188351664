#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/MeshPass.h"
#include "engine/render/SkyPass.h"

namespace eng {

class Camera;
class CoveredArea;
class Material;
class Mesh;
class MeshRenderer;
class TrailRenderer;

// Draws every active renderer for every camera in the render phase of the
// frame (order 0): cameras with a target first, then the screen's, each by
// depth; opaque sub-meshes grouped by material, then transparent ones and
// trails from far to near. Without an open GlDevice, or while suspended, it
// draws nothing, so headless runs pay nothing. Systems with a higher order()
// draw on top afterwards (the UI, with SpriteBatch).
class RenderSystem : public EngineSystem {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int cameras = 0;
    };

    // The one instance, added to the World on first use.
    static RenderSystem& Instance();

    // Headless screenshot runs draw only the frame they keep.
    static void SetSuspended(bool suspended);
    // True when this frame draws: a device is open and drawing is not suspended.
    static bool drawing();
    static void ResetStatics();

    int order() const override { return 0; }
    void OnRender() override;

    const Stats& lastFrame() const { return stats_; }

    void Add(MeshRenderer* renderer);
    void Remove(MeshRenderer* renderer);
    void Add(TrailRenderer* trail);
    void Remove(TrailRenderer* trail);

private:
    RenderSystem();
    struct Item {
        Mesh* mesh;
        uint32_t firstIndex;
        uint32_t indexCount;
        const Material* material;
        glm::mat4 model;
        float distance;
        int sequence;  // ties keep the order of collection
    };
    void RenderCamera(Camera& camera);
    // Gathers what the camera draws; where it lands goes into `drawnArea` unless null.
    void Collect(const Camera& camera, const glm::mat4& viewProjection, const glm::vec3& eye, CoveredArea* drawnArea);
    // The camera's target's drawn area, emptied, when what the camera draws
    // now is all it will hold; else null, the area made whole.
    static CoveredArea* DrawnAreaToNote(const Camera& camera);

    std::vector<MeshRenderer*> renderers_;
    std::vector<TrailRenderer*> trails_;
    std::vector<Camera*> cameras_;
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    MeshPass meshPass_;
    SkyPass skyPass_;
    Stats stats_;
};

}  // namespace eng
