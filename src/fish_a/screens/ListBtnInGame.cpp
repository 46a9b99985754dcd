/*
 * Lays out and animates the table's column of buttons. Init turns the configured slots and the
 * folded point into canvas units, and Move tweens the parts between the two, picking slots by part
 * and layout. Move leaves isShow alone, so ClickListSetting, Update, Reset and
 * ShowListBtnStartGame set it themselves. showStartGame and time drive the automatic fold after a
 * game starts.
 */
#include "fish_a/screens/ListBtnInGame.h"

#include "fish_a/battle/Converter.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/ITweenService.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/protocol/IGameLogic.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/screens/ChatInGameManager.h"
#include "fish_a/screens/InGameUI.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

namespace {

constexpr Vector3 kArrowShown{0, 0, 0}, kArrowHidden{180, 180, 0};

// Slots by part (setting, auto, help, back, shop, list) for the normal and the viewer/battle
// layouts: unfolded places, and the slot whose height a folded part keeps.
constexpr size_t kShowSlots[2][ListBtnInGame::kParts] = {{0, 1, 2, 3, 4, 5}, {0, 3, 1, 2, 4, 5}};
constexpr size_t kHideSlots[2][ListBtnInGame::kParts] = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 1, 4, 5}};

// Without a table this is false, so the normal layout applies.
bool ViewerOrBattle() {
    const IGameLogic* table = IGameLogic::instance();
    return table && (table->IsViewer() || table->GameType() == static_cast<int32_t>(GAME_TYPE::BATTLE_GAME_TYPE));
}

bool LocalIsViewer() {
    const IGameLogic* table = IGameLogic::instance();
    return table && table->IsViewer();
}

void Place(GameObject* part, Vector2 at) {
    if (part) part->GetTransform()->SetLocalPosition({at.x, at.y, 0});
}

}  // namespace

// In the viewer or battle layout HELP (2) gets slot 1 and BACK (3) gets slot 2, the places that
// AUTO and HELP have in the normal layout.
size_t ListBtnInGame::ShowSlot(Part part, bool viewerOrBattle) { return kShowSlots[viewerOrBattle ? 1 : 0][part]; }
size_t ListBtnInGame::HideSlot(Part part, bool viewerOrBattle) { return kHideSlots[viewerOrBattle ? 1 : 0][part]; }

void ListBtnInGame::Start() { Init(); }

void ListBtnInGame::Init() {
    // Init converts start in place, so a second run would convert an already converted point. The
    // flag also keeps a later engine Start from clearing the countdown that ShowListBtnStartGame
    // has set.
    if (started_) return;
    started_ = true;
    listvector.clear();
    Reset();
    const auto config = Config::GetInstance();
    // The order must follow Part, because the slot tables number the entries of listvector that
    // way.
    const Vector2 slots[] = {{config->BTN_SETTING_INGAME_POS_X, config->BTN_SETTING_INGAME_POS_Y},
                             {config->BTN_AUTO_INGAME_POS_X, config->BTN_AUTO_INGAME_POS_Y},
                             {config->BTN_HELP_INGAME_POS_X, config->BTN_HELP_INGAME_POS_Y},
                             {config->BTN_BACK_INGAME_POS_X, config->BTN_BACK_INGAME_POS_Y},
                             {config->BTN_SHOP_INGAME_POS_X, config->BTN_SHOP_INGAME_POS_Y},
                             {config->LIST_INGAME_POS_X, config->LIST_INGAME_POS_Y}};
    for (Vector2 slot : slots) listvector.push_back(Converter::ConvertPointFollowScale(slot, false));
    start = Converter::ConvertPointFollowScale(start, false);
    Place(listBtn.Get(), {FoldedX(LIST), start.y});
    showStartGame = false;
}

std::array<GameObject*, ListBtnInGame::kParts> ListBtnInGame::Parts() const {
    // Also in Part order: Reset, Move and ShowListBtnStartGame cast the array index to a Part.
    return {setting.Get(), autoBtn.Get(), help.Get(), back.Get(), shop.Get(), listBtn.Get()};
}

ITweenService* ListBtnInGame::Tweens() const {
    // A service set on the bar wins. With neither that nor a table the result is null, and Move
    // then does nothing.
    if (tweenManager) return tweenManager;
    const GameLogic* logic = GameLogic::instance.Get();
    return logic ? logic->tweens : nullptr;
}

