#pragma once
// MenuPanel: fish game A's lobby screen. Three pages: the middle page with the mode buttons
// (normal rooms, battle, offline), the normal-room picker and the battle picker, each behind its
// feature switch; a top bar (back, sound settings, balances) and the shop, rank, history, help,
// store-rating, quest and exit buttons. The lobby starts the game-server connection with its
// login, steps back one page per back key and asks before leaving for the portal.
//
// `lobbyType` is the page shown now; `connectLobbyType` the page the login answer reopens (a
// player on a picker when the connection was remade returns to it). Both always move together.

#include <functional>

#include "fish_a/core/protocol/SendRequest.h"
#include "fish_a/screens/BaseScreen.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/InputField.h"

namespace Vurev {

class SellectNomalRoomPopup;
class ScaleBackGround;

class MenuPanel : public BaseScreen {
public:
    static inline Platform::Handle<MenuPanel> instance;

    // The requests the lobby and its pickers send: to the game server unless a test replaces it.
    using Sender = std::function<bool(REQUEST_CODE, SendRequest::Table)>;
    static inline Sender sender;
    static bool Send(REQUEST_CODE code, SendRequest::Table table);
    // Fast join by room number (both pickers): the field read as a 32-bit number (blanks and a
    // leading "+" allowed) is sent and the field cleared; anything else sends nothing and stays.
    static void SendFastJoin(Platform::InputField* field);

    // The battle page, as the battle picker gives it: `show` opens it (snapping its carousel to
    // the current button, with its light), `hide` closes it.
    struct ChallengePage {
        std::function<void()> show, hide;
    };
    ChallengePage selectChallengePopup;
    Platform::Handle<SellectNomalRoomPopup> sellectNomalRoomPopup;
    Platform::Handle<Platform::GameObject> listRoomPlay, midLobbyObject, btnBack;
    Platform::Handle<ScaleBackGround> scaleBackround;
    LOBBY_TYPE lobbyType = LOBBY_TYPE::NONE, connectLobbyType = LOBBY_TYPE::NONE;

    void Show(LOBBY_TYPE type) override;
    void Hide() override;
    void OnBack() override;
    // The exit question's OK: the portal, leaving the game server when connected.
    void HandleClickYesPopup() override;
    virtual void ShowListRoom();
    void ClickBattleBtn();
    void StartGameOff();
    void ConnectToServerLogic();
    void ConnectFail();
    void requestLogin(int32_t currencyId, const std::string& token);
    void ClickPower();
    void HandleClickYesPopupExitGame();
    void ClickShopButton();
    void ClickRank();
    void ClickPlayHistory();
    void ClickHelp();
    void ClickRate();
    void ClickQuestBtn();
    void ShowSoundPopup();
    // The bottom bar's avatar: the profile.
    void ShowProfilePopup();
    void HideMidObject();
    void ShowMidObject();
    void SetCursor() {}
    // Load hooks a scene may call: the offline game once both its parts are loaded, the battle
    // page once the waiting room is.
    void LoadEffectAndFishSuccess();
    void LoadOfflineSuccess();
    void LoadWaitingSuccess();
    bool isLoadEffectAndFishSuccess = false, isLoadOfflineSuccess = false, isLoadWaitingSuccess = false;

    // The store's rating page of this game for the endpoint table's store id.
    static std::string RateAddress(const std::string& storeId) { return "market://details?id=" + storeId; }

    // Builds the lobby's own nodes under `lobby` (the screen's node) and adds the screen to it.
    static MenuPanel* Build(Platform::GameObject* lobby);
    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetLobbyType(LOBBY_TYPE type) { lobbyType = connectLobbyType = type; }
    void SetShown(const Platform::Handle<Platform::GameObject>& node, bool shown);
    void HidePickers();
    void StartOfflineWhenLoaded();
    // The exit question; `ok` answers it.
    void AskExit(void (MenuPanel::*ok)());
};

}  // namespace Vurev
