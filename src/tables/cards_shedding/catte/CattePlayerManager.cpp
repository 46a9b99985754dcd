/*
 * Builds a seat's object tree, finds its parts again by path and draws one player on it: name and
 * coins, turn timer, cards, chat and the hand's result. Build makes the tree, GetUi fills the
 * handles and Init empties the seat; SetPlayerInfo then puts a player on it. Drawing calls test
 * their handles and skip a missing part, so a call made before GetUi changes little on screen.
 * Card calls are passed on to one of two rows, the hand or the played cards. Small state fields
 * kept beside the visuals, such as turn_, leaving_ and result_, let Describe put the seat into
 * words.
 */
#include "tables/cards_shedding/catte/CattePlayerManager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <memory>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_shedding/catte/CatteManager.h"

using Catte::CardModel;
using Catte::CardStatus;
using Catte::HandModel;
using Platform::GameObject;

namespace {

constexpr float DimmedAlpha = 0.4f;

// The seat's effect states; the clips themselves are the scene's art.
std::shared_ptr<const Platform::AnimatorController> EffectStates() {
    // Built on the first call and then shared by the animators of all seats; it is handed out as
    // const, so no seat can change the states of another.
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        for (const char* state : {"Catte_Idle", "Catte_WinEff", "Catte_TlmnLoseEffect", "Catte_TlmnUngEffect"})
            c->states.push_back({state, 1.0f, false, 1.0f, {}});
        return c;
    }();
    return controller;
}

AnimationControl* AddEffects(GameObject* object) {
    object->AddComponent<Platform::Animator>()->SetController(EffectStates());
    return object->AddComponent<AnimationControl>();
}

GameObject* Child(GameObject* parent, const std::string& name, bool active = true) {
    return GameObject::Create(name, parent, active);
}

Platform::Text* AddText(GameObject* parent, const std::string& name, bool active = true) {
    return Child(parent, name, active)->AddComponent<Platform::Text>();
}

// An effect with three children; the third is the one shown late (flying money, coins).
void AddEffect(GameObject* parent, const std::string& name, const char* first, const char* third) {
    // The order of the children matters: ThirdChild takes index 2. Effect and third child both
    // start inactive, so showing the effect does not yet show the late part.
    auto* effect = Child(parent, name, false);
    Child(effect, first);
    Child(effect, "Glow");
    Child(effect, third, false);
}

// A missing object or component gives an empty handle instead of an error, which is why users of
// the handles test Get() first.
template <class T>
Platform::Handle<T> Part(GameObject* root, const std::string& path) {
    GameObject* object = root->Find(path);
    return Platform::Handle<T>(object ? object->GetComponent<T>() : nullptr);
}

Platform::Handle<GameObject> Node(GameObject* root, const std::string& path) { return Platform::Handle<GameObject>(root->Find(path)); }

// Gives every code the same status and keeps the order, for callers that have bare codes where a
// row wants card records.
std::vector<CardModel> Records(const std::vector<int32_t>& codes, CardStatus status) {
    std::vector<CardModel> records;
    records.reserve(codes.size());
    for (int32_t code : codes) records.push_back({code, status});
    return records;
}

}  // namespace

