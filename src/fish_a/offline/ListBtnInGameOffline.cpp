/*
 * Builds and drives the offline screen's folding column. Build creates the frame, the buttons and
 * the arrow; Start converts the design positions and snaps everything to the folded place; after
 * that each arrow click slides the parts through the table's tween service. The other buttons only
 * forward to the screen manager or the offline screen. Start must run before the first unfold,
 * because Move takes its targets from the list filled there.
 */
#include "fish_a/offline/ListBtnInGameOffline.h"

#include "fish_a/battle/Converter.h"
#include "fish_a/battle/EffectManager.h"
#include "fish_a/battle/ITweenService.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/offline/OfflineControlUI.h"
#include "fish_a/offline/OfflineLogic.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectMask2D.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

namespace {
// Design places of the unfolded column: setting, auto, help, back, the frame.
constexpr Vector2 kUnfolded[] = {{590, 50}, {590, 150}, {590, -50}, {590, -150}, {610, 0}};

// Gives null when the offline logic, its effect manager or the tween service is absent; Move then
// leaves every part where it is.
ITweenService* Tweens() {
    const OfflineLogic* logic = OfflineLogic::instance.Get();
    return logic && logic->effectManager ? logic->effectManager->tweenManager : nullptr;
}
}  // namespace

ListBtnInGameOffline* ListBtnInGameOffline::Build(GameObject* parent, Vector2 start) {
    GameObject* node = LayoutKit::Node("ListBtnInGame", parent);
    // The folded column waits past the table's right edge, clipped there.
    node->AddComponent<Platform::RectMask2D>();
    auto* self = node->AddComponent<ListBtnInGameOffline>();
    self->start = start;
    Platform::Handle<ListBtnInGameOffline> handle(self);
    auto button = [&](const char* name, const char* label, void (ListBtnInGameOffline::*click)()) {
        Platform::Button* b = LayoutKit::AddButton(node, name, label);
        // The listener holds a handle, not the raw pointer, so a click arriving after the
        // component is gone does nothing.
        b->OnClick().AddListener([handle, click] {
            if (ListBtnInGameOffline* s = handle.Get()) (s->*click)();
        });
        return b->GetGameObject();
    };
    self->listBtn = LayoutKit::Node("ListBtn", node);
    self->setting = button("BtnSetting", "Sound", &ListBtnInGameOffline::ClickSetting);
    self->autoBtn = button("BtnAuto", "Auto", &ListBtnInGameOffline::ClickAuto);
    self->help = button("BtnHelp", "Help", &ListBtnInGameOffline::ShowHelp);
    self->back = button("BtnBack", "Back", &ListBtnInGameOffline::Back);
    self->btnShow = button("BtnShow", ">", &ListBtnInGameOffline::ClickListSetting);
    return self;
}

void ListBtnInGameOffline::Start() {
    listvector.clear();
    for (Vector2 p : kUnfolded) listvector.push_back(Converter::ConvertPointFollowScale(p, false));
    // Build leaves start in design units and this converts it in place, so it ends in the same
    // units as listvector. A second pass would convert it twice.
    start = Converter::ConvertPointFollowScale(start, false);
    Reset();
}

// The order must match kUnfolded, since Move pairs the two by index. Missing parts stay in the
// list as null so that the later ones keep their index.
std::vector<GameObject*> ListBtnInGameOffline::Parts() const {
    return {setting.Get(), autoBtn.Get(), help.Get(), back.Get(), listBtn.Get()};
}

// Snaps without a tween and puts all the parts on one point, start.y included. The first unfold
// therefore fans them out from there, while later folds change only x.
void ListBtnInGameOffline::Reset() {
    if (GameObject* arrow = btnShow.Get()) arrow->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    for (GameObject* part : Parts())
        if (part) part->GetTransform()->SetLocalPosition({start.x, start.y, 0});
    isShow = false;
}

// Show and Hide do not touch isShow, so the flip has to happen here; calling either directly
// leaves the next click's direction unchanged.
void ListBtnInGameOffline::ClickListSetting() {
    if (isShow) Hide();
    else Show();
    isShow = !isShow;
}

void ListBtnInGameOffline::Show() { Move(true); }

void ListBtnInGameOffline::Hide() { Move(false); }

void ListBtnInGameOffline::Move(bool unfold) {
    ITweenService* tweens = Tweens();
    if (!tweens) return;
    const std::vector<GameObject*> parts = Parts();
    for (size_t i = 0; i < parts.size() && i < listvector.size(); ++i) {
        GameObject* part = parts[i];
        if (!part) continue;
        Platform::Transform* t = part->GetTransform();
        // In design units the setting button unfolds to (590, 50) and folds to (start.x, 50). The
        // tween begins at the current position, so a click in mid-slide continues from there.
        const Vector3 to{unfold ? listvector[i].x : start.x, listvector[i].y, 0};
        tweens->PlayTween(t, TweenType::localPosition, t->LocalPosition(), to, kMoveSeconds, 0, false);
    }
    if (GameObject* arrow = btnShow.Get()) {
        Platform::Transform* t = arrow->GetTransform();
        tweens->PlayTween(t, TweenType::rotation, t->EulerAngles(), unfold ? Vector3{0, 0, 0} : Vector3{180, 180, 0},
                          kTurnSeconds, 0, false);
    }
}

void ListBtnInGameOffline::ClickSetting() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowSoundPopup();
}

void ListBtnInGameOffline::ClickAuto() {
    if (OfflineControlUI* screen = OfflineControlUI::instance.Get()) screen->ToggleAuto();
}

void ListBtnInGameOffline::ShowHelp() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowHelpPopup();
}

void ListBtnInGameOffline::Back() {
    if (OfflineControlUI* screen = OfflineControlUI::instance.Get()) screen->OnBack();
}

}  // namespace Vurev
