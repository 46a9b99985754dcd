#pragma once
// ListGameManager: the lobby's game grid and its category tabs. From the configuration it keeps
// only the tiles of available games (the others are destroyed for the rest of the scene), drops
// the tabs of empty categories (and the All tab when a single category is left), sizes the tab
// row, orders the tiles of the shown tab by the configuration's positions and sizes the scrolling
// content to the tiles. It also carries the support links (fan page, mail to support) and the app
// version. The tab last shown is remembered by the app core for the whole run.

#include <string>
#include <string_view>
#include <vector>

#include "core/BSingleton.h"
#include "core/appcore/GameAssetBundle.h"
#include "lobby/MiniGameButton.h"
#include "net/config/GameIds.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/core/Transform.h"

class ListGameManager : public BSingleton<ListGameManager> {
public:
    Platform::Handle<Platform::Button> BtnFanpage, BtnMailTo;
    Platform::Handle<Platform::Button> BtnAll, BtnCardGame, BtnSlotGame, BtnCasinoGame, BtnSkillGame, BtnMiniGame;
    Platform::Handle<Platform::GameObject> SlotJackpot;
    Platform::Handle<Platform::Transform> GridChooseType, BgChooseType;
    Platform::Handle<Platform::GameObject> PopupGuideVesk;
    Platform::Handle<Platform::Text> TxtVersion;
    std::vector<Platform::Handle<GameAssetBundle>> ListGame;
    std::vector<Platform::Handle<MiniGameButton>> ListMiniGame;
    Platform::Handle<Platform::GameObject> MultiSlotGame;  // the multi-slot tile (game id 990)
    Platform::Handle<Platform::Transform> RectContent;     // carries the grid layout

    void CheckGameStatus();
    void ShowCurGameType();
    void ShowAllGame();
    void ShowGameType(EGameType type);
    void SetRectContent(int numGame);
    void ShowDownloadDone(int gameId);
    void ShowGuideVesk();
    void SetPositionWhenEnableVoice(bool isEnableVoice);
    void SendEmail();
    static std::string MyEscapeURL(std::string_view text);

    const std::vector<Platform::Handle<GameAssetBundle>>& AvailableGames() const { return _listGameAvaiable; }
    const std::vector<Platform::Handle<MiniGameButton>>& AvailableMiniGames() const { return _lisMiniGameAvailable; }

    std::string TypeName() const override { return "ListGameManager"; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void CheckGameStatusSteps();
    void SelectTab(EGameType type);
    GameAssetBundle* AvailableGame(int32_t id) const;
    MiniGameButton* AvailableMiniGame(int32_t id) const;

    std::vector<Platform::Handle<GameAssetBundle>> _listGameAvaiable;
    std::vector<Platform::Handle<MiniGameButton>> _lisMiniGameAvailable;
};
