#pragma once
#include "engine/core/Component.h"

namespace game {

// The back key over a match: while play runs it stops time and asks whether
// to retire (the retire dialog straight over the match); over that dialog it
// declines. Anything else falls through to the quit dialog. Training has no
// retire dialog, so there the quit dialog is asked at once.
class MatchBackKey : public eng::Component {
public:
    void Update() override;

private:
    static void OpenRetire();
};

}  // namespace game
