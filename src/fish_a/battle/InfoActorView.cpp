/*
 * Builds a seat's info panel and keeps its labels, pictures, progress bar and chat emoticon up to
 * date. Build makes the nodes and fills the handles, Start binds the buttons and reads the
 * emoticon's resting place, and the setters then write straight to the parts. The two timed
 * effects take another path: ShowChatIcon and UpdateProgressSpin set counters and raise a flag,
 * and Update advances them each frame until the effect lowers its flag. The setters check the
 * handles first, because a panel not built as the player's own has no buttons or marker.
 */
#include "fish_a/battle/InfoActorView.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "fish_a/battle/Actor.h"
#include "fish_a/battle/ActorView.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/InGameControl.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "fish_a/core/util/AppUtils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Vector3;

namespace {

// Switches the whole object that carries the component, not just the component; an empty handle is
// skipped, so callers need not know which parts this panel has.
template <class T>
void SetPartShown(const Platform::Handle<T>& part, bool shown) {
    if (T* p = part.Get()) p->GetGameObject()->SetActive(shown);
}

void SetText(const Platform::Handle<Platform::Text>& label, const std::string& text) {
    if (Platform::Text* t = label.Get()) t->SetText(text);
}

Platform::Image* AddInfoImage(GameObject* parent, const std::string& name, bool active = true) {
    return LayoutKit::Node(name, parent, active)->AddComponent<Platform::Image>();
}

// The lucky box's open request; the answer shows the box.
void SendRequestOpenTreasure() {
    SendRequest::MST_Client_Open_Lucky_Box({});
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(nullptr, "");
}

}  // namespace

const SpriteList& InfoActorView::ChatIcons() {
    // Built once, on the first call. The order matters: an icon id is the position in this list
    // plus one, so 1 is "love" and 8 is "smoke".
    static const SpriteList icons = [] {
        SpriteList list;
        for (const char* name : {"love", "funny", "surprise", "angry", "shock", "sad", "danger", "smoke"})
            list.push_back(Platform::Sprite::Make(std::string("chat_") + name, {64, 64}));
        return list;
    }();
    return icons;
}

// The panel node starts inactive, so the caller has to show it. Without `own`, the button and
// marker handles stay empty.
InfoActorView* InfoActorView::Build(GameObject* parent, const std::string& name, int32_t sittingId, bool own) {
    GameObject* node = LayoutKit::Node(name, parent, false);
    auto* self = node->AddComponent<InfoActorView>();
    self->sittingId = sittingId;
    self->namePlayerLabel = LayoutKit::AddText(node, "NamePlayer", "");
    self->moneyPlayerLabel = LayoutKit::AddText(node, "MoneyPlayer", "");
    self->moneyShootLabel = LayoutKit::AddText(node, "MoneyShoot", "");
    self->avatar = AddInfoImage(node, "Avatar");
    GameObject* vipNode = LayoutKit::Node("IconVip", node, false);
    // Hidden until SetVip is given a level of 4 or more.
    self->iconVip = vipNode;
    self->vip = LayoutKit::AddText(node, "Vip", "");
    GameObject* bar = LayoutKit::Node("ProgressContent", node);
    self->progressContent = bar;
    Platform::Image* fill = AddInfoImage(bar, "Progress");
    // UpdateProgress and UpdateSpin show their value through the fill amount, so the image has to
    // be of the Filled type.
    fill->SetType(Platform::Image::Type::Filled);
    fill->SetFillAmount(0);
    self->progress = fill;
    if (own) {
        self->btnOpenTreasure = LayoutKit::AddButton(node, "BtnOpenTreasure", "Lucky box");
        self->btnOpenTreasure->GetGameObject()->SetActive(false);
        self->btnAdd = LayoutKit::AddButton(node, "BtnAdd", "+");
        self->btnSub = LayoutKit::AddButton(node, "BtnSub", "-");
        self->me = LayoutKit::Node("Me", node);
    }
    self->iconChat = AddInfoImage(node, "IconChat", false);
    self->iconChat->GetTransform()->SetLocalPosition(self->posIcon);  // the layout may place it elsewhere
    GameObject* high = LayoutKit::Node("HightScoreView", node);
    auto* view = high->AddComponent<HightScoreView>();
    // The two reward nodes start hidden; the view switches these nodes, and the text inside each
    // goes with them.
    GameObject* kill = LayoutKit::Node("HightScore", high, false);
    view->hightScore = kill;
    view->score = LayoutKit::AddText(kill, "Score", "");
    GameObject* jackpot = LayoutKit::Node("JackpotScore", high, false);
    view->jackpotScore = jackpot;
    view->jackpotScoreText = LayoutKit::AddText(jackpot, "JackpotScoreText", "");
    self->hightScoreView = view;
    return self;
}

