#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiGraphic.h"

namespace test {

// A dialog's panel read back from the frame (RGBA, bottom row first, in window
// pixels): how many of its pixels, away from its rounded corners and from the
// dialog's own widgets, differ from its colour, that is, show what lies behind.
class PanelPixels {
public:
    PanelPixels(const std::vector<uint8_t>& pixels, int width) : pixels_(pixels), width_(width) {}

    // The panel `panel` among the widgets of `dialog` (its other children, but
    // none as wide as the screen, such as its dim).
    int ShowingThrough(const eng::GameObject& dialog, const eng::GameObject& panel) {
        const eng::Rect frame = panel.GetComponent<eng::UiGraphic>()->ScreenRect();
        std::vector<eng::Rect> widgets;
        for (const eng::GameObject* child : dialog.children()) {
            const auto* g = child->GetComponent<eng::UiGraphic>();
            if (g && child != &panel && child->activeInHierarchy() && g->ScreenRect().width < frame.width * 1.5f)
                widgets.push_back(g->ScreenRect());
        }
        const int inset = 14;
        const int x0 = static_cast<int>(frame.x) + inset, x1 = static_cast<int>(frame.xMax()) - inset;
        const int y0 = static_cast<int>(frame.y) + inset, y1 = static_cast<int>(frame.yMax()) - inset;
        const uint8_t* face = At(x0, y0);
        int showing = 0;
        checked = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (OnAny(widgets, x, y)) continue;
                ++checked;
                const uint8_t* p = At(x, y);
                for (int c = 0; c < 3; ++c)
                    if (std::abs(p[c] - face[c]) > 2) {
                        ++showing;
                        break;
                    }
            }
        return showing;
    }
    int checked = 0;  // the panel's pixels compared by the last call

private:
    const uint8_t* At(int x, int y) const { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    static bool OnAny(const std::vector<eng::Rect>& rects, int x, int y) {
        for (const eng::Rect& r : rects)
            if (x >= r.x - 3 && x < r.xMax() + 3 && y >= r.y - 3 && y < r.yMax() + 3) return true;
        return false;
    }

    const std::vector<uint8_t>& pixels_;
    int width_;
};

}  // namespace test
