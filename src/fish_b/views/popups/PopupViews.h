#pragma once
// PopupViews: the popups as the logic reaches them. Each call goes to the popup host the UI root
// holds (made there on first use; a screen switch between lobby and game drops it, so the next
// call makes a fresh one). Installed, while it lives, as the logic's popup host, as the room's
// popups and with the confirm-message handler.

#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/UIManager.h"
#include "platform/engine/core/Component.h"

namespace Platform {
class GameObject;
}

namespace Vantora {

class PopupPanel;

class PopupViews : public Platform::Component, public IPopupPanel, public IRoomPopups {
public:
    // Lets the game's scene build these with the popups' layouts.
    static void Install();
    // Registers the popups' layouts and the host's mark and adds these under `canvas`.
    static PopupViews* Build(Platform::GameObject* canvas);
    // The layouts of the host and of each popup (kept when already registered).
    static void AddContent();

    // The UI root's popup host, made when missing.
    static PopupPanel* Panel();

    // IPopupPanel
    void ShowCommandPopup(const std::string& text, COMMAND_SERVER command, POPUP_LEVEL_PRIORITY priority) override;
    bool CheckStatusShowCommandPopup() const override;
    void ShowLoading(std::function<void()> onTimeOut) override;
    void HideLoading() override;
    void ShowCountDownPopup(const std::string& text, int seconds, std::function<void()> cancel,
                            std::function<void()> ok) override;
    // IRoomPopups
    bool HideAllPopup() override;
    bool CheckShopOpenViewer() const override;
    void ExchangeAnswered() override;
    void ShowShopPopup(SHOP_STATE state) override;
    bool HideDoubleRewardPopup() override;
    void ShowDoubleRewardResult(bool won, int64_t bet) override;
    void ShowConfirmPopup(const std::string& text, std::function<void()> yes, std::function<void()> cancel,
                          POPUP_LEVEL_PRIORITY priority, const std::string& acceptKey) override;
    void ShowDoubleRewardPopup(const std::vector<int64_t>& values, const std::vector<bool>& selectable, int32_t seconds,
                               std::function<void(int64_t)> choose) override;
    void ShowSettingPopup() override;
    void ShowHelpPopup() override;

    std::string TypeName() const override { return "PopupViews"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Vantora
