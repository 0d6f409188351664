#pragma once
#include <initializer_list>
#include <vector>

namespace eng {
class GameObject;
class UiWidget;
}  // namespace eng

namespace game {

// The buttons of a panel, one row under the other. Arrange() closes the rows
// up around those shown, each taking the next place from the top, and fits
// the panel's height to them with its top edge kept: a hidden button leaves
// no gap.
class ButtonColumn {
public:
    // The panel as built, tall enough for every row; its rows hang from its top.
    void SetPanel(eng::UiWidget* panel);
    // A row of faces that share one place (a switch's two faces, say), below
    // the rows added before.
    void AddRow(std::initializer_list<eng::GameObject*> faces);
    void Arrange() const;

private:
    eng::UiWidget* panel_ = nullptr;
    float builtHeight_ = 0.f;
    float builtTop_ = 0.f;  // the panel's top edge from its parent's anchor
    std::vector<std::vector<eng::GameObject*>> rows_;
    std::vector<float> places_;  // each row's height on the panel as built
};

}  // namespace game
