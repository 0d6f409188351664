#pragma once
#include <array>
#include <span>
#include <string_view>

namespace eng {
class UiImage;
}

namespace game {

// The store's view of the catalogue and the saved records, per played model
// (male or female) and category: how many items, their prices, labels and
// pictures, who owns what, what is worn, and wearing an item.
class StoreGoods {
public:
    enum ShowPart : int { RACKET = 0, CLOTHES = 1, CAP = 2, SCARF = 3 };
    static constexpr int kParts = 4;
    static constexpr int kMaxItems = 7;

    static int Count(bool boy, int part);
    static int Price(bool boy, int part, int index);  // 0 outside the category
    static std::string_view Label(bool boy, int part, int index);
    // The tile picture: the item's texture (clothes in the lighter skin's version).
    static std::string_view PicturePath(bool boy, int part, int index);
    // A tile's or window's picture slots: racket, cap, scarf, male clothes, female clothes.
    using PictureSlots = std::array<eng::UiImage*, 5>;
    // Shows only the slot of the category for the played model and returns it (nullptr: none).
    static eng::UiImage* ShowPictureSlot(const PictureSlots& slots, bool boy, int part);
    // The saved ownership list (-1 not owned, 0 own look, 1 bought, 2 bought and worn).
    static std::span<int> Ownership(bool boy, int part);
    static void SaveBought(bool boy, int part, int index);
    // Bought already (ownership 1 or 2): never sold again.
    static bool IsBought(bool boy, int part, int index);
    // The item the saved outfit wears in the category, or -1.
    static int WornItem(bool boy, int part);
    // Puts the item into the saved outfit (the ownership stays as it is).
    static void Wear(bool boy, int part, int index);

    StoreGoods() = delete;
};

}  // namespace game
