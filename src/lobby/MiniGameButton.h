#pragma once
// MiniGameButton: a mini-game button of the launcher and of the lobby grid as the lobby sees it:
// its mini-game id and lobby category, its download state, the disabled look of a game that the
// configuration marks unavailable, and its click. The mini-game frame's buttons derive from it and
// download and open the game windows; this base has no window to open.

#include <cstdint>
#include <string>

#include "net/config/GameIds.h"
#include "platform/engine/core/Component.h"

class MiniGameButton : public Platform::Component {
public:
    int32_t Id = 0;  // an EMiniGame id
    EGameType GameType = EGameType::MiniGame;

    // Refreshes the download marks from the bundle table and the cache.
    virtual void CheckIsCaching() {}
    // The look of a game the configuration marks unavailable: the button no longer reacts.
    virtual void ShowGameDisable();
    // Hides the download marks once the game's bundle is in the cache.
    virtual void ShowDownloadDone() {}
    virtual void BtnClick() {}

    bool IsDisabled() const { return disabled_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "MiniGameButton"; }

protected:
    void Start() override;

private:
    bool disabled_ = false;
};
