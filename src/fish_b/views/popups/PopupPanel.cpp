/*
 * Makes, opens and closes the game's popups for one host object. Each popup has a slot that starts
 * empty; the accessors fill it through Make on first use, the Show calls go through those
 * accessors, and the Hide calls read the slot directly so that closing never makes a popup.
 * Whether a popup counts as open is not stored but read from its object's active state, and the
 * mark's visibility and HideAllPopup rest on that same test. The loading popup is handled apart:
 * it is left out of the open test and of HideAllPopup.
 */
#include "fish_b/views/popups/PopupPanel.h"

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/popups/CommandPopup.h"
#include "fish_b/views/popups/ConfirmPopup.h"
#include "fish_b/views/popups/CountDownPopup.h"
#include "fish_b/views/popups/DoubleRewardPopup.h"
#include "fish_b/views/popups/LoadingPopup.h"
#include "fish_b/views/popups/ProfilePopup.h"
#include "fish_b/views/popups/SettingPopup.h"
#include "fish_b/views/popups/ShopPopup.h"
#include "fish_b/views/popups/HelpPopup.h"
#include "fish_b/views/popups/HistoryPopup.h"
#include "fish_b/views/popups/RankPopup.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/ScreenManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

using Platform::GameObject;

// Returns the slot's popup, or makes one and stores it. T comes from the slot while all template
// getters share one signature, so a slot paired with the wrong getter still compiles and puts T on
// another popup's layout. The three templates stay in this file because they need the popup
// classes complete, and the header only declares them.
template <class T>
T* PopupPanel::Make(Platform::Handle<T>& slot, GameObject* (*prefab)()) {
    if (T* popup = slot.Get()) return popup;
    const GameObject* original = prefab();
    // Without a template the popup is a bare object: it works as a slot entry but has none of the
    // layout's children.
    GameObject* go = original ? PelumoUtils::createGO(original, GetGameObject(), {1, 1, 1}, {0, 0, 0})
                              : GameObject::Create("Popup", GetGameObject(), false);
    // The copy takes the template's own name, so lookups by name find it under the host.
    if (original) go->SetName(original->Name());
    // A popup that has only been made must not count as open; showing it is a separate step.
    go->SetActive(false);
    T* popup = go->GetComponent<T>();
    // A template that already carries the component keeps it, so the object does not end up with
    // two.
    if (!popup) popup = go->AddComponent<T>();
    slot = Platform::Handle<T>(popup);
    return popup;
}

// Tests the whole parent chain, so a popup left active under an inactive host counts as closed.
template <class T>
bool PopupPanel::Open(const Platform::Handle<T>& slot) {
    T* popup = slot.Get();
    return popup && popup->GetGameObject()->ActiveInHierarchy();
}

// OnHide runs only for an open popup, so a second close does nothing and returns false.
template <class T>
bool PopupPanel::Close(const Platform::Handle<T>& slot) {
    if (!Open(slot)) return false;
    slot.Get()->OnHide();
    return true;
}

LoadingPopup* PopupPanel::Loading() { return Make(loadingPopup, &PrefabManager::LoadingPopupPrefab); }
CommandPopup* PopupPanel::Command() { return Make(commandPopup, &PrefabManager::CommandPopupPrefab); }
ConfirmPopup* PopupPanel::Confirm() { return Make(confirPopup, &PrefabManager::ConfirmPopupPrefab); }
CountDownPopup* PopupPanel::CountDown() { return Make(countDownPopup, &PrefabManager::CountDownPopupPrefab); }
ShopPopup* PopupPanel::Shop() { return Make(shopPopup, &PrefabManager::ShopPopupPrefab); }
ProfilePopup* PopupPanel::Profile() { return Make(profilePopup, &PrefabManager::ProfilePopupPrefab); }
HistoryPopup* PopupPanel::History() { return Make(historyPopup, &PrefabManager::HistoryPopupPrefab); }
RankPopup* PopupPanel::Rank() { return Make(rankPopup, &PrefabManager::RankPopupPrefab); }
SettingPopup* PopupPanel::Setting() { return Make(settingPopup, &PrefabManager::SettingPopupPrefab); }
HelpPopup* PopupPanel::Help() { return Make(helpPopup, &PrefabManager::HelpPopupPrefab); }
DoubleRewardPopup* PopupPanel::DoubleReward() { return Make(doubleRewardPopup, &PrefabManager::DoubleRewardPopupPrefab); }

// Tries the cached mark, then a child of that name from the host's template, and creates one last.
GameObject* PopupPanel::ImgMark() {
    if (GameObject* mark = imgMark.Get()) return mark;
    GameObject* mark = PelumoUtils::GetChildByName(GetGameObject(), "ImgMark");
    if (!mark) mark = GameObject::Create("ImgMark", GetGameObject(), false);
    imgMark = Platform::Handle<GameObject>(mark);
    return mark;
}

void PopupPanel::ShowLoading(std::function<void()> callBack) { Loading()->Show(std::move(callBack)); }

// Reads the slot instead of calling Loading(), so hiding never makes the popup. It calls Hide
// without the open test that Close applies to the others.
void PopupPanel::HideLoading() {
    if (LoadingPopup* loading = loadingPopup.Get()) loading->Hide();
}

bool PopupPanel::LoadingWaits() const {
    const LoadingPopup* loading = loadingPopup.Get();
    return loading && loading->Waiting();
}

void PopupPanel::ShowCommandPopup(const std::string& contentStr, COMMAND_SERVER commandCode,
                                  POPUP_LEVEL_PRIORITY levelPriority) {
    Command()->Show(contentStr, commandCode, levelPriority);
}

bool PopupPanel::HideCommandPopup() { return Close(commandPopup); }