// The names and nesting made here are the paths GetUi searches, so a rename in one place needs the
// same rename in the other. The handles of the returned seat are still empty until GetUi runs.
// `own` affects only the hand row; the played row is built with false for every seat.
CattePlayerManager* CattePlayerManager::Build(GameObject* parent, const std::string& name, int position, bool own) {
    auto* seat = GameObject::Create(name, parent);
    auto* basic = Child(seat, "BasicPlayer");
    Child(basic, "Avatar")->AddComponent<Platform::Image>();
    auto* plate = Child(basic, "BGInfo");
    plate->AddComponent<Platform::Image>();
    AddText(plate, "TxtUsername");
    AddText(plate, "TxtCoin");
    Child(basic, "EmptyPlayer")->AddComponent<Platform::Image>();
    Child(seat, "ImgLeaveRoom", false)->AddComponent<Platform::Image>();
    Child(seat, "RotationEff", false);
    AddEffect(seat, "UltimateWinEffect", "ImgUltimateWin", "FlyMoney");
    // Relies on the AddEffect call just before it, which made the object this path finds.
    AddText(seat->Find("UltimateWinEffect/ImgUltimateWin"), "TxtType");
    AddEffect(seat, "WinAdvantageEffect", "ImgWinAdvantage", "Coins");
    Child(seat, "ImgToiTrang", false);
    Child(seat, "TypeToiTrang", false);
    auto* badge = Child(seat, "CardCount", false);
    badge->AddComponent<Platform::Image>();
    AddText(badge, "Text");
    auto* timer = Child(seat, "CardGameTimer");
    auto* ring = timer->AddComponent<CardGameTimer>();
    ring->ImgTimer = timer->AddComponent<Platform::Image>();
    auto* effect = Child(seat, "CattePlayerEffect");
    AddEffects(effect);
    AddText(Child(effect, "WinEffect"), "Text");
    AddEffects(Child(seat, "SpecialEffect"));
    AddText(seat, "TxtCoinFly", false);
    auto* bubble = Child(seat, "ChatMessage", false);
    bubble->AddComponent<Platform::Image>();
    AddText(bubble, "Text");
    Child(seat, "ChatEmotion", false)->AddComponent<Platform::Image>();
    CatteCardManager::Build(seat, "CatteMyCards", own);
    CatteCardManager::Build(seat, "CatteFightCards", false)->GetTransform()->SetLocalPosition({0, 120, 0});
    auto* manager = seat->AddComponent<CattePlayerManager>();
    manager->Position = position;
    return manager;
}

// Run this before Init or SetPlayerInfo, which would otherwise skip the parts they should draw. It
// ends by hiding the effects, so a freshly bound seat starts without any of them or a result.
void CattePlayerManager::GetUi() {
    GameObject* root = GetGameObject();
    _imgAvatar = Part<Platform::Image>(root, "BasicPlayer/Avatar");
    _imgLeaveRoom = Node(root, "ImgLeaveRoom");
    _bgInfo = Part<Platform::Image>(root, "BasicPlayer/BGInfo");
    _txtUsername = Part<Platform::Text>(root, "BasicPlayer/BGInfo/TxtUsername");
    _txtCoin = Part<Platform::Text>(root, "BasicPlayer/BGInfo/TxtCoin");
    _emptyPlayer = Node(root, "BasicPlayer/EmptyPlayer");
    _rotationEffect = Node(root, "RotationEff");
    _ultimateWinEffect = Node(root, "UltimateWinEffect");
    _txtUltimateWinType = Part<Platform::Text>(root, "UltimateWinEffect/ImgUltimateWin/TxtType");
    _winAdvantageEffect = Node(root, "WinAdvantageEffect");
    _ultimateWinNoneEffect = Node(root, "ImgToiTrang");
    _toitrangTypeObj = Node(root, "TypeToiTrang");
    _cardCount = Node(root, "CardCount");
    _txtCardCount = Part<Platform::Text>(root, "CardCount/Text");
    _playerTimer = Part<CardGameTimer>(root, "CardGameTimer");
    _effectController = Part<AnimationControl>(root, "CattePlayerEffect");
    _txtWinType = Part<Platform::Text>(root, "CattePlayerEffect/WinEffect/Text");
    _SpecialEffectController = Part<AnimationControl>(root, "SpecialEffect");
    _txtCoinFly = Part<Platform::Text>(root, "TxtCoinFly");
    _chatBg = Part<Platform::Image>(root, "ChatMessage");
    _txtChatMessage = Part<Platform::Text>(root, "ChatMessage/Text");
    _chatEmotion = Part<Platform::Image>(root, "ChatEmotion");
    _playerCardManager = Part<CatteCardManager>(root, "CatteMyCards");
    _FightCardManager = Part<CatteCardManager>(root, "CatteFightCards");
    HideAllEffect();
}

void CattePlayerManager::SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void CattePlayerManager::SetShown(const Platform::Handle<GameObject>& object, bool shown) { SetShown(object.Get(), shown); }

// Switches the whole object that carries the component, so its children, such as the texts under
// BGInfo, appear and vanish with it.
template <class T>
static void ShowPart(const Platform::Handle<T>& part, bool shown) {
    if (T* p = part.Get()) p->GetGameObject()->SetActive(shown);
}

GameObject* CattePlayerManager::ThirdChild(const Platform::Handle<GameObject>& object) const {
    GameObject* o = object.Get();
    return o ? o->GetChild(2) : nullptr;
}

