/*
 * Registers the popups' layouts as templates and passes the logic's popup calls on to the current
 * host. Install queues Build with the scene; Build registers the templates first and then adds the
 * progress text and the PopupViews component. Awake enters that component in the two registries
 * the logic asks, and OnDestroy takes it out again. From then on each call fetches the host
 * through Panel() instead of keeping a pointer, because the host can be replaced between calls.
 * With no host, actions are dropped and questions answer false.
 */
#include "fish_b/views/popups/PopupViews.h"

#include "fish_b/logic/VantoraMainApplication.h"
#include "fish_b/views/popups/CommandPopup.h"
#include "fish_b/views/popups/ConfirmPopup.h"
#include "fish_b/views/popups/CountDownPopup.h"
#include "fish_b/views/popups/DoubleRewardPopup.h"
#include "fish_b/views/popups/LoadingPopup.h"
#include "fish_b/views/popups/MessageController.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "fish_b/views/popups/ProfilePopup.h"
#include "fish_b/views/popups/ProgressUI.h"
#include "fish_b/views/popups/SettingPopup.h"
#include "fish_b/views/popups/ShopPopup.h"
#include "fish_b/views/popups/HelpPopup.h"
#include "fish_b/views/popups/HistoryPopup.h"
#include "fish_b/views/popups/RankPopup.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/UIManager.h"
#include "fish_b/views/scene/VantoraScene.h"
#include "fish_b/views/tween/VantoraTweenScale.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;

namespace {

// The popup's opening and closing: a short scale up from 0.8 and down to it.
void AddTweens(GameObject* go) {
    // Two components of one type sit on the same object and are told apart by nickName: Show goes
    // from 0.8 to 1 in 0.25, Hide from 1 to 0.8 in 0.2.
    for (auto [nick, from, to, seconds] : {std::tuple{"Show", 0.8f, 1.f, 0.25f}, std::tuple{"Hide", 1.f, 0.8f, 0.2f}}) {
        auto* tween = go->AddComponent<VantoraTweenScale>();
        tween->nickName = nick;
        // Both drive the same scale, so neither may start by itself.
        tween->playOnAwake = false;
        tween->resetToStart = true;
        tween->from = {from, from, 1};
        tween->to = {to, to, 1};
        tween->duration = seconds;
    }
}

// Registers one popup layout under Root + "Common/Popup/" + name + TemplateSuffix. The builder
// keeps the name pointer, not a copy of the text, so callers must pass a string literal. fill is a
// plain function pointer, which means the lambdas given to it cannot capture anything.
template <class T>
void Popup(Platform::Resources& resources, const char* name, void (*fill)(GameObject*)) {
    const std::string path = std::string(PrefabManager::Root) + "Common/Popup/" + name + PrefabManager::TemplateSuffix;
    // Whatever is already registered under the path wins, so building the scene again adds nothing
    // twice.
    if (resources.Has(path)) return;
    resources.AddTemplate(path, [name, fill](GameObject* holder) {
        auto* go = GameObject::Create(name, holder);
        go->AddComponent<Platform::Image>();
        go->AddComponent<T>();
        if (fill) fill(go);
        return go;
    });
}

// Shared by the confirm and the count-down popup; the latter adds its time text afterwards.
void Question(GameObject* go) {
    LayoutKit::AddText(go, "TextContent", "");
    LayoutKit::AddButton(go, "BtnAccept", "OK");
    LayoutKit::AddButton(go, "BtnCancel", "Cancel");
    AddTweens(go);
}

// A popup that lays out its own children, with the opening and closing tweens.
template <class T>
void Laid(GameObject* go) {
    // T has to offer a static AddLayout that takes the object; a type without one fails to
    // compile.
    T::AddLayout(go);
    AddTweens(go);
}

// The common part of the history, rank and help popups, which add their own content after it.
void Framed(GameObject* go) {
    LayoutKit::AddButton(go, "BtnClose", "Close");
    AddTweens(go);
}

}  // namespace

