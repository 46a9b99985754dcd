/*
 * Builds the game screen's overlay into its panel template, then runs it by looking the widgets up
 * at the same child paths, so a path changed in BuildLayout must change in the lookups too. Awake
 * wires the taps and registers the panel as the room's HUD; from then on room events reach it as
 * calls that are mostly handed to the chat, item, X2 and banner components. Jackpot figures take a
 * detour: they are stored with a flag, and Update starts the count-up. Leaving goes from the back
 * button over a confirm popup to EventSendBack.
 */
#include "fish_b/views/panels/InGamePanel.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/TouchManager.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/views/panels/ChatUI.h"
#include "fish_b/views/panels/DoubleRewardUI.h"
#include "fish_b/views/panels/HudRoute.h"
#include "fish_b/views/panels/ItemUI.h"
#include "fish_b/views/panels/MyButton.h"
#include "fish_b/views/panels/NotifyController.h"
#include "fish_b/views/panels/PanelParts.h"
#include "fish_b/views/panels/RoomNotify.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/VantoraScene.h"
#include "fish_b/views/tween/VantoraTextNumberUpHelper.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LookImage.h"
#include "platform/engine/ui/RectMask2D.h"

namespace Vantora {

using Platform::GameObject;

namespace {

// The three paths here are used both to build the widgets and to find them again.
constexpr const char* kColumn = "ListButtonInGame/ImgBox";
constexpr const char* kOwnShare = "TitleInGame/ImgJackpotBox/ImgBoxJackpot1/TextValueJackpot";
constexpr const char* kTotal = "TitleInGame/ImgJackpotBox/TextTotalValueJackpot";

// The number in its shortest general form ("1.5", "1").
std::string General(float value) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits, so 1234567 would come out as
    // "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The object at `path` below `root`, made (with the objects on its way) where missing.
GameObject* Path(GameObject* root, const std::string& path, bool active = true) {
    // Walks the path name by name. For "BtnX2/Text" it finds or creates BtnX2 below the root, then
    // Text below that, and ends when no further slash is found. Objects that already exist are
    // reused, so several calls can share a parent.
    GameObject* at = root;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = at->Find(name);
        at = next ? next : GameObject::Create(name, at);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // Applies to the last object only, and also to one that already existed: a second call with
    // the default switches a hidden object on again.
    at->SetActive(active);
    return at;
}

template <class T>
T* Add(GameObject* root, const std::string& path, bool active = true) {
    return Path(root, path, active)->AddComponent<T>();
}

void Place(GameObject* go, float x, float y) {
    // Takes null, so callers can pass the result of Find straight in.
    if (go) go->GetTransform()->SetLocalPosition({x, y, 0});
}

const EGameFeatureClient* InGameShopSwitch() {
    // Null while the configuration, its game data or the feature block is missing; ClickBtnShop
    // then goes on with NONE. The pointer leads into the current configuration, so use it at once
    // and do not keep it.
    const auto* holder = Darorud2ApiConfig::Current();
    return holder && holder->GameData && holder->GameData->GameFeature ? &holder->GameData->GameFeature->InGameShopStatus
                                                                         : nullptr;
}

void Label(GameObject* go, const char* text) { go->AddComponent<Platform::Text>()->SetText(text); }

}  // namespace

void InGamePanel::Install() {
    // The static's initializer registers the builder on the first call only, so calling Install
    // again adds no second one.
    static const bool once = (VantoraScene::buildViews.push_back([](GameObject*) {
        // The game screen's template is the bundle's bare panel: it gains the HUD (looked up
        // in the content itself: the scene's loader wakes after the builders).
        const std::string path = std::string(PrefabManager::Root) + "InGame/InGamePanel" + PrefabManager::TemplateSuffix;
        auto& resources = Platform::Resources::Current();
        if (!resources.Has(path)) return;
        // A template that already carries the component is left alone, so a builder that runs
        // again does not lay the HUD out twice.
        if (GameObject* hud = resources.LoadTemplate(path); hud && !hud->GetComponent<InGamePanel>()) BuildLayout(hud);
    }),
                              true);
    (void)once;
}

void InGamePanel::BuildLayout(GameObject* panel) {
    Add<Platform::Image>(panel, kColumn);
    // Folded, the column waits past the right edge: what lies past it is clipped.
    panel->Find("ListButtonInGame")->AddComponent<Platform::RectMask2D>();
    // Each button of the column: a face that takes the taps, its caption a child.
    for (const char* b : {"BtnBack", "BtnList", "BtnSetting", "BtnShop", "BtnHelp"}) {
        GameObject* go = Path(panel, std::string(kColumn) + "/" + b);
        go->AddComponent<Platform::Image>();
        go->AddComponent<MyButton>();
        // Skips the three letters "Btn": "BtnBack" is captioned "Back".
        Label(Path(go, "Text"), b + 3);
    }
    Add<Platform::Image>(panel, std::string(kColumn) + "/BtnList/ImgIcon");
    LayoutKit::AddToggle(panel->Find(kColumn), "ToggleAuto", "Auto");
    Add<Platform::Text>(panel, "TitleInGame/ImgRoomIdBox/TextRoomId");
    for (const char* path : {kOwnShare, kTotal}) {
        // Update finds the count-up helper at this same path, so it has to sit on the text's own
        // object.
        auto* text = Add<Platform::Text>(panel, path);
        text->SetText("0");
        text->GetGameObject()->AddComponent<VantoraTextNumberUpHelper>();
    }
    Add<Platform::Text>(panel, "TitleInGame/ImgJackpotBox/ImgBoxPercent/Text");
    for (const char* icon : {"IconViewer", "IconViewerBuy", "IconOffline"}) Add<Platform::Image>(panel, icon, false);
    Add<Platform::Image>(panel, "ItemTarget", false);
    Label(Path(panel, "Versions/TextVersionCode"), "");
    panel->Find("Versions")->SetActive(false);

    // The target item: its own button (its picture the layout's, a look that says nothing in
    // screen dumps), the count and the cool-down fill.
    GameObject* target = Platform::LookImage::On(Path(panel, "TitleInGame/ImgRoomIdBox/BtnTarget"));
    target->AddComponent<MyButton>();
    Add<Platform::Text>(target, "TextNumberTarget")->SetText("0");
    // Filled, so that the picture can be drawn in part as the cool-down runs.
    Add<Platform::Image>(target, "ImgCooldownTarget", false)->SetType(Platform::Image::Type::Filled);
    target->AddComponent<ItemUI>();

    // The X2 widget, hidden until a double fish lives.
    GameObject* x2 = Path(panel, "MiniGameX2");
    Label(Path(x2, "BtnX2"), "X2");
    x2->Find("BtnX2")->AddComponent<MyButton>();
    Add<Platform::Image>(x2, "EffectLightX2MiniGame", false);
    Add<Platform::Image>(x2, "ImgEnergy")->SetType(Platform::Image::Type::Filled);
    Add<Platform::Text>(x2, "ImgTimeBox/TimeText");
    x2->AddComponent<DoubleRewardUI>();
    // Hides the whole widget, clock and bar included; SetShowDoubleFishUI switches this same
    // object on and off.
    x2->SetActive(false);

    // The chat box.
    GameObject* chat = Path(panel, "ChatBox");
    LayoutKit::AddToggle(chat, "ToggleChat", "Chat");
    Add<Platform::Image>(chat, "BoxChat/ImgBackgroundHide", false);
    GameObject* open = Path(chat, "BoxChat/ImgBackgroundShow");
    open->AddComponent<Platform::Image>();
    LayoutKit::AddInput(open, "IFChat", "Chat", false);
    LayoutKit::AddButton(open, "BtnEnterChat", "Send");
    GameObject* fast = Path(open, "ListBtnFastChat");
    // Counts from 1 because both the object names and the translation keys do: BtnFastChat1 gets
    // the text of VTR_BTN_FASTCHAT_1.
    for (int k = 1; k <= ChatUI::kFastChats; ++k)
        LayoutKit::AddButton(fast, "BtnFastChat" + std::to_string(k),
                             VerrinLocalization::GetTranslationText("VTR_BTN_FASTCHAT_" + std::to_string(k)));
    Add<Platform::Image>(chat, "BoxChat/markText");
    Add<Platform::Text>(chat, "BoxChat/markText/TextBox")->SetSupportRichText(true);
    chat->AddComponent<ChatUI>();

    // The notice banners.
    GameObject* global = Path(panel, "GlobalNotify");
    Add<Platform::Image>(global, "ContentGlobalNotify/ContentNotify/Image");
    auto* label = Add<Platform::Text>(global, "ContentGlobalNotify/ContentNotify/Image/GlobalNotifyLabel");
    label->SetSupportRichText(true);
    Add<Platform::Image>(label->GetGameObject(), "Coin")->GetTransform()->SetSizeDelta({40, 40});
    // Only the inner content is hidden; the object that carries NotifyController stays active. The
    // room banner below differs: there the object with the component is itself switched off.
    global->Find("ContentGlobalNotify/ContentNotify")->SetActive(false);
    global->AddComponent<NotifyController>();
    GameObject* room = Path(panel, "RoomNotify");
    Add<Platform::Text>(room, "RoomNotifyText");
    room->AddComponent<RoomNotify>();
    room->SetActive(false);

    // Added last, when the paths that Awake looks up have been built.
    panel->AddComponent<InGamePanel>();
}

template <class T>
T* InGamePanel::Part(const char* path) const {
    // Looks the part up afresh on each call instead of caching it, so no pointer goes stale when a
    // child is replaced. A missing part gives null, which callers have to test; the HUD then does
    // without that widget.
    return PanelParts::Find<T>(GetGameObject(), path);
}

ChatUI* InGamePanel::Chat() const { return Part<ChatUI>("ChatBox"); }
ItemUI* InGamePanel::Item() const { return Part<ItemUI>("TitleInGame/ImgRoomIdBox/BtnTarget"); }
DoubleRewardUI* InGamePanel::X2() const { return Part<DoubleRewardUI>("MiniGameX2"); }
NotifyController* InGamePanel::GlobalNotify() const { return Part<NotifyController>("GlobalNotify"); }

void InGamePanel::Awake() {
    // The listeners hold this handle and not a raw pointer, so a tap that arrives after the panel
    // is gone does nothing.
    Platform::Handle<InGamePanel> self(this);
    // Binds one button to one member function; a button missing from the layout is passed over.
    const auto hook = [&](const char* path, void (InGamePanel::*action)()) {
        if (auto* button = Part<Platform::Button>(path))
            Utils::ClickListener(button, [self, action] {
                if (auto* s = self.Get()) (s->*action)();
            });
    };
    hook("ListButtonInGame/ImgBox/BtnBack", &InGamePanel::ClickBackBtnHandle);
    hook("ListButtonInGame/ImgBox/BtnList", &InGamePanel::ClickBtnShowList);
    hook("ListButtonInGame/ImgBox/BtnSetting", &InGamePanel::ClickBtnSetting);
    hook("ListButtonInGame/ImgBox/BtnShop", &InGamePanel::ClickBtnShop);
    hook("ListButtonInGame/ImgBox/BtnHelp", &InGamePanel::ClickBtnHelp);
    if (auto* toggle = Part<Platform::Toggle>("ListButtonInGame/ImgBox/ToggleAuto"))
        toggle->OnValueChanged().AddListener([self](bool on) {
            if (auto* s = self.Get()) s->ClickAuto(on);
        });
    isShowListBtn = false;
    // Puts the column into its folded place at once, whatever position the template gave it.
    LayoutColumn();
    if (ChatUI* chat = Chat()) chat->SetupChat();
    // The whole set is installed in one go, so the five other views are read back and passed on
    // unchanged. Leaving one out would drop it from the set.
    RoomViews::Install({this, RoomViews::Seats(), RoomViews::Popups(), RoomViews::MessageController(),
                        RoomViews::FishViews(), RoomViews::Effects()});
}

void InGamePanel::OnDestroy() {
    // Names this panel alone and leaves the other members at their defaults, so that Uninstall is
    // not asked to remove the other views.
    RoomViewSet mine;
    mine.inGamePanel = this;
    RoomViews::Uninstall(mine);
}

void InGamePanel::Start() {
    const SCREEN_CODE screen = UIManager::CurrentScreen();
    if (GameObject* icon = GetGameObject()->Find("IconOffline")) {
        // On any screen other than these two the icon keeps the state it was built with, which is
        // hidden.
        if (screen == SCREEN_CODE::OFFLINE) icon->SetActive(true);
        if (screen == SCREEN_CODE::INGAME) icon->SetActive(false);
    }
}

void InGamePanel::Update() {
    // Jackpot updates arrive with every fish death: at most one count-up a frame, to the last values.
    if (!cacheValue) return;
    // Cleared before the count-ups start, so each stored change starts them once. A later
    // UpdateValueJackpot sets it again.
    cacheValue = false;
    if (auto* own = Part<VantoraTextNumberUpHelper>(kOwnShare))
        own->StartIncreaseTo(currentJackpotMainPlayerNew, 1, currentJackpotMainPlayerOld);
    if (auto* total = Part<VantoraTextNumberUpHelper>(kTotal))
        total->StartIncreaseTo(totalJackporValueNew, 1, totalJackporValueOld);
}

void InGamePanel::SetRoomInfo(const RoomProperties& room) {
    if (auto* text = Part<Platform::Text>("TitleInGame/ImgRoomIdBox/TextRoomId"))
        text->SetText("#" + std::to_string(room.roomId));
}

void InGamePanel::LayoutColumn() {
    // At x = 10 the column lies past the right edge, where the mask on its parent clips it; at -60
    // it has slid into view. The arrow is mirrored by a negative x scale to point the other way.
    if (GameObject* column = GetGameObject()->Find(kColumn)) Place(column, isShowListBtn ? -60.f : 10.f, 0);
    if (GameObject* arrow = GetGameObject()->Find("ListButtonInGame/ImgBox/BtnList/ImgIcon"))
        arrow->GetTransform()->SetLocalScale({isShowListBtn ? 1.f : -1.f, 1, 1});
}

void InGamePanel::ClickBtnShowList() {
    isShowListBtn = !isShowListBtn;
    LayoutColumn();
}

void InGamePanel::SetupButtonInGame() {
    const SCREEN_CODE screen = UIManager::CurrentScreen();
    // On any other screen the buttons stay as they are.
    if (screen != SCREEN_CODE::OFFLINE && screen != SCREEN_CODE::INGAME) return;
    const bool online = screen == SCREEN_CODE::INGAME;
    GameObject* root = GetGameObject();
    if (GameObject* chat = root->Find("ChatBox")) chat->SetActive(online);
    if (GameObject* shop = root->Find("ListButtonInGame/ImgBox/BtnShop")) shop->SetActive(online);
    // Offline the shop is hidden, so the two remaining entries spread out to 38 and -40. Online
    // the toggle at -2 and help at -65 leave room for the shop above them, which ViewerLayout
    // places at 59.
    Place(root->Find("ListButtonInGame/ImgBox/ToggleAuto"), 25, online ? -2.f : 38.f);
    Place(root->Find("ListButtonInGame/ImgBox/BtnHelp"), 25, online ? -65.f : -40.f);
}

void InGamePanel::SetupShowVersion() {
    GameObject* holder = GetGameObject()->Find("Versions");
    if (!holder) return;
    const SCREEN_CODE screen = UIManager::CurrentScreen();
    if (screen == SCREEN_CODE::INGAME) holder->SetActive(false);
    // The online screen has hidden the label by now, and other screens leave it as it was. Only
    // the offline game shows it.
    if (screen != SCREEN_CODE::OFFLINE) return;
    holder->SetActive(true);
    if (auto* text = Part<Platform::Text>("Versions/TextVersionCode")) text->SetText("V_" + General(CONFIG::VERSION_CODE));
}

void InGamePanel::ViewerLayout(const char* icon, bool v) {
    // The offline game has no viewers, and its column is laid out by SetupButtonInGame.
    if (UIManager::CurrentScreen() == SCREEN_CODE::OFFLINE) return;
    GameObject* root = GetGameObject();
    if (GameObject* go = root->Find(icon)) go->SetActive(v);
    // A viewer does not shoot, so the auto toggle and the target item go. Both viewer setups pass
    // through here with their own icon but share these widgets, so the later call decides: a false
    // for one kind brings the toggle back even if the other kind was set before.
    if (GameObject* go = root->Find("ListButtonInGame/ImgBox/ToggleAuto")) go->SetActive(!v);
    if (GameObject* go = root->Find("TitleInGame/ImgRoomIdBox/BtnTarget")) go->SetActive(!v);
    if (ChatUI* chat = Chat()) chat->SetChatUIViewer(!v);
    // Without the toggle the shop and help take the two-entry places 38 and -40; with it they
    // return to 59 and -65, around the toggle at -2.
    Place(root->Find("ListButtonInGame/ImgBox/BtnShop"), 25, v ? 38.f : 59.f);
    Place(root->Find("ListButtonInGame/ImgBox/BtnHelp"), 25, v ? -40.f : -65.f);
}

void InGamePanel::SetupUIViewer(bool isViewer) { ViewerLayout("IconViewer", isViewer); }

void InGamePanel::SetupUIViewerIsBuy(bool isViewerBuyGold) { ViewerLayout("IconViewerBuy", isViewerBuyGold); }

void InGamePanel::ShowRoomNotify(const std::string& notify) {
    if (auto* banner = Part<RoomNotify>("RoomNotify")) banner->ShowNotify(notify);
}

void InGamePanel::ShowMessengerChat(const std::string& name, const std::string& content, bool isPlayer) {
    if (ChatUI* chat = Chat()) chat->ShowMessengerChat(name, content, isPlayer);
}

void InGamePanel::ShowMessengerServerNotify(const std::string& name, int32_t rewardMoney, NOTIFICATION_TYPE type) {
    if (ChatUI* chat = Chat()) chat->ShowMessengerNotify(rewardMoney, name, type);
}

void InGamePanel::ShowGlobalNotify(int32_t rewardMoney, const std::string& userName, NOTIFICATION_TYPE type) {
    if (NotifyController* banner = GlobalNotify()) banner->ShowNotify(rewardMoney, userName, type);
}

void InGamePanel::UpdateRatiusJackpot(int32_t gunType) {
    const auto* holder = Darorud2ApiConfig::Current();
    if (!holder || !holder->GameData) return;
    const auto& rates = holder->GameData->JackpotTakeRatePerGun;
    // A negative slot turns into a huge unsigned number here, so the one range check below catches
    // it as well.
    const size_t slot = static_cast<size_t>(CONFIG::GunSlot(gunType));
    if (slot >= rates.size()) return;  // the rate stays as it was
    // Used by the next UpdateValueJackpot. The share on display is not recomputed here, so after a
    // change of gun it follows with the next total.
    ratius = rates[slot];
    if (auto* text = Part<Platform::Text>("TitleInGame/ImgJackpotBox/ImgBoxPercent/Text"))
        text->SetText(General(ratius * 100.f) + "%");
}

void InGamePanel::UpdateValueJackpot(int64_t totalJackporValue) {
    // Both old values are taken before the new ones are written. With totals 100, 120 and 150, the
    // last two arriving within one frame, Update counts from 120 to 150 and skips the first step.
    totalJackporValueOld = totalJackporValueNew;
    currentJackpotMainPlayerOld = currentJackpotMainPlayerNew;
    // In single precision, as the server's own figure is.
    const float share = static_cast<float>(totalJackporValue) * ratius;
    // A share past the 64-bit range (a total at its top, a rate of 1 or more) stays at its end.
    constexpr float kEnd = 9.2233715e18f;  // the largest float below 2^63
    // NaN is tested first because it fails both comparisons and would reach the cast. Converting
    // NaN or a number outside the 64-bit range to an integer is undefined in C++, hence the ends.
    // In the normal case the fraction is cut: a total of 1001 at a rate of 0.5 gives 500.
    currentJackpotMainPlayerNew = std::isnan(share)   ? 0
                                  : share >= kEnd       ? std::numeric_limits<int64_t>::max()
                                  : share <= -kEnd      ? std::numeric_limits<int64_t>::min()
                                                        : static_cast<int64_t>(share);
    totalJackporValueNew = totalJackporValue;
    // Only marks the change; the texts move in the next Update.
    cacheValue = true;
}

void InGamePanel::UpdateNumberItemTargetInGame(int32_t itemAmount) {
    if (ItemUI* item = Item()) item->UpdateNumberItemTarget(itemAmount);
}

void InGamePanel::ChangeNumberItemText(ITEM_TYPE itemType, int32_t itemAmount) {
    // The target item is the only one with a place on this HUD.
    if (itemType != ITEM_TYPE::TARGET) return;
    // The hidden ItemTarget picture is lent to the item widget for the effect; it may be null if
    // the layout lacks it.
    if (ItemUI* item = Item()) item->ShowEffectNewItemTarget(GetGameObject()->Find("ItemTarget"), itemAmount);
}

void InGamePanel::ShowEffectCooldownItemTarget() {
    if (ItemUI* item = Item()) item->ShowEffectCooldownItemTarget();
}

void InGamePanel::ChangeEndTargetTurnInGame() {
    if (ItemUI* item = Item()) item->ChangeEndTargetTurn();
}

void InGamePanel::UpdateEnergyX2(float value) {
    if (DoubleRewardUI* x2 = X2()) x2->UpdateValueEnergy(value);
}

void InGamePanel::ShowBoxX2(int32_t timeLiveDoubleFish) {
    if (DoubleRewardUI* x2 = X2()) x2->SetShowDoubleFishUI(true, static_cast<float>(timeLiveDoubleFish));
}

void InGamePanel::HideBoxX2() {
    // Also puts out the shine and closes the X2 button's gate. ClearUI relies on this call as
    // well.
    if (DoubleRewardUI* x2 = X2()) x2->SetShowDoubleFishUI(false, 0);
}

void InGamePanel::ActiveShiningEffect(bool isActive) {
    if (DoubleRewardUI* x2 = X2()) x2->SetActiveShining(isActive);
}

void InGamePanel::ShowDoubleBetPopup(const std::vector<int64_t>& rewardValues, const std::vector<bool>& checkValue) {
    // Comes before the empty check, so that an answer without values still takes down the loading
    // cover raised by the X2 button.
    if (IPopupPanel* popups = UIManager::PopupPanel()) popups->HideLoading();
    if (rewardValues.empty()) return;  // nothing to bet on
    // The callback is a static function, so the popup keeps no pointer to the X2 widget.
    if (IRoomPopups* popups = RoomViews::Popups())
        popups->ShowDoubleRewardPopup(rewardValues, checkValue, 0, &DoubleRewardUI::SendRequestBet);
}

void InGamePanel::OffAuto() {
    if (TouchManager* touch = TouchManager::instance) touch->ChangeAuto(false);
    // Set without notifying, since the listener would run ClickAuto and call ChangeAuto a second
    // time.
    if (auto* toggle = Part<Platform::Toggle>("ListButtonInGame/ImgBox/ToggleAuto")) toggle->SetIsOnWithoutNotify(false);
}

void InGamePanel::ClickAuto(bool on) {
    if (TouchManager* touch = TouchManager::instance) touch->ChangeAuto(on);
}

void InGamePanel::ClickBtnSetting() {
    if (IRoomPopups* popups = RoomViews::Popups()) popups->ShowSettingPopup();
}

void InGamePanel::ClickBtnShop() {
    if (UIManager::CurrentScreen() == SCREEN_CODE::OFFLINE) return;
    const EGameFeatureClient* status = InGameShopSwitch();
    // Without a loaded switch NONE is passed on, which leaves the decision to CheckFunction. The
    // popup opens only if that returns true.
    if (!AppUtils::CheckFunction(status ? *status : EGameFeatureClient::NONE)) return;
    if (IRoomPopups* popups = RoomViews::Popups()) popups->ShowShopPopup(SHOP_STATE::CHANGE_GEM);
}

void InGamePanel::ClickBtnHelp() {
    if (IRoomPopups* popups = RoomViews::Popups()) popups->ShowHelpPopup();
}

bool InGamePanel::GetStateChatBox() const {
    const ChatUI* chat = Chat();
    // Without a chat box the answer is false, as if it were closed.
    return chat && chat->isShowBoxChat;
}

void InGamePanel::ClickBackBtnHandle() {
    // An open chat box takes the first press and is only folded; it needs another press to get to
    // the exit question.
    if (ChatUI* chat = Chat(); chat && chat->isShowBoxChat) {
        chat->HideChat();
        return;
    }
    Platform::Handle<InGamePanel> self(this);
    if (IRoomPopups* popups = RoomViews::Popups())
        popups->ShowConfirmPopup(
            VerrinLocalization::GetTranslationText("VTR_EXIT_CONFIRM"),
            [self] {
                // The popup may outlive the panel, so the answer goes through the handle.
                if (auto* s = self.Get()) s->EventSendBack();
            },
            nullptr, POPUP_LEVEL_PRIORITY::NONE, "BUTTON_ACCEPT");
}

void InGamePanel::EventSendBack() {
    Platform::Handle<InGamePanel> self(this);
    HudRoute::Route(
        [self] {
            // SendLeave needs this panel itself, so nothing is sent if it has been destroyed. The
            // offline branch needs no panel and calls the local server directly.
            if (auto* s = self.Get()) InGameLogicManager::Instance().SendLeave(*s);
        },
        [](ILogicOffline& local) { local.ListenLeaveOffline(); });
}

std::string InGamePanel::Describe() const {
    // Prints the latest figures received, not the numbers the count-up is showing at that moment.
    return "jackpot " + AppUtils::FormatMoney4(totalJackporValueNew) + " own " +
           AppUtils::FormatMoney4(currentJackpotMainPlayerNew) + (isShowListBtn ? ", column open" : ", column closed");
}

}  // namespace Vantora
