#pragma once

namespace game {

// The counts that saved choices are range-checked by: the opponents of each
// roster, the World Tour's tournaments and the courts. Kept with the saved
// data so it need not reach up into the match or the store; GlobalDefine and
// Store take theirs from here.
struct CatalogueCounts {
    static constexpr int kRoster = 32;
    static constexpr int kWorldTours = 14;
    static constexpr int kCourts = 4;

    CatalogueCounts() = delete;
};

}  // namespace game