void PopupViews::AddContent() {
    auto& resources = Platform::Resources::Current();
    // The host's template is the bundle's bare panel: it gains its component and its mark.
    // The bundle's bare panel itself (its loader may not be awake yet).
    const std::string hostPath = std::string(PrefabManager::Root) + "Common/PopupPanel" + PrefabManager::TemplateSuffix;
    // When the host template is not registered this step is skipped, and Panel() adds the
    // component to the live host instead.
    GameObject* host = resources.Has(hostPath) ? resources.LoadTemplate(hostPath) : nullptr;
    // The component doubles as the sign that the template was already prepared, so a repeated call
    // adds no second mark.
    if (host && !host->GetComponent<PopupPanel>()) {
        host->AddComponent<PopupPanel>();
        LayoutKit::AddRawImage(host, "ImgMark", false);
    }
    // The popups' sprite sheet: the shop's tab faces and the setting switches' icons.
    const std::string sheet = std::string(PrefabManager::Root) + "Common/Sprites/Popup.png";
    // The sheet is registered as a whole or not at all; one already present is not topped up with
    // missing names.
    if (!resources.Has(sheet)) {
        std::vector<Platform::SpritePtr> sprites;
        for (const char* name : {"Popup_Button_Tab_01", "Popup_Button_Tab_01_Hover", "Popup_Button_Tab_03",
                                 "Popup_Button_Tab_Hover_03", "Popup_Setting_Icon_Sound_On", "Popup_Setting_Icon_Sound_Off",
                                 "Popup_Setting_Icon_Music_On", "Popup_Setting_Icon_Music_Off"})
            sprites.push_back(Platform::Sprite::Make(name, {120, 60}));
        resources.AddSprites(sheet, std::move(sprites));
    }
    // The loading wait: a dim over the whole window (what it covers takes no taps meanwhile) with
    // its box in the middle.
    Popup<LoadingPopup>(resources, "LoadingPopup", [](GameObject* go) {
        GameObject* box = LayoutKit::Node("Box", go);
        box->AddComponent<Platform::Image>();
        LayoutKit::AddText(box, "TextLoading", "Loading");
    });
    Popup<CommandPopup>(resources, "CommandPopup", [](GameObject* go) {
        LayoutKit::AddText(go, "TextContent", "");
        // The single button is named BtnClose although its label reads OK, so code has to look it
        // up by the former.
        LayoutKit::AddButton(go, "BtnClose", "OK");
        AddTweens(go);
    });
    Popup<ConfirmPopup>(resources, "ConfirmPopup", &Question);
    Popup<CountDownPopup>(resources, "CountDownPopup", [](GameObject* go) {
        // Question brings the text, both buttons and the tweens; only the time text under
        // ImgComment is this popup's own.
        Question(go);
        LayoutKit::AddText(LayoutKit::Node("ImgComment", go), "TimeText", "");
    });
    Popup<ShopPopup>(resources, "ShopPopup", &Laid<ShopPopup>);
    Popup<ProfilePopup>(resources, "ProfilePopup", &Laid<ProfilePopup>);
    Popup<HistoryPopup>(resources, "HistoryPopup", [](GameObject* go) {
        Framed(go);
        HistoryPopup::AddLayout(go);
    });
    Popup<RankPopup>(resources, "RankPopup", [](GameObject* go) {
        Framed(go);
        RankPopup::AddLayout(go);
    });
    Popup<SettingPopup>(resources, "SettingPopup", &Laid<SettingPopup>);
    Popup<HelpPopup>(resources, "HelpPopup", [](GameObject* go) {
        Framed(go);
        HelpPopup::AddLayout(go);
    });
    Popup<DoubleRewardPopup>(resources, "DoubleRewardPopup", &Laid<DoubleRewardPopup>);
}

void PopupViews::Install() {
    // The static's initializer runs on the first call only, and the comma expression turns the
    // push into a value to store. Without it a second Install would queue Build twice and the
    // scene would get two sets of popups.
    static const bool once = (VantoraScene::buildViews.push_back([](GameObject* canvas) { Build(canvas); }), true);
    (void)once;
    // A plain assignment, so repeating it changes nothing.
    VantoraMainApplication::loadAllSuccess = &ProgressUI::LoadAllSuccessOfScene;
}

PopupViews* PopupViews::Build(GameObject* canvas) {
    // The templates have to be in place before the component below can be asked for a popup.
    AddContent();
    // The loading percentage, shown until the start-up has the assets in place.
    GameObject* progress = GameObject::Create("ProgressUI", canvas);
    progress->AddComponent<Platform::Text>();
    progress->AddComponent<ProgressUI>();
    return GameObject::Create("VantoraPopups", canvas)->AddComponent<PopupViews>();
}

PopupPanel* PopupViews::Panel() {
    // View::UIManager holds the scene's objects; the UIManager used in Awake is the logic's
    // registry of interfaces. The two are different classes.
    GameObject* host = View::UIManager::Instance()->PopupPanel();
    if (!host) return nullptr;
    // A popup under an inactive host counts as closed, and the Hide calls would pass it over.
    // Since the questions come through here too, merely asking whether something is open activates
    // the host.
    host->SetActive(true);
    PopupPanel* panel = host->GetComponent<PopupPanel>();
    // Covers a host whose template was never given the component.
    return panel ? panel : host->AddComponent<PopupPanel>();
}