void InfoActorView::Start() {
    // The emoticon swings about the place the layout gave it, clear of the seat's buttons.
    if (const Platform::Image* bubble = iconChat.Get()) posIcon = bubble->GetTransform()->LocalPosition();
    // The online table's gun step unless the panel's table gave its own.
    Platform::Handle<InfoActorView> panel(this);
    // Listeners hold a handle rather than `this`, so a click that comes after the panel is gone
    // finds null instead of a dangling pointer. A null button is skipped, which covers the other
    // players' panels.
    auto bind = [panel](Platform::Button* button, bool add) {
        if (!button) return;
        button->OnClick().AddListener([panel, add] {
            if (InfoActorView* self = panel.Get(); self && self->onChangeGun) return self->onChangeGun(add);
            if (GameLogic* logic = GameLogic::instance.Get(); logic && logic->inGameControl)
                logic->inGameControl->ChangeGunButtonClick(add);
        });
    };
    bind(btnAdd.Get(), true);
    bind(btnSub.Get(), false);
    if (Platform::Button* button = btnOpenTreasure.Get()) {
        Platform::Handle<InfoActorView> self(this);
        button->OnClick().AddListener([self] {
            if (InfoActorView* panel = self.Get()) panel->ClickOpenTreasure();
        });
    }
}

void InfoActorView::UpdateMoneyPerShot(int32_t gunId) {
    const GameLogic* logic = GameLogic::instance.Get();
    // With no open table or no room set, the base is 0 and the label shows the price as 0.
    // Otherwise a gun price of 10 at a base of 100 passes 1000 to the formatter.
    const int64_t base = logic && logic->roomProperty ? logic->roomProperty->multiBaseMoney : 0;
    SetText(moneyShootLabel, AppUtils::FormatMoneyInfo(Actor::GunPrice(gunId) * base));
}

void InfoActorView::UpdateMoneyPerShotOffline(int32_t gun) {
    SetText(moneyShootLabel, AppUtils::FormatMoneyInfo(ActorView::OfflineGunPrice(gun)));
}

// A negative balance is shown as 0.
void InfoActorView::UpdateMoneyPlayer(int64_t money) { SetText(moneyPlayerLabel, AppUtils::FormatMoney4(std::max<int64_t>(money, 0))); }

void InfoActorView::UpdateNamePlayer(const std::string& nickName) {
    // Names arrive as the players typed them: their letters show, never their markup.
    SetText(namePlayerLabel, AppUtils::ShownName(nickName, 11));
}

void InfoActorView::SetVip(int32_t vipLevel) {
    // The badge depends on the level, but the text beside it is set for every level.
    if (GameObject* badge = iconVip.Get()) badge->SetActive(vipLevel >= 4);
    SetText(vip, AppUtils::GetVipName(vipLevel));
}

