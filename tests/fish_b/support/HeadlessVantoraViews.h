#pragma once
// HeadlessVantoraViews: test views of the game's screens, for tests that run the logic without
// the game's own views: the screen code, the lobby's labels (name, VIP, both balances, top
// winners and top jackpots) with an exchange field and the play button, the room's node with its
// seats and fish as labels, the loading popup, the command popup with its command and priority,
// the yes/no question and the count-down question, as widgets that a dump shows and taps press.
// Installs itself as the game's views while it lives.

#include <functional>
#include <string>

#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/UIManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

class HeadlessVantoraViews : public Platform::Component,
                             public IScreenManager,
                             public IPopupPanel,
                             public ILobbyPanel,
                             public ISeatViewFactory,
                             public IRoomPopups,
                             public IFishViewFactory {
public:
    // Adds the views and their widgets under `root`.
    static HeadlessVantoraViews* Build(Platform::GameObject* root);

    // IScreenManager
    void ShowScreen(SCREEN_CODE screen) override;
    SCREEN_CODE CurrentScreen() const override { return screen_; }
    void OnBack() override;
    // IPopupPanel
    void ShowCommandPopup(const std::string& text, COMMAND_SERVER command, POPUP_LEVEL_PRIORITY priority) override;
    bool CheckStatusShowCommandPopup() const override { return Shown("CommandPopup"); }
    void ShowLoading(std::function<void()> onTimeOut) override;
    void HideLoading() override;
    void ShowCountDownPopup(const std::string& text, int seconds, std::function<void()> cancel,
                            std::function<void()> ok) override;
    // ILobbyPanel
    void SetupInfo(bool viewerCheck) override;
    void UpdateBalanceHeader() override;
    void SetCountTimeInLobby() override;

    // ISeatViewFactory
    std::unique_ptr<IActorUI> CreateActorUI() override;
    std::unique_ptr<IGunUI> CreateGunUI() override;
    // IFishViewFactory
    std::unique_ptr<IFishUI> CreateFishUI() override;
    // IRoomPopups
    bool HideAllPopup() override;
    bool CheckShopOpenViewer() const override { return shopViewer_; }
    void ShowShopPopup(SHOP_STATE state) override;
    bool HideDoubleRewardPopup() override;
    void ShowDoubleRewardResult(bool won, int64_t bet) override;
    void ShowConfirmPopup(const std::string& text, std::function<void()> yes, std::function<void()> cancel,
                          POPUP_LEVEL_PRIORITY priority, const std::string& acceptKey) override;

    // The command popup's OK: closes it and performs its command.
    void CloseCommandPopup();
    void AnswerCountDown(bool ok);
    void AnswerConfirm(bool yes);
    // The lobby's exchange buttons (the amount typed in its field) and play button.
    void SendExchange(bool moxToGem);
    void SendJoinRoom();

    std::string TypeName() const override { return "HeadlessVantoraViews"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Shown(const char* node) const;
    void SetShown(const char* node, bool shown);
    void SetLabel(const char* path, const std::string& text);
    void LeaveGame();
    void FetchTopLists();
    RoomViews::Set RoomViewSet() { return {nullptr, this, this, nullptr, this}; }

    SCREEN_CODE screen_ = SCREEN_CODE::UNSET;
    COMMAND_SERVER command_ = COMMAND_SERVER::NONE;
    POPUP_LEVEL_PRIORITY priority_ = POPUP_LEVEL_PRIORITY::NONE;
    std::function<void()> loadingTimeOut_;
    std::function<void()> countCancel_, countOk_;
    int countLeft_ = 0;
    std::function<void()> confirmYes_, confirmCancel_;
    bool shopViewer_ = false;
};

}  // namespace Vantora