// Puts the seat back to empty. The cleared account id is what marks it so: Describe then returns
// "empty seat" whatever the other fields hold.
void CattePlayerManager::Init() {
    accountId_.clear();
    SetShown(_emptyPlayer, true);
    ShowPart(_imgAvatar, false);
    ShowPart(_bgInfo, false);
    HideTimer();
    ShowPart(_txtCoinFly, false);
    SetShown(_cardCount, false);
    ShowPart(_chatEmotion, false);
    ShowPart(_chatBg, false);
    ActivePlayer(false);
    ShowLeaveRoom(false);
    auto table = CatteManager::Instance();
    // The coin texts take the gold tint only if the controller lives, holds a room and that room
    // plays in ZUL; any other case gives white. The room must therefore be stored in the
    // controller before Init runs for the tint to match it.
    const bool gold = table.IsAlive() && table->Room && table->Room->Currency == Catte::MoneyType::ZUL;
    const Platform::Color tint = Utils::HexToColor(gold ? "FFF200" : "FFFFFF").value_or(Platform::Color::White());
    if (auto* coin = _txtCoin.Get()) coin->SetColor(tint);
    if (auto* fly = _txtCoinFly.Get()) fly->SetColor(tint);
    HideAllEffect();
}

void CattePlayerManager::SetPlayerInfo(const std::string& accountId, const std::string& username, int64_t coin,
                                       const std::string& avatar) {
    accountId_ = accountId;
    if (auto* t = _txtCoin.Get()) t->SetText(Utils::NumberGroup(coin));
    ShowPart(_bgInfo, true);
    ShowPart(_imgAvatar, true);
    SetShown(_emptyPlayer, false);
    // The name is chosen by a player, so it is escaped to keep markup in it from being read as
    // formatting.
    if (auto* t = _txtUsername.Get()) t->SetText(Utils::EscapeRichText(username));
    int index = 0;
    const auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), index);
    // The whole text must be a number: "7" gives 7, while "7a" stops early and falls back to 0. A
    // number outside the list is caught further down, so "-1", or "12" with ten sprites loaded,
    // shows the first avatar.
    if (error != std::errc() || end != avatar.data() + avatar.size()) index = 0;
    auto gm = GameManager::Instance();
    if (auto* image = _imgAvatar.Get(); image && gm.IsAlive() && !gm->AvatarSprites.empty()) {
        const auto& sprites = gm->AvatarSprites;
        image->SetSprite(index >= 0 && static_cast<size_t>(index) < sprites.size() ? sprites[static_cast<size_t>(index)]
                                                                                   : sprites.front());
    }
}

void CattePlayerManager::ActivePlayer(bool isActive) {
    active_ = isActive;
    const float alpha = isActive ? 1 : DimmedAlpha;
    // Only these four graphics fade; cards, timer and effects keep their own alpha.
    for (Platform::Graphic* g : std::initializer_list<Platform::Graphic*>{_imgAvatar.Get(), _bgInfo.Get(), _txtUsername.Get(), _txtCoin.Get()})
        if (g) g->SetAlpha(alpha);
}

void CattePlayerManager::ShowTimer(int32_t timer) {
    // Kept for Describe, which names the turn only while this is above 0 and the timer is still
    // running.
    turn_ = timer;
    if (auto* t = _playerTimer.Get()) {
        t->GetGameObject()->SetActive(true);
        t->Show(timer);
    }
}

void CattePlayerManager::HideTimer() {
    turn_ = 0;
    if (auto* t = _playerTimer.Get()) t->Hide();
}

// A count of 0 or less hides the badge, though the text is still written.
void CattePlayerManager::MappingCardCount(int32_t numCard) {
    SetShown(_cardCount, numCard > 0);
    if (auto* t = _txtCardCount.Get()) t->SetText(std::to_string(numCard));
}

// The count is read back from the badge and not stored, so it is 0 whenever the badge is hidden,
// also after HideAllEffect has hidden it.
int32_t CattePlayerManager::CardCount() const {
    const GameObject* badge = _cardCount.Get();
    const Platform::Text* text = _txtCardCount.Get();
    return badge && text && badge->ActiveSelf() ? std::atoi(text->GetText().c_str()) : 0;
}

void CattePlayerManager::ShowLeaveRoom(bool isLeave) {
    leaving_ = isLeave;
    SetShown(_imgLeaveRoom, isLeave);
}

// ---- result and effects ----

