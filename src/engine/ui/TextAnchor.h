#pragma once

namespace eng {

// Where text sits in its rectangle (or around its anchor point).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left / bottom, 0.5 centre, 1 right / top.
inline float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) { return 1.f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace eng
