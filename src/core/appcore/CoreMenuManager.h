#pragma once
// CoreMenuManager: the app core's own lobby controller, used by its own menu scene (CoreMenuScene)
// until the lobby's scene is in place. Init shows the lobby object with its game grid and header,
// refreshes the download state of every bundle tile in the grid and hides the spinner; tiles open
// games through ChooseGame. It has no login forms, so the sign-in hand-overs do nothing.

#include "core/BSingleton.h"
#include "core/appcore/IMenuManager.h"
#include "platform/engine/GameObject.h"

class CoreMenuManager : public BSingleton<CoreMenuManager, IMenuManager> {
public:
    void Init() override;
    // Signed out: the toast "app003"; 999 (coming soon): the toast "app002"; otherwise the spinner,
    // SetCurGame and the game's scene behind the scene-change bar.
    void ChooseGame(int gameId) override;
    Platform::Routine ShowChooseRoom(Platform::Routine loadAsset, const GameAssetBundle& gameChoose) override;
    void ShowDangNhap() override {}
    void ShowLoginOTP(const std::string&) override {}

    // The game grid (its children are the tiles) and the header.
    Platform::Handle<Platform::GameObject> ListGame;
    Platform::Handle<Platform::GameObject> Header;

    std::string TypeName() const override { return "CoreMenuManager"; }
};
