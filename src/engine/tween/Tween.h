#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <type_traits>
#include <variant>

namespace eng {

class GameObject;
class Transform;

// One property animation: from the value the getter reads when the tween is
// reached in its sequence, to an end value, linearly over `duration` seconds.
// The setter writes every step. A tween may name the object it animates; the
// sequence holding it dies with that object.
class Tween {
public:
    template <class T>
    static Tween To(std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                          std::is_same_v<T, glm::vec4>,
                      "tweens animate floats and vectors");
        Tween tween(duration);
        tween.track_ = Track<T>{std::move(get), std::move(set), T{}, end};
        return tween;
    }
    // A colour tween that changes the alpha only; red, green and blue are read
    // afresh each step so that another writer of them is not undone.
    static Tween Alpha(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set, float alpha,
                       float duration);
    static Tween LocalMove(Transform& transform, const glm::vec3& end, float duration);
    static Tween Scale(Transform& transform, const glm::vec3& end, float duration);

    Tween& SetTarget(GameObject* target) {
        target_ = target;
        return *this;
    }
    GameObject* target() const { return target_; }
    float duration() const { return duration_; }

    // Driven by the sequence: Begin when reached, Apply with progress 0..1.
    void Begin();
    void Apply(float t);

private:
    // The getter and setter live in the tween itself (no shared state), so a
    // tween of small functions costs no heap allocation.
    template <class T>
    struct Track {
        std::function<T()> get;
        std::function<void(const T&)> set;
        T from;
        T end;
    };
    struct AlphaTrack {
        std::function<glm::vec4()> get;
        std::function<void(const glm::vec4&)> set;
        float from;
        float end;
    };

    explicit Tween(float duration) : duration_(duration > 0.f ? duration : 0.f) {}

    float duration_;
    std::variant<std::monostate, Track<float>, Track<glm::vec2>, Track<glm::vec3>, Track<glm::vec4>, AlphaTrack> track_;
    GameObject* target_ = nullptr;
};

}  // namespace eng
