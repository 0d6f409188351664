#pragma once
#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

// Builds a screen from its resource under a parent and destroys it again,
// releasing what it no longer needs. Owned by a screen creator.
class UICreator {
public:
    eng::GameObject* ojUI = nullptr;

    // What it builds is always destroyed again; the setter is there for callers and changes nothing.
    bool willDestroy() const { return true; }
    void setWillDestroy(bool) {}

    // The new screen object, or nullptr (logged) when the resource is missing.
    eng::GameObject* createUI(eng::GameObject* parent, std::string_view path);
    void desdroyUI();
};

}  // namespace game
