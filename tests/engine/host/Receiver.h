/*
 * Turns the messages sent to a game object into a list of strings a test can compare, in order of
 * arrival.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace test {

// Records every message its object receives, by "method:argument".
struct Receiver : eng::Component {
    std::vector<std::string> got;
    explicit Receiver(std::vector<std::string> methods) {
        // Every handler keeps its own copy of the name, since the methods list is gone once the
        // constructor returns.
        for (auto& m : methods)
            OnMessage(m, [this, m](std::string_view arg) { got.push_back(m + ":" + std::string(arg)); });
    }
};

inline Receiver* MakeReceiver(const std::string& object, std::vector<std::string> methods) {
    return eng::GameObject::Create(object)->AddComponent<Receiver>(std::move(methods));
}

}  // namespace test
