#pragma once

namespace game {

// Registers the bridge's resources: "UI/MoreGames", the cross-promotion
// catalogue with its promotional page and the quit dialog, made by the
// bridge on its first frame.
class HostBridgeContent {
public:
    static void Register();
    HostBridgeContent() = delete;
};

}  // namespace game