void InfoActorView::SetAvatar(int32_t avatarId) {
    Platform::Image* image = avatar.Get();
    if (!image) return;
    auto gm = GameManager::Instance();
    const auto* pictures = gm ? &gm->AvatarSprites : nullptr;
    // With no pictures loaded the avatar is blanked; this return also keeps the fallback to
    // picture 0 below from reading an empty list.
    if (!pictures || pictures->empty()) return image->SetSprite(nullptr);
    // An id outside the list takes the first picture: with 10 pictures, 9 is the last valid id,
    // while 10 and -1 both give picture 0.
    const bool inside = avatarId >= 0 && static_cast<size_t>(avatarId) < pictures->size();
    image->SetSprite((*pictures)[inside ? static_cast<size_t>(avatarId) : 0]);
}

void InfoActorView::UpdateProgress(float value) {
    // A direct value ends a running spin, which would otherwise go on adding its steps to the new
    // fill.
    playEffectUpdateSpin = false;
    if (Platform::Image* bar = progress.Get()) bar->SetFillAmount(value);
}

void InfoActorView::UpdateProgressSpin(int32_t, float value) {
    const Platform::Image* bar = progress.Get();
    // The gap is measured once, and UpdateSpin adds it in equal parts. From a fill of 0.2 to a
    // value of 0.5 it is 0.3; a value below the present fill gives 0, so the bar blinks but never
    // moves back.
    valueProgress = std::max(value - (bar ? bar->FillAmount() : 0.f), 0.f);
    durationUpdateSpin = 0;
    number = 0;
    playEffectUpdateSpin = true;
}

void InfoActorView::ShowChatIcon(int32_t iconId) {
    Platform::Image* bubble = iconChat.Get();
    const SpriteList& icons = ChatIcons();
    // An unknown id leaves an emoticon already on show untouched.
    if (!bubble || iconId < 1 || iconId > static_cast<int32_t>(icons.size())) return;
    bubble->GetGameObject()->SetActive(false);
    bubble->SetSprite(icons[static_cast<size_t>(iconId - 1)]);
    bubble->SetNativeSize();
    // The previous emoticon may have ended shrunk to nothing at the avatar, or been cut off in
    // mid-swing, so scale and place are both restored before the bubble is shown.
    bubble->GetTransform()->SetLocalScale({1, 1, 1});
    bubble->GetTransform()->SetLocalPosition(posIcon);
    bubble->GetGameObject()->SetActive(true);
    duration = 0;
    // Sends UpdateChat back to its swinging phase; after a finished run the count is still 5, and
    // the new emoticon would fly off at once.
    num = 0;
    isPlayShowChat = true;
}

void InfoActorView::HideUIChat() {
    SetPartShown(iconChat, false);
    duration = 0;
    isPlayShowChat = false;
}

void InfoActorView::TurnOnOffButtonChangeGun(bool on) {
    SetPartShown(btnAdd, on);
    SetPartShown(btnSub, on);
    if (GameObject* marker = me.Get()) marker->SetActive(on);
}

void InfoActorView::SetButtonsInteractable(bool on) {
    // The buttons stay visible and only stop or resume taking clicks, unlike
    // TurnOnOffButtonChangeGun, which hides them.
    for (const auto& button : {btnAdd, btnSub, btnOpenTreasure})
        if (Platform::Button* b = button.Get()) b->SetInteractable(on);
}

void InfoActorView::ClickOpenTreasure() {
    if (!AppUtils::CheckFunction(FUNCTION_NAME::MINI_GAME)) return;  // it shows its own notice
    // Nothing is sent here: the request is handed to the popup as a callback.
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowConfirmPopup("OPEN_TREASURE", SendRequestOpenTreasure, nullptr, "BUTTON_ACCEPT");
}

void InfoActorView::ShowHideHighScore(uint64_t value) {
    if (HightScoreView* view = hightScoreView.Get()) view->OnShowHideScore(value);
}

void InfoActorView::ShowHighScoreJackpot(uint64_t value) {
    if (HightScoreView* view = hightScoreView.Get()) view->OnShowHideScoreJackpot(value);
}

void InfoActorView::Update() {
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    // The two effects have separate flags and counters, so both can run in the same frame.
    if (isPlayShowChat) UpdateChat(dt);
    if (playEffectUpdateSpin) UpdateSpin(dt);
}

