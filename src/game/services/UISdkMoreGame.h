#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// The list page of every promoted game: one entry per slot with the game's
// icon, title and description; a tap on an entry opens that game's store page.
class UISdkMoreGame : public eng::Component {
public:
    // One entry object per slot, named four letters and the slot's number
    // ("Item0"); each has the children "Icon", "Title" and "Des".
    std::vector<eng::GameObject*> allIconObj;

    // The game index in an entry's name, from its fifth character; -1 when there is none.
    static int EntryIndex(std::string_view entryName);
    void ClickIconURL(const eng::GameObject& entry);
    void OnBtnCloseClick();

    void Start() override;
    void Update() override;  // the back key closes the page
};

}  // namespace game
