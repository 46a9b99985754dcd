#pragma once
// HeadlessScreenManager: fake fish screens for tests below the screen layer (the connection, the
// lobby and table handlers, the offline table): the screen and lobby page shown, a loading panel
// with its 20 s time-out, the command, confirm and online popups and a toast as texts, the top
// bar's two balances as labels, and an exit button that leaves the game server and returns to
// the portal. Its node "Lobby/Online" is shown while the lobby is connected and logged in. The
// lobby also has the normal-room picker with its tiers' jackpot labels and join buttons, two
// exchange buttons, and the invitation popup. The table screen is the fake table (HeadlessTable),
// opened with the table screen and reset when another screen shows.

#include <functional>
#include <string>
#include <vector>

#include "fish_a/core/model/IFishSeat.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class HeadlessTable;


class HeadlessScreenManager : public Platform::Component, public IScreenManager, public IFishTopBar {
public:
    // Builds the stand-in's nodes under `root` (a canvas) and returns it; `withTable` adds the
    // stand-in table, which the table screen then opens.
    static HeadlessScreenManager* Build(Platform::GameObject* root, bool withTable = true);

    // The offline table's screen, when the scene has one: built under the canvas with the
    // stand-in, shown with the offline screen code and hidden with any other; `leave` is the OK
    // of its time-out command, `back` its answer to the device's back key.
    struct OfflineScreen {
        std::function<void(Platform::GameObject* root)> build;
        std::function<void()> show, hide, leave, back;
    };
    static inline OfflineScreen offlineScreen;
    // The sound-settings window's switches, filled by the audio settings above this folder:
    // `build` fills the window's node, `shown` reads the stored switches when it opens.
    struct SoundSettings {
        std::function<void(Platform::GameObject* popup)> build;
        std::function<void()> shown;
    };
    static inline SoundSettings soundSettings;

    void ShowScreen(SCREEN_CODE screen, LOBBY_TYPE lobbyType) override;
    // The stand-in lobby and table alone, as the game's own screen manager switches screens: the
    // lobby (its page `lobbyType`) or the table opened for their codes, both closed for any other,
    // and the screen's label. Music, popups and the other screens are the caller's.
    void ShowStandInScreen(SCREEN_CODE screen, LOBBY_TYPE lobbyType);
    std::optional<SCREEN_CODE> GetCurrentScreenCode() const override { return screen_; }
    LOBBY_TYPE GetLobbyType() const override { return lobbyType_; }
    void ShowLoadingScreen(Action onTimeOut, const std::string& text) override;
    void HiddenLoadingScreen() override;
    void ShowCommandPopup(const std::string& content, COMMAND_SERVER command) override;
    bool IsCommandPopupIdle() const override;
    void ClickCommandAccept() override { OnCommandOk(); }
    void ShowConfirmPopup(const std::string& textContent, Action ok, Action cancel,
                          const std::string& textAccept) override;
    void ShowOnlinePopup(int32_t seconds, const std::string& info, const std::string& acceptText, ONLINE_STATE state,
                         Action ok, Action cancel, int32_t status) override;
    void ShowToastPopup(const std::string& content) override;
    void HideAllPopup() override;
    void HideConfirmPopup() override;
    bool IsShowPopup() const override;
    bool IsShopPopupShown() const override;
    // Stand-in windows: the help text, and the sound settings' two switches.
    void ShowHelpPopup() override;
    void ShowSoundPopup() override;
    void ConnectToServer() override;
    LOBBY_TYPE GetConnectLobbyType() const override { return connectLobbyType_; }
    void ShowInvitePopup(const std::string& info, Action ok, Action cancel) override;
    void ShowShopPopup(STATE_SHOP state) override;
    void UpdateJackpotValue(const std::vector<int32_t>& tierIds, const std::vector<int64_t>& funds) override;
    void HideNormalRoomPicker() override;
    void NormalRoomQuitGame() override;

    // The lobby's normal-room picker: asks the server for the tiers' jackpots and the REST list of
    // funds; its room buttons join a tier.
    void OpenNormalRooms();
    // The shop's two exchanges of a fixed amount (the shop's own screen comes with the lobby pages).
    void Exchange(bool moxToGem);
    void OnInvite(bool accepted);
    // Closes the invitation without answering it.
    void HideInvitePopup();

    void SetGem(int64_t value) override;
    void SetMox(int64_t value) override;

    // The popups' buttons.
    void OnCommandOk();
    void OnConfirm(bool accepted);
    // The lobby's exit: leaves the game server when connected, then returns to the portal.
    void QuitToPortal();

    bool IsLoadingShown() const;
    const std::string& CommandText() const { return commandText_; }
    const std::string& ConfirmText() const { return confirmText_; }
    const std::string& OnlineText() const { return onlineText_; }
    const std::string& ToastText() const { return toastText_; }
    const std::string& InviteText() const { return inviteText_; }
    std::string JackpotText(int32_t tier) const;
    COMMAND_SERVER Command() const { return command_; }
    HeadlessTable* Table() const { return table_.Get(); }
    // The game's own table screen opens the table itself (after its loading overlay); the
    // stand-in then only closes it.
    bool tableOpensWithItsScreen = false;
    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The scene's screen manager, which is this one unless the game's own screens are installed.
    IScreenManager& Screens() {
        IScreenManager* screens = IScreenManager::getInst();
        return screens ? *screens : *this;
    }
    void SetPopup(const char* node, bool shown);
    void ShowLobby(LOBBY_TYPE lobbyType);

    std::optional<SCREEN_CODE> screen_;
    LOBBY_TYPE lobbyType_ = LOBBY_TYPE::NONE, connectLobbyType_ = LOBBY_TYPE::NONE;
    Action loadingTimeOut_, confirmOk_, confirmCancel_, onlineOk_, onlineCancel_, inviteOk_, inviteCancel_;
    COMMAND_SERVER command_ = COMMAND_SERVER::NONE;
    std::string commandText_, confirmText_, onlineText_, toastText_, inviteText_;
    int32_t onlineStatus_ = 0;
    Platform::Handle<Platform::Text> screenText_, loadingText_, commandLabel_, confirmLabel_, onlineLabel_, toastLabel_,
        gemLabel_, moxLabel_, inviteLabel_, shopLabel_;
    Platform::Handle<Platform::Text> jackpotLabels_[3];
    Platform::Handle<HeadlessTable> table_;
};

}  // namespace Vurev