void InfoActorView::UpdateChat(float dt) {
    Platform::Image* bubble = iconChat.Get();
    if (!bubble) return;
    Platform::Transform* t = bubble->GetTransform();
    const Vector3 left = posIcon + Vector3{-5, 0, 0}, right = posIcon + Vector3{5, 0, 0};
    if (num < 5) {  // five swings of 0.4 s
        // While swinging, `duration` counts units of 0.2 s: 0 to 1 goes left to right, 1 to 2
        // comes back, so 1.5 is the middle on the return. In the flight below it counts plain
        // seconds, which is why it is zeroed after each swing.
        duration += dt / 0.2f;
        if (duration < 2) {
            t->SetLocalPosition(duration < 1 ? Vector3::Lerp(left, right, duration) : Vector3::Lerp(right, left, duration - 1));
        } else {
            ++num;
            duration = 0;
        }
        return;
    }
    // Then it flies into the avatar, shrinking, over a second.
    duration += dt;
    // Avatar and bubble are children of the same node, so their local positions can be mixed.
    // Without an avatar the bubble flies to the node's origin. The flight starts from `left`,
    // where the last swing ends.
    const Platform::Image* face = avatar.Get();
    const Vector3 to = face ? face->GetTransform()->LocalPosition() : Vector3{};
    t->SetLocalPosition(Vector3::Lerp(left, to, duration));
    t->SetLocalScale(Vector3::Lerp({1, 1, 1}, {0, 0, 0}, duration));
    if (duration > 1) {
        bubble->GetGameObject()->SetActive(false);
        duration = 0;
        isPlayShowChat = false;
    }
}

void InfoActorView::UpdateSpin(float dt) {
    durationUpdateSpin += dt / 0.1f;
    if (durationUpdateSpin < 1) return;
    // At most one step is made per frame and the excess is dropped, so frames longer than 0.1 s
    // slow the effect down.
    durationUpdateSpin = 0;
    // Counted before the bar is looked up, so the effect also ends on a panel without a bar.
    if (++number >= frame) {
        playEffectUpdateSpin = false;
        return;
    }
    Platform::Image* bar = progress.Get();
    if (!bar) return;
    bar->SetFillAmount(bar->FillAmount() + valueProgress / static_cast<float>(frame));
    // Odd steps are drawn at half opacity and even ones at full, which makes the bar blink as it
    // fills.
    bar->SetAlpha(number % 2 == 1 ? 0.5f : 1.0f);
}

std::string InfoActorView::Describe() const {
    // A missing label reads as empty text, so a partly built panel can still be described.
    auto text = [](const Platform::Handle<Platform::Text>& label) {
        return label.Get() ? label->GetText() : std::string();
    };
    const Platform::Image* bar = progress.Get();
    const Platform::Image* face = avatar.Get();
    const Platform::Image* bubble = iconChat.Get();
    const GameObject* badge = iconVip.Get();
    const Platform::Button* box = btnOpenTreasure.Get();
    std::string out = "seat " + std::to_string(sittingId) + " \"" + text(namePlayerLabel) + "\" money " +
                      text(moneyPlayerLabel) + " shot " + text(moneyShootLabel) + " vip " + text(vip) +
                      (badge && badge->ActiveSelf() ? " badge" : "") + " avatar " +
                      (face && face->GetSprite() ? face->GetSprite()->name : "none") + " energy " +
                      TwoDecimals(bar ? bar->FillAmount() : 0);
    // The lucky box and the emoticon are listed only while shown, so their absence from the text
    // means hidden or not there.
    if (box && box->GetGameObject()->ActiveSelf()) out += " lucky box";
    if (bubble && bubble->GetGameObject()->ActiveSelf() && bubble->GetSprite()) out += " chat " + bubble->GetSprite()->name;
    return out;
}

}  // namespace Vurev
