#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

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
        auto state = std::make_shared<State<T>>(State<T>{std::move(get), std::move(set), T{}, end});
        Tween tween(duration);
        tween.begin_ = [state] { state->from = state->get(); };
        tween.apply_ = [state](float t) { state->set(glm::mix(state->from, state->end, t)); };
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
    void Begin() {
        if (begin_) begin_();
    }
    void Apply(float t) {
        if (apply_) apply_(t);
    }

private:
    template <class T>
    struct State {
        std::function<T()> get;
        std::function<void(const T&)> set;
        T from;
        T end;
    };
    explicit Tween(float duration) : duration_(duration > 0.f ? duration : 0.f) {}

    float duration_;
    std::function<void()> begin_;
    std::function<void(float)> apply_;
    GameObject* target_ = nullptr;
};

}  // namespace eng