void CattePlayerManager::ShowResult(int64_t money, const HandModel& hand, bool thangTung, Catte::ToiTrangType /*type*/) {
    // Zero money counts as a loss: 0 goes to ShowLose, 500 to ShowWin, and 500 with thangTung set
    // to the advantage effect.
    HideAllEffect();
    if (money <= 0) ShowLose(money, hand.Status == Catte::HandStatus::GUCTUNG);
    else if (thangTung) ShowWinAdvantage();
    else ShowWin(money, false);
}

void CattePlayerManager::ShowWin(int64_t winValue, bool iswinTung) {
    // This must come first, because it empties the win text and result_ that are written further
    // down.
    HideAllEffect();
    HideTimer();
    ActivePlayer(true);
    FlyPrize(winValue);
    SetShown(_rotationEffect, true);
    // Both controllers play the same state; iswinTung only picks which of the two parts of the
    // seat shows it.
    if (auto* effect = (iswinTung ? _SpecialEffectController : _effectController).Get()) effect->Play("WinEff");
    if (auto* t = _txtWinType.Get()) t->SetText(VerrinLocalization::GetTranslationText("ca85"));
    result_ = "won +" + Utils::NumberGroup(winValue);
}

// Expects zero or a negative amount: -300 leaves the result "lost -300", and 0 leaves plain "lost"
// with no flying amount. HideAllEffect runs before ShowGucTung, since it would reset the
// knockedOut_ flag set there.
void CattePlayerManager::ShowLose(int64_t loseValue, bool isGucTung) {
    HideAllEffect();
    HideTimer();
    FlyPrize(loseValue);
    ActivePlayer(false);
    if (isGucTung) ShowGucTung();
    else if (auto* effect = _effectController.Get()) effect->Play("TlmnLoseEffect");
    result_ = loseValue == 0 ? "lost" : "lost -" + Utils::NumberGroup(-loseValue);
}

void CattePlayerManager::ShowWinAdvantage() {
    SetShown(_winAdvantageEffect, true);
    advantage_ = true;
    StartCoroutine(AdvantageCoins());
}

Platform::Routine CattePlayerManager::AdvantageCoins() {
    co_await Platform::WaitForSeconds(2);
    // The effect is looked up again after the two seconds, because the object may have gone during
    // the wait.
    if (GameObject* effect = _winAdvantageEffect.Get(); effect && effect->ChildCount() > 0) SetShown(ThirdChild(_winAdvantageEffect), true);
}

void CattePlayerManager::ShowUltimateWin(Catte::ToiTrangType /*type*/) {
    SetShown(_ultimateWinEffect, true);
    if (auto* t = _txtUltimateWinType.Get()) t->SetText("");
    ultimateWin_ = true;
}

// The money is a child of the instant-win effect, so it becomes visible only if ShowUltimateWin
// has switched the effect on. The own seat reveals it after one second; any other seat keeps it
// hidden.
Platform::Routine CattePlayerManager::IeShowFlyMoney(bool isMyPlayer) {
    if (!isMyPlayer) {
        SetShown(ThirdChild(_ultimateWinEffect), false);
        co_return;
    }
    co_await Platform::WaitForSeconds(1);
    SetShown(ThirdChild(_ultimateWinEffect), true);
}

// Plays its state without setting knockedOut_, so Describe does not mention it; ShowGucTung is the
// one that records the knock-out.
void CattePlayerManager::GucTung(Catte::HandStatus /*handStatus*/) {
    if (auto* effect = _effectController.Get()) effect->Stop();
    if (auto* special = _SpecialEffectController.Get()) special->Play("TlmnUngEffect");
}

void CattePlayerManager::ShowGucTung() {
    if (auto* special = _SpecialEffectController.Get()) special->Play("TlmnLoseEffect");
    knockedOut_ = true;
}

void CattePlayerManager::FlyPrize(int64_t prize) {
    Platform::Text* fly = _txtCoinFly.Get();
    if (prize == 0 || !fly) return;
    fly->GetGameObject()->SetActive(true);
    // The sign is written by hand and the amount made positive first, so -1500 becomes "-"
    // followed by the grouped 1500, not a doubled sign.
    fly->SetText((prize > 0 ? "+" : "-") + Utils::NumberGroup(prize > 0 ? prize : -prize));
    StartCoroutine(Utils::MoveNHide(fly->GetTransform(), _prizeAxis.Top(fly->GetTransform(), PrizeRise), PrizeSeconds));
}

