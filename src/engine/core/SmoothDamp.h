#pragma once

namespace eng {

// Moves `current` towards `target` like a critically damped spring that
// takes about `smoothTime` seconds, keeping its speed in `velocity` between
// calls; never overshoots. A step of no time changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace eng
