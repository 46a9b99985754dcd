#pragma once
// CoreMenuManager: the lobby controller of the app core tests' menu scene (CoreMenuScene). Init shows the lobby object with its game grid and header,
// refreshes the download state of every bundle tile in the grid and hides the spinner; tiles open
// games through ChooseGame. The header holds a small sign-in form; after a sign-in it shows the
// player's nickname and balance, and the chat hub is connected. There is no one-time-password
// form, so that hand-over does nothing.

#include "core/BSingleton.h"
#include "core/appcore/IMenuManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

class CoreMenuManager : public BSingleton<CoreMenuManager, IMenuManager> {
public:
    void Init() override;
    // Signed out: the toast "app003"; 999 (coming soon): the toast "app002"; otherwise the spinner,
    // SetCurGame and the game's scene behind the scene-change bar.
    void ChooseGame(int gameId) override;
    Platform::Routine ShowChooseRoom(Platform::Routine loadAsset, const GameAssetBundle& gameChoose) override;
    // Shows the sign-in form.
    void ShowDangNhap() override;
    void ShowLoginOTP(const std::string&) override {}
    // The lobby's sign-in reactions: the sign-in form hidden, the signed-in header, the chat hub
    // connected, the player in the lobby.
    void OnLoginSuccess();
    // The signed-in header's nickname and balance from the app core's account.
    void ShowAccount();

    // The game grid (its children are the tiles) and the header.
    Platform::Handle<Platform::GameObject> ListGame;
    Platform::Handle<Platform::GameObject> Header;
    // The header's two bars: the sign-in form, and the signed-in player.
    Platform::Handle<Platform::GameObject> HeaderBeforeLogin, HeaderAfterLogin;
    Platform::Handle<Platform::Text> TxtNickname, TxtGold;

protected:
    void Awake() override;

    std::string TypeName() const override { return "CoreMenuManager"; }
};
