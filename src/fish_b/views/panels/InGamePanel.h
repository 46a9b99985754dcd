#pragma once
// InGamePanel: the overlay of the online room and the offline game: room id, jackpot total and
// the own share of it, the take rate of the own gun, the X2 widget, the target item, the chat box,
// both notice banners, the sliding button column, viewer icons, the offline icon and the version.
// Its taps become requests to the game server on the online screen, calls of the local server on
// the offline one, and nothing elsewhere. Installed as the room's HUD while it lives.

#include <cstdint>
#include <string>
#include <vector>

#include "fish_b/logic/IRoomViews.h"
#include "fish_b/views/scene/PanelContracts.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Platform {
class Resources;
}

namespace Vantora {

class ChatUI;
class DoubleRewardUI;
class ItemUI;
class NotifyController;
class RoomNotify;
class VantoraTextNumberUpHelper;

class InGamePanel : public Platform::Component, public IInGamePanel, public IBackKeyPanel {
public:
    // Adds the HUD's layout to the game's bundle content (the game-screen panel template).
    static void Install();
    // The layout: every widget at its child path below `panel`, with the HUD's components.
    static void BuildLayout(Platform::GameObject* panel);

    // IInGamePanel
    void SetRoomInfo(const RoomProperties& room) override;
    void SetupButtonInGame() override;
    void SetupShowVersion() override;
    void SetupUIViewer(bool isViewer) override;
    void SetupUIViewerIsBuy(bool isViewerBuyGold) override;
    void ShowRoomNotify(const std::string& notify) override;
    void ShowMessengerChat(const std::string& name, const std::string& content, bool isPlayer) override;
    void ShowMessengerServerNotify(const std::string& name, int32_t rewardMoney, NOTIFICATION_TYPE type) override;
    void UpdateRatiusJackpot(int32_t gunType) override;
    void UpdateValueJackpot(int64_t totalJackporValue) override;
    void UpdateNumberItemTargetInGame(int32_t itemAmount) override;
    void ShowEffectCooldownItemTarget() override;
    void ChangeEndTargetTurnInGame() override;
    void UpdateEnergyX2(float value) override;
    void ChangeNumberItemText(ITEM_TYPE itemType, int32_t itemAmount) override;
    void ShowBoxX2(int32_t timeLiveDoubleFish) override;
    void HideBoxX2() override;
    void ShowDoubleBetPopup(const std::vector<int64_t>& rewardValues, const std::vector<bool>& checkValue) override;
    void ActiveShiningEffect(bool isActive) override;
    void OffAuto() override;
    void EventSendBack() override;
    void ShowGlobalNotify(int32_t rewardMoney, const std::string& userName, NOTIFICATION_TYPE type) override;
    void ClickBackBtnHandle() override;
    bool GetStateChatBox() const override;
    void ClearUI() override { HideBoxX2(); }

    void ClickBtnShowList();
    void ClickAuto(bool on);
    void ClickBtnSetting();
    void ClickBtnShop();
    void ClickBtnHelp();

    bool isShowListBtn = false;
    float ratius = 0;
    int64_t currentJackpotMainPlayerNew = 0, currentJackpotMainPlayerOld = 0;
    int64_t totalJackporValueNew = 0, totalJackporValueOld = 0;
    bool cacheValue = false;

    ChatUI* Chat() const;
    ItemUI* Item() const;
    DoubleRewardUI* X2() const;
    NotifyController* GlobalNotify() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "InGamePanel"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class T>
    T* Part(const char* path) const;
    void LayoutColumn();
    void ViewerLayout(const char* icon, bool v);
};

}  // namespace Vantora