// Also hides the card count badge, so a caller that wants a count shown must call MappingCardCount
// after this, not before.
void CattePlayerManager::HideAllEffect() {
    try {
        if (auto* special = _SpecialEffectController.Get()) special->Stop();
        for (auto* object : {&_rotationEffect, &_toitrangTypeObj, &_ultimateWinEffect, &_winAdvantageEffect,
                             &_ultimateWinNoneEffect, &_cardCount})
            SetShown(*object, false);
        // Hidden separately from its parent: otherwise the money would show at once the next time
        // the effect is switched on, without IeShowFlyMoney's delay.
        SetShown(ThirdChild(_ultimateWinEffect), false);
        if (auto* effect = _effectController.Get()) effect->Stop();
        // The seat's word stays shown with its effect part: its text is what a win leaves.
        if (auto* word = _txtWinType.Get()) word->SetText("");
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("Catte: hiding the seat effects failed: ") + e.what());
    }
    // Outside the try, so the flags and the result text are reset even when switching off a visual
    // has thrown.
    knockedOut_ = ultimateWin_ = advantage_ = false;
    result_.clear();
}

// The hand row is emptied for any seat, the row of played cards only when myPlayer is set.
void CattePlayerManager::ResetData(bool myPlayer) {
    if (auto* hand = HandRow()) hand->InitCard();
    HideAllEffect();
    if (auto* hand = HandRow()) hand->DisableAllHand();
    if (myPlayer)
        if (auto* played = FightRow()) played->DisableAllHand();
}

// ---- chat ----

void CattePlayerManager::ShowMessage(const std::string& message, float timer) {
    ShowPart(_chatBg, true);
    // A message still on show is stopped first; its routine would otherwise run to its end and
    // switch the bubble off in the middle of the new text.
    if (_coShowMessage) StopCoroutine(_coShowMessage);
    _coShowMessage = StartCoroutine(ShowMessageRoutine(message, timer));
}

// Splits the time into a quarter fading in, half standing and a quarter fading out: 4 seconds give
// 1, 2 and 1. The text fades alongside while the bubble's fade is the one waited for. The message
// is taken by value because the routine outlives the call that started it.
Platform::Routine CattePlayerManager::ShowMessageRoutine(std::string message, float timer) {
    Platform::Text* text = _txtChatMessage.Get();
    Platform::Image* bubble = _chatBg.Get();
    if (!text || !bubble) co_return;
    Utils::SetTypedText(*text, message);
    StartCoroutine(Utils::FadeIn(text, timer / 4));
    co_await Utils::FadeIn(bubble, timer / 4);
    co_await Platform::WaitForSeconds(timer / 2);
    StartCoroutine(Utils::FadeOut(text, timer / 4));
    co_await Utils::FadeOut(bubble, timer / 4);
    bubble->GetGameObject()->SetActive(false);
}

void CattePlayerManager::ShowEmotion(const std::string& name, float timer) {
    // The name comes from another player's chat: only a picture of the catalogue is shown.
    Platform::SpritePtr picture;
    for (const auto& sprite : Platform::Resources::Current().LoadSprites(EmotionFolder))
        if (sprite && sprite->name == name) picture = sprite;
    // Returns before anything is switched or stopped, so an unknown name leaves an emoticon
    // already on show to finish.
    if (!picture) {
        Platform::Log::Warning("Catte: no emoticon named '" + name + "'");
        return;
    }
    ShowPart(_chatEmotion, true);
    if (_coShowEmotion) StopCoroutine(_coShowEmotion);
    _coShowEmotion = StartCoroutine(ShowEmotionRoutine(std::move(picture), timer));
}

Platform::Routine CattePlayerManager::ShowEmotionRoutine(Platform::SpritePtr sprite, float timer) {
    Platform::Image* image = _chatEmotion.Get();
    if (!image) co_return;
    // The sprite is set before the fade begins, so the previous emoticon does not fade in again.
    image->SetSprite(std::move(sprite));
    co_await Utils::FadeIn(image, timer / 4);
    co_await Platform::WaitForSeconds(timer / 2);
    co_await Utils::FadeOut(image, timer / 4);
    image->GetGameObject()->SetActive(false);
}

void CattePlayerManager::HideChat() {
    ShowPart(_chatBg, false);
    ShowPart(_chatEmotion, false);
}

// ---- card rows ----

