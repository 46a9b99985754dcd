#pragma once
// PopupPanel: the popup host under the game's UI root. It holds one popup of each kind, made
// from its template on first use and kept while the host lives, and the mark ("ImgMark") drawn
// below every open popup. The loading popup never counts as open: it neither blocks touches nor
// keeps the mark. Every operation named Hide* closes its popup only when it exists and is
// active, and says whether it did.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fish_b/logic/Codes.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/views/scene/PanelContracts.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

class BasePopup;
class LoadingPopup;
class CommandPopup;
class ConfirmPopup;
class CountDownPopup;
class ShopPopup;
class ProfilePopup;
class HistoryPopup;
class RankPopup;
class SettingPopup;
class HelpPopup;
class DoubleRewardPopup;

class PopupPanel : public Platform::Component, public IPopupHost {
public:
    PopupPanel() = default;
    // A copy made from the template starts without popups.
    PopupPanel(const PopupPanel& other) : Platform::Component(other) {}

    void ShowLoading(std::function<void()> callBack);
    void HideLoading();
    // The loading popup's wait is under way: what it covers takes no taps.
    bool LoadingWaits() const;
    void ShowCommandPopup(const std::string& contentStr, COMMAND_SERVER commandCode, POPUP_LEVEL_PRIORITY levelPriority);
    bool HideCommandPopup();
    bool CheckStatusShowCommandPopup() const;
    void ShowConfirmPopup(const std::string& textContents, std::function<void()> okDelegate,
                          std::function<void()> cancelDelegate, POPUP_LEVEL_PRIORITY levelPriority,
                          const std::string& textAccept);
    bool HideConfirmPopup();
    void ShowCountDownPopup(const std::string& textContents, int timeCountDown, std::function<void()> cancalDelegate,
                            std::function<void()> okDelegate);
    bool HideCountDownPopup();
    // Opens the shop after the screen's feature switch (none on the login and offline screens).
    void ShowShopPopup(SHOP_STATE stateShow);
    bool HideShopPopup();
    bool CheckStatusShowShop() const;
    // The shop's last opening was as a viewer (whether or not it is still open).
    bool CheckShopOpenViewer() const;
    // Ends the shop's wait for an exchange's answer (nothing when the shop was never made).
    void ExchangeAnswered();
    void ShowProfilePopup();
    bool HideProfilePopup();
    void ShowHistoryPopup();
    bool HideHistoryPopup();
    void ShowRankPopup();
    bool HideRankPopup();
    void ShowSettingPopup();
    bool HideSettingPopup();
    void ShowHelpPopup();
    bool HideHelpPopup();
    void ShowDoubleRewardPopup(const std::vector<int64_t>& rewardValues, const std::vector<bool>& checkValue,
                               std::function<void(int64_t)> selectDelegate, int timeCountDown);
    bool HideDoubleRewardPopup();
    // The panel above its siblings, the mark below every popup, shown.
    void ShowMark();
    // The mark hidden unless a popup is still open.
    void HideMark();
    // Any popup but the loading popup is open.
    bool CheckShowPopup() const override;
    // Closes every open popup, the command popup first; true when one was open.
    bool HideAllPopup() override;

    // The popups, each made on first use.
    LoadingPopup* Loading();
    CommandPopup* Command();
    ConfirmPopup* Confirm();
    CountDownPopup* CountDown();
    ShopPopup* Shop();
    ProfilePopup* Profile();
    HistoryPopup* History();
    RankPopup* Rank();
    SettingPopup* Setting();
    HelpPopup* Help();
    DoubleRewardPopup* DoubleReward();
    Platform::GameObject* ImgMark();

    std::string TypeName() const override { return "PopupPanel"; }

private:
    template <class T>
    T* Make(Platform::Handle<T>& slot, Platform::GameObject* (*prefab)());
    template <class T>
    static bool Open(const Platform::Handle<T>& slot);
    template <class T>
    static bool Close(const Platform::Handle<T>& slot);

    Platform::Handle<LoadingPopup> loadingPopup;
    Platform::Handle<CommandPopup> commandPopup;
    Platform::Handle<ConfirmPopup> confirPopup;
    Platform::Handle<CountDownPopup> countDownPopup;
    Platform::Handle<ShopPopup> shopPopup;
    Platform::Handle<ProfilePopup> profilePopup;
    Platform::Handle<HistoryPopup> historyPopup;
    Platform::Handle<RankPopup> rankPopup;
    Platform::Handle<SettingPopup> settingPopup;
    Platform::Handle<HelpPopup> helpPopup;
    Platform::Handle<DoubleRewardPopup> doubleRewardPopup;
    Platform::Handle<Platform::GameObject> imgMark;
};

}  // namespace Vantora