void PopupViews::Awake() {
    // Install takes all entries at once, so the screen manager and lobby panel are read back and
    // handed in unchanged; only the popup entry is new.
    UIManager::Install(UIManager::ScreenManager(), this, UIManager::LobbyPanel());
    // The same pattern for the room: the panel, seats, fish views and effects are carried over,
    // while the popups and messages are set here. An entry added to RoomViewSet must be carried
    // over here too, or this call would lose it.
    RoomViewSet set{RoomViews::InGamePanel(), RoomViews::Seats(), this, &MessageController::Instance(),
                    RoomViews::FishViews(), RoomViews::Effects()};
    RoomViews::Install(set);
}

void PopupViews::OnDestroy() {
    // Names only this object's own entry, unlike Awake, which passes the others along.
    UIManager::Uninstall(nullptr, this, nullptr);
    // These two fields must match what Awake put into the set.
    RoomViewSet mine;
    mine.popups = this;
    mine.messages = &MessageController::Instance();
    RoomViews::Uninstall(mine);
}

void PopupViews::ShowCommandPopup(const std::string& text, COMMAND_SERVER command, POPUP_LEVEL_PRIORITY priority) {
    if (PopupPanel* p = Panel()) p->ShowCommandPopup(text, command, priority);
}

bool PopupViews::CheckStatusShowCommandPopup() const {
    PopupPanel* p = Panel();
    return p && p->CheckStatusShowCommandPopup();
}

void PopupViews::ShowLoading(std::function<void()> onTimeOut) {
    // Without a host the callback is dropped and never runs, so a caller cannot count on the
    // time-out to continue. The other calls that take callbacks behave the same way.
    if (PopupPanel* p = Panel()) p->ShowLoading(std::move(onTimeOut));
}

void PopupViews::HideLoading() {
    if (PopupPanel* p = Panel()) p->HideLoading();
}

void PopupViews::ShowCountDownPopup(const std::string& text, int seconds, std::function<void()> cancel,
                                    std::function<void()> ok) {
    // Cancel comes before ok here and in the panel's method; the order is turned round only where
    // the panel calls the popup.
    if (PopupPanel* p = Panel()) p->ShowCountDownPopup(text, seconds, std::move(cancel), std::move(ok));
}

bool PopupViews::HideAllPopup() {
    PopupPanel* p = Panel();
    return p && p->HideAllPopup();
}

bool PopupViews::CheckShopOpenViewer() const {
    PopupPanel* p = Panel();
    return p && p->CheckShopOpenViewer();
}

void PopupViews::ExchangeAnswered() {
    if (PopupPanel* p = Panel()) p->ExchangeAnswered();
}

void PopupViews::ShowShopPopup(SHOP_STATE state) {
    if (PopupPanel* p = Panel()) p->ShowShopPopup(state);
}

bool PopupViews::HideDoubleRewardPopup() {
    PopupPanel* p = Panel();
    return p && p->HideDoubleRewardPopup();
}

void PopupViews::ShowDoubleRewardResult(bool won, int64_t bet) {
    PopupPanel* p = Panel();
    if (!p) return;
    // DoubleReward() makes the popup if there is none, so a result may arrive first. The bet is
    // used for a win only.
    if (won) p->DoubleReward()->ChangeStateWin(bet);
    else p->DoubleReward()->ChangeStateLose();
}

void PopupViews::ShowConfirmPopup(const std::string& text, std::function<void()> yes, std::function<void()> cancel,
                                  POPUP_LEVEL_PRIORITY priority, const std::string& acceptKey) {
    if (PopupPanel* p = Panel()) p->ShowConfirmPopup(text, std::move(yes), std::move(cancel), priority, acceptKey);
}

void PopupViews::ShowDoubleRewardPopup(const std::vector<int64_t>& values, const std::vector<bool>& selectable,
                                       int32_t seconds, std::function<void(int64_t)> choose) {
    // The panel takes the callback before the seconds, the reverse of this interface.
    if (PopupPanel* p = Panel()) p->ShowDoubleRewardPopup(values, selectable, std::move(choose), seconds);
}

void PopupViews::ShowSettingPopup() {
    if (PopupPanel* p = Panel()) p->ShowSettingPopup();
}

void PopupViews::ShowHelpPopup() {
    if (PopupPanel* p = Panel()) p->ShowHelpPopup();
}

}  // namespace Vantora