void CattePlayerManager::ShowCard(const HandModel& hand, bool myPlayer) {
    CatteCardManager* row = HandRow();
    if (!row) return;
    if (myPlayer) {
        // For the own seat an empty list means no redraw: the row keeps the cards it has.
        if (!hand.HandCards.empty()) row->RenderMyHand(Records(hand.HandCards, CardStatus::NORMAL), false, false);
        if (!hand.ShownCards.empty())
            if (auto* played = FightRow()) played->RenderMyHand(hand.ShownCards, true, false);
        return;
    }
    const auto& special = hand.SpecialHand.Cards;
    if (!special || special->empty()) {
        // Counts every entry of the hand, hidden codes included, so an opponent's badge is right
        // even when the codes are not known.
        MappingCardCount(static_cast<int32_t>(hand.HandCards.size()));
        row->RenderMyHand(hand.ShownCards, true, false);
        return;
    }
    MappingCardCount(0);
    std::vector<CardModel> list = Records(*special, CardStatus::WINROUND);
    // With at most five special cards the rest of the hand is added as LOSTROUND. Special 3, 7, 11
    // with hand 3, 7, 11, 20, -1, 25 gives 3, 7, 11 as WINROUND, then 20 and 25: the hidden -1 is
    // skipped, and codes already in the list are not repeated. Six or more special cards are shown
    // alone.
    if (list.size() <= 5 && !hand.HandCards.empty())
        for (int32_t code : hand.HandCards)
            if (code >= 0 && std::none_of(list.begin(), list.end(), [&](const CardModel& c) { return c.OrdinalValue == code; }))
                list.push_back({code, CardStatus::LOSTROUND});
    row->RenderMyHand(list, true, true);
}

void CattePlayerManager::ShowAllCard(const std::vector<CardModel>& cards, bool isShowHand, bool toitrang) {
    if (auto* row = HandRow()) row->RenderMyHand(cards, isShowHand, toitrang);
}

void CattePlayerManager::ShowAllCard(int32_t cardValue, int32_t position, bool faceDown, bool current) {
    // `current` picks the row: true for the played cards, false for the hand. FightCard and
    // EndRound choose the same way.
    if (auto* row = current ? FightRow() : HandRow()) row->ShowAllCard(cardValue, position, faceDown, current);
}

void CattePlayerManager::FightCard(int32_t card, bool faceDown, bool isCurrent, int32_t position) {
    if (auto* row = isCurrent ? FightRow() : HandRow()) row->FightCard(card, position, faceDown, isCurrent);
}

void CattePlayerManager::SortingCard(const std::vector<int32_t>& cards) {
    if (auto* row = HandRow()) StartCoroutine(row->SortingCard(Records(cards, CardStatus::NORMAL)));
}

void CattePlayerManager::CancelSelectedCard(int32_t cardValue) {
    if (auto* row = HandRow()) row->CancelSelectedCard(cardValue);
}

void CattePlayerManager::DisableCard(int32_t position) {
    if (auto* row = HandRow()) row->DisableCard(position);
}

void CattePlayerManager::ShowMyCardHide() {
    if (auto* row = HandRow()) row->ShowMyPlayerCardHide();
}

void CattePlayerManager::DisableAllHand() {
    if (auto* row = HandRow()) row->DisableAllHand();
}

void CattePlayerManager::EndRound(bool isCurrent, const CardModel& card, int32_t position, bool lastRound) {
    // The routine is started on the row itself, whereas SortingCard runs the row's routine on the
    // seat.
    if (auto* row = isCurrent ? FightRow() : HandRow()) row->StartCoroutine(row->EndRound(isCurrent, card, position, lastRound));
}

// Leaves out whatever does not apply, so a waiting player may read "a:1 p1 500, 6 cards, dimmed".
// The result text comes from ShowWin or ShowLose and stays until HideAllEffect clears it.
std::string CattePlayerManager::Describe() const {
    if (accountId_.empty()) return "empty seat";
    std::string line = accountId_ + " " + (_txtUsername.Get() ? _txtUsername->GetText() : "") + " " +
                       (_txtCoin.Get() ? _txtCoin->GetText() : "");
    if (const int32_t count = CardCount(); count > 0) line += ", " + std::to_string(count) + " cards";
    if (!active_) line += ", dimmed";
    if (turn_ > 0 && _playerTimer.Get() && _playerTimer->IsRunning()) line += ", turn " + std::to_string(turn_) + " s";
    if (leaving_) line += ", leaving";
    if (knockedOut_) line += ", knocked out";
    if (!result_.empty()) line += ", " + result_;
    if (advantage_) line += ", wins over all";
    if (ultimateWin_) line += ", instant win";
    return line;
}
