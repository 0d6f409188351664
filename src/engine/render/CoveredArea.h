#pragma once
#include <array>

namespace eng {

// The part of a picture that may hold anything drawn: a few disjoint boxes of
// whole pixels, or the whole picture when that is not known. A render target
// cleared to transparent black stays so outside what its camera drew, and a
// picture showing it need not draw the rest.
class CoveredArea {
public:
    // Pixels [x0, x1) x [y0, y1).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    static constexpr int kMaxBoxes = 8;

    // Anything may be anywhere.
    void SetWhole();
    // Nothing drawn yet.
    void SetEmpty();
    // Adds a box, joined with any box it overlaps or touches; past kMaxBoxes
    // the boxes are joined too, so they always stay disjoint.
    void Add(Box box);

    bool whole() const { return whole_; }
    int count() const { return count_; }
    const Box& box(int i) const { return boxes_[i]; }

private:
    bool whole_ = true;
    int count_ = 0;
    std::array<Box, kMaxBoxes> boxes_{};
};

}  // namespace eng
