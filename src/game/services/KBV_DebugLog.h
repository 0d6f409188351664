#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// The developer's on-screen log: while Open, it keeps the last 20 lines it
// is given (the engine log's lines included) and draws them in red at the
// top-left, oldest first. It survives scene changes.
class KBV_DebugLog : public eng::Component {
public:
    static constexpr size_t kMaxLines = 20;
    static constexpr int kFontSize = 26;
    static KBV_DebugLog* instance;

    bool Open = false;
    std::deque<std::string> logList;

    void Log(std::string_view text);
    // Log on the registered log, if there is one: writers need not test for it.
    static void Write(std::string_view text);
    // Makes the one log of the process, before the first scene, switched on
    // as the build's settings say; nothing when one lives.
    static void Launch();

    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;
    static void ResetStatics();

private:
    int sink_ = 0;
};

}  // namespace game