bool PopupPanel::CheckStatusShowCommandPopup() const { return Open(commandPopup); }

void PopupPanel::ShowConfirmPopup(const std::string& textContents, std::function<void()> okDelegate,
                                  std::function<void()> cancelDelegate, POPUP_LEVEL_PRIORITY levelPriority,
                                  const std::string& textAccept) {
    Confirm()->Show(textContents, levelPriority, std::move(okDelegate), std::move(cancelDelegate), textAccept);
}

bool PopupPanel::HideConfirmPopup() { return Close(confirPopup); }

void PopupPanel::ShowCountDownPopup(const std::string& textContents, int timeCountDown,
                                    std::function<void()> cancalDelegate, std::function<void()> okDelegate) {
    // The popup takes ok before cancel, the reverse of this method's own order. Both have the same
    // type, so a mix-up would compile and swap the two buttons' actions.
    CountDown()->Show(textContents, timeCountDown, std::move(okDelegate), std::move(cancalDelegate));
}

bool PopupPanel::HideCountDownPopup() { return Close(countDownPopup); }

void PopupPanel::ShowShopPopup(SHOP_STATE stateShow) {
    auto* screens = Platform::Engine::Current().FindObjectOfType<ScreenManager>();
    // An unset screen is taken as the lobby, and the choice is written back to the screen manager,
    // so later readers see the lobby too.
    if (screens && screens->currentScreen == SCREEN_CODE::UNSET) screens->currentScreen = SCREEN_CODE::LOBBY;
    const SCREEN_CODE screen = screens ? screens->currentScreen : SCREEN_CODE::UNSET;
    // Each level of the configuration may be missing; features is then null and the status below
    // stays NONE, which goes to CheckFunction like any other value.
    const auto* holder = Darorud2ApiConfig::Current();
    const auto* features = holder && holder->GameData && holder->GameData->GameFeature ? &*holder->GameData->GameFeature
                                                                                        : nullptr;
    EGameFeatureClient status = EGameFeatureClient::NONE;
    if (screen == SCREEN_CODE::LOBBY) status = features ? features->LobbyShopStatus : EGameFeatureClient::NONE;
    else if (screen == SCREEN_CODE::INGAME) status = features ? features->InGameShopStatus : EGameFeatureClient::NONE;
    else return;
    // Shop() sits behind the check, so a refused opening does not make the popup either.
    if (AppUtils::CheckFunction(status)) Shop()->Show(stateShow);
}

bool PopupPanel::HideShopPopup() { return Close(shopPopup); }
bool PopupPanel::CheckStatusShowShop() const { return Open(shopPopup); }

void PopupPanel::ExchangeAnswered() {
    // Only existence is tested, so a shop that was closed while waiting is told as well.
    if (ShopPopup* shop = shopPopup.Get()) shop->ExchangeAnswered();
}

bool PopupPanel::CheckShopOpenViewer() const {
    const ShopPopup* shop = shopPopup.Get();
    return shop && shop->isViewer;
}

void PopupPanel::ShowProfilePopup() { Profile()->Show(); }
bool PopupPanel::HideProfilePopup() { return Close(profilePopup); }
void PopupPanel::ShowHistoryPopup() { History()->Show(); }
bool PopupPanel::HideHistoryPopup() { return Close(historyPopup); }
void PopupPanel::ShowRankPopup() { Rank()->Show(); }
bool PopupPanel::HideRankPopup() { return Close(rankPopup); }
void PopupPanel::ShowSettingPopup() { Setting()->Show(); }
bool PopupPanel::HideSettingPopup() { return Close(settingPopup); }
void PopupPanel::ShowHelpPopup() { Help()->Show(); }
bool PopupPanel::HideHelpPopup() { return Close(helpPopup); }

void PopupPanel::ShowDoubleRewardPopup(const std::vector<int64_t>& rewardValues, const std::vector<bool>& checkValue,
                                       std::function<void(int64_t)> selectDelegate, int timeCountDown) {
    DoubleReward()->Show(rewardValues, checkValue, std::move(selectDelegate), timeCountDown);
}

bool PopupPanel::HideDoubleRewardPopup() { return Close(doubleRewardPopup); }

void PopupPanel::ShowMark() {
    // Sibling order is drawing order here. The mark may be created after some popups, so it is
    // moved to the front of the list each time rather than once.
    GetGameObject()->SetAsLastSibling();
    GameObject* mark = ImgMark();
    mark->SetAsFirstSibling();
    mark->SetActive(true);
}

void PopupPanel::HideMark() {
    // A popup that is still active when this is called keeps the mark up, so a closing popup has
    // to be inactive before it asks.
    if (!CheckShowPopup()) ImgMark()->SetActive(false);
}

bool PopupPanel::CheckShowPopup() const {
    return Open(commandPopup) || Open(confirPopup) || Open(countDownPopup) || Open(helpPopup) || Open(historyPopup) ||
           Open(rankPopup) || Open(settingPopup) || Open(shopPopup) || Open(doubleRewardPopup) || Open(profilePopup);
}

bool PopupPanel::HideAllPopup() {
    // Every one of them, in this order: the command's action (quitting, say) runs first.
    bool any = HideCommandPopup();
    // The call stands left of the ||, so it runs even when something was closed before. With the
    // command popup and the shop both open, any is already true here and the shop is still closed
    // further down; written as any || Hide..., the first success would skip the rest.
    any = HideConfirmPopup() || any;
    any = HideCountDownPopup() || any;
    any = HideHelpPopup() || any;
    any = HideHistoryPopup() || any;
    any = HideRankPopup() || any;
    any = HideSettingPopup() || any;
    any = HideShopPopup() || any;
    any = HideDoubleRewardPopup() || any;
    any = HideProfilePopup() || any;
    return any;
}

}  // namespace Vantora