float ListBtnInGame::FoldedX(Part part) const {
    // Until Init has filled listvector, LIST falls back to start.x like the other parts.
    return part == LIST && listvector.size() > LIST ? listvector[LIST].x : start.x;
}

void ListBtnInGame::Reset() {
    if (GameObject* arrow = btnShow.Get()) arrow->GetTransform()->SetLocalEulerAngles(kArrowShown);
    const auto parts = Parts();
    // All parts snap to start.y here, without a tween; a fold through Move leaves each at the
    // height of its slot instead.
    for (size_t i = 0; i < kParts; ++i) Place(parts[i], {FoldedX(static_cast<Part>(i)), start.y});
    if (ChatInGameManager* chat = chatInGameManager.Get()) chat->ClearAllChat();
    isShow = false;
}

void ListBtnInGame::ShowListBtnStartGame() {
    // Must come before the flags below are set: a first Init clears isShow through Reset and
    // showStartGame in its last line.
    Init();
    if (LocalIsViewer()) return;
    showStartGame = true;
    isShow = true;
    const auto parts = Parts();
    for (size_t i = 0; i < kParts; ++i)
        if (i < listvector.size()) Place(parts[i], listvector[ShowSlot(static_cast<Part>(i), false)]);
    if (GameObject* arrow = btnShow.Get()) arrow->GetTransform()->SetLocalEulerAngles(kArrowHidden);
    time = 0;
}

void ListBtnInGame::Update() {
    if (!showStartGame || LocalIsViewer()) return;
    const IScreenManager* screens = IScreenManager::getInst();
    if (!screens || screens->GetCurrentScreenCode() != SCREEN_CODE::IN_GAME_SCREEN) return;
    // Only time on the in-game screen counts, so another screen pauses the countdown rather than
    // cancelling it.
    time += static_cast<float>(GetEngine().DeltaTime());
    if (time < kStartGameSeconds) return;
    Hide();
    showStartGame = false;
    isShow = false;
    time = 0;
}

void ListBtnInGame::ClickListSetting() {
    if (isShow) Hide();
    else Show();
    isShow = !isShow;
}

void ListBtnInGame::Show() { Move(true); }

void ListBtnInGame::Hide() { Move(false); }

void ListBtnInGame::Move(bool unfold) {
    Init();
    ITweenService* tweens = Tweens();
    // Slot numbers run up to 5, so all six entries must exist before the lookups below.
    if (!tweens || listvector.size() < kParts) return;
    const bool layout = ViewerOrBattle();
    const auto parts = Parts();
    for (size_t i = 0; i < kParts; ++i) {
        GameObject* part = parts[i];
        if (!part) continue;
        const auto p = static_cast<Part>(i);
        const Vector2 slot = listvector[unfold ? ShowSlot(p, layout) : HideSlot(p, layout)];
        Platform::Transform* t = part->GetTransform();
        // Folded, SHOP ends at start.x and the y of slot 4. LIST gets the x and y of its own slot
        // 5 either way, so it stays put.
        const Vector3 to{unfold ? slot.x : FoldedX(p), slot.y, 0};
        tweens->PlayTween(t, TweenType::localPosition, t->LocalPosition(), to, kMoveSeconds, 0, false);
    }
    if (GameObject* arrow = btnShow.Get()) {
        Platform::Transform* t = arrow->GetTransform();
        tweens->PlayTween(t, TweenType::rotation, t->EulerAngles(), unfold ? kArrowShown : kArrowHidden, kTurnSeconds,
                          0, false);
    }
}

void ListBtnInGame::ClickAuto() {
    if (InGameUI* screen = InGameUI::instance.Get()) screen->ClickAuto();
}

void ListBtnInGame::ShowShop() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowShopPopup(STATE_SHOP::LOCK);
}

void ListBtnInGame::ShowSetting() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowSoundPopup();
}

void ListBtnInGame::ShowHelp() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowHelpPopup();
}

void ListBtnInGame::Back() {
    if (InGameUI* screen = InGameUI::instance.Get()) screen->OnBack();
}

std::string ListBtnInGame::Describe() const {
    std::string text = std::string("button bar ") + (isShow ? "open" : "closed");
    if (showStartGame) text += ", closes by itself";
    return text;
}

}  // namespace Vurev
