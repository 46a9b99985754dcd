/*
 * Drives what one seat shows: player, balance, card count, timer, effects, chat and, through its
 * hand view, the cards. Awake collects the child parts once, and a part that was not found is
 * skipped wherever it is used. Init returns the seat to empty, SetPlayerInfo fills it, and the
 * later calls change single aspects of it. The seat holds the account key, the balance and the
 * folded and leaving marks. Timed displays run as coroutines, which are started only while the
 * seat is active in the hierarchy.
 */
#include "tables/cards_shedding/common/SheddingPlayerManager.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <set>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/ChatInGameManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_shedding/common/ISheddingTable.h"

using Shedding::Card;

namespace {
const Platform::Color kPremium{1, 0.94901961f, 0, 1};  // "FFF200FF"

// The avatar picture of an avatar text: its number when it names one of the app's avatars, else 0.
Platform::SpritePtr AvatarOf(const std::string& avatar) {
    auto gm = GameManager::Instance();
    if (!gm || gm->AvatarSprites.empty()) return nullptr;
    size_t index = 0;
    const char* end = avatar.data() + avatar.size();
    // The whole text must be a number within the list. With 20 pictures "7" picks number 7, while
    // "7a", "-1", "25" and an empty text fall back to picture 0.
    if (auto [ptr, ec] = std::from_chars(avatar.data(), end, index); ec != std::errc() || ptr != end ||
                                                                      index >= gm->AvatarSprites.size())
        index = 0;
    return gm->AvatarSprites[index];
}

// A name the emoticon pictures may be loaded by: listed in the catalogue, no path pieces.
bool IsKnownEmotion(const std::string& name) {
    // The name becomes part of a resource path in ShowEmotion, so separators and parent steps are
    // refused even before the catalogue is asked.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
        return false;
    const auto& names = SheddingPlayerManager::EmotionCatalogue();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Each refused emoticon name is logged once.
void LogRefusedEmotion(const std::string& name) {
    static std::mutex lock;
    static std::set<std::string> logged;
    std::lock_guard guard(lock);
    // Insertion succeeds only for a new name, which gives one line per name. After 256 names
    // nothing more is remembered or logged, so neither the set nor the log can grow without end.
    if (logged.size() < 256 && logged.insert(name).second)
        Platform::Log::Warning("SheddingPlayerManager: emoticon not in the catalogue: \"" + name.substr(0, 64) + "\"");
}

}  // namespace

std::string SheddingPlayerManager::MyKey() {
    auto gm = GameManager::Instance();
    // Without a signed-in account the key is empty, and then it matches no taken seat.
    return gm && gm->AccountInfo ? gm->AccountInfo->PlayerKey() : std::string();
}

std::string SheddingPlayerManager::Translate(const std::string& key) {
    return key.empty() ? std::string() : VerrinLocalization::GetTranslationText(key);
}

const std::vector<std::string>& SheddingPlayerManager::EmotionCatalogue() { return ChatInGameManager::Emoticons(); }

// ---- parts ----

Platform::Handle<Platform::GameObject> SheddingPlayerManager::Node(const char* path) {
    Platform::GameObject* node = GetGameObject()->Find(path);
    // A part that is not found gives an empty handle and adds its path to the list that Awake
    // reports in one warning, for example "RotationEff, CardCount".
    if (!node) missing_ += (missing_.empty() ? "" : ", ") + std::string(path);
    return Platform::Handle<Platform::GameObject>(node);
}

void SheddingPlayerManager::Show(const Platform::Handle<Platform::GameObject>& node, bool on) {
    if (auto* n = node.Get()) n->SetActive(on);
}

void SheddingPlayerManager::Awake() {
    _imgAvatar = Part<Platform::Image>("BasicPlayer/Avatar");
    _imgLeaveRoom = Node("ImgLeaveRoom");
    _bgInfo = Part<Platform::Image>("BasicPlayer/BGInfo");
    _rotationEffect = Node("RotationEff");
    _ultimateWinEffect = Node("UltimateWinEffect");
    _ultimateWinNoneEffect = Node("ImgToiTrang");
    _emptyPlayer = Node("BasicPlayer/EmptyPlayer");
    _cardCount = Node("CardCount");
    _playerTimer = Part<CardGameTimer>("CardGameTimer");
    // The paths of the effect players and of the hand come from names_, so they must be set before
    // Awake runs.
    _effectController = Part<AnimationControl>(names_.effect);
    _effectLoseController = Part<AnimationControl>(names_.specialLose);
    _txtUsername = Part<Platform::Text>("BasicPlayer/BGInfo/TxtUsername");
    _txtCoin = Part<Platform::Text>("BasicPlayer/BGInfo/TxtCoin");
    _txtCardCount = Part<Platform::Text>("CardCount/Text");
    _txtCoinFly = Part<Platform::Text>("TxtCoinFly");
    _txtUltimateWinType = Part<Platform::Text>("UltimateWinEffect/ImgUltimateWin/TxtType");
    _chatBg = Part<Platform::Image>("ChatMessage");
    _txtChatMessage = Part<Platform::Text>("ChatMessage/Text");
    _chatEmotion = Part<Platform::Image>("ChatEmotion");
    _playerCardManager = Part<TLMNCardManager>(names_.hand);
    _toitrangTypeObj = Node("TypeToiTrang");
    if (!missing_.empty())
        Platform::Log::Warning(TypeName() + " " + GetGameObject()->Name() + ": missing parts " + missing_);
}

TLMNCardManager* SheddingPlayerManager::Hand() const {
    if (auto* hand = _playerCardManager.Get()) return hand;
    // When the stored handle is empty, the hand is looked up by its path on each call and not
    // kept, so callers must still expect null.
    auto* node = GetGameObject()->Find(names_.hand);
    return node ? node->GetComponent<TLMNCardManager>() : nullptr;
}

// ---- information ----

void SheddingPlayerManager::Init() {
    // Clearing the key is what makes the seat empty for Describe and for comparisons by account.
    // The old balance stays in its field, with its panel hidden, until SetPlayerInfo replaces it.
    AccountId.clear();
    IsAllowChan = false;
    IsFolded = false;
    leaving_ = false;
    cardCount_ = 0;
    Show(_emptyPlayer, true);
    Show(_imgAvatar, false);
    Show(_bgInfo, false);
    HideTimer();
    Show(_txtCoinFly, false);
    Show(_cardCount, false);
    Show(_chatEmotion, false);
    Show(_chatBg, false);
    Show(_imgLeaveRoom, false);
    HideAllEffect();
    BlearPlayer(false);
    auto* table = GetGameObject()->GetComponentInParent<ISheddingTable>();
    // The colour is read from the table at this moment, so the table must already know its money
    // type when Init is called. A seat outside a table gets white.
    const Platform::Color colour = table && table->IsPremium() ? kPremium : Platform::Color::White();
    for (auto* text : {_txtCoin.Get(), _txtCoinFly.Get()})
        if (text) text->SetColor({colour.r, colour.g, colour.b, text->Alpha()});
}

void SheddingPlayerManager::SetPlayerInfo(const std::string& accountId, const std::string& nickname, int64_t balance,
                                      const std::string& avatar) {
    AccountId = accountId;
    // Sets the balance outright, whereas UpdateCoin adds a difference to it.
    _balance = balance;
    SetBalanceText();
    Show(_bgInfo, true);
    Show(_imgAvatar, true);
    Show(_emptyPlayer, false);
    // The nickname is escaped so that markup typed into it appears as plain characters instead of
    // styling the label.
    if (auto* name = _txtUsername.Get()) name->SetText(Utils::EscapeRichText(nickname));
    if (auto* image = _imgAvatar.Get()) image->SetSprite(AvatarOf(avatar));
}

void SheddingPlayerManager::SetBalanceText() {
    if (auto* coin = _txtCoin.Get()) coin->SetText(Utils::NumberGroup(_balance));
}

void SheddingPlayerManager::MappingCardCount(int32_t count) {
    cardCount_ = count;
    // A count of zero hides the badge, though the number is still written and kept.
    Show(_cardCount, count > 0);
    if (auto* text = _txtCardCount.Get()) text->SetText(std::to_string(count));
}

void SheddingPlayerManager::BlearPlayer(bool dimmed) {
    const float alpha = dimmed ? BlearAlpha : 1;
    // The casts bring images and texts to their common base so that one loop serves all four; a
    // part that was not found is null and is passed over.
    for (Platform::Graphic* g : {static_cast<Platform::Graphic*>(_imgAvatar.Get()),
                                 static_cast<Platform::Graphic*>(_bgInfo.Get()),
                                 static_cast<Platform::Graphic*>(_txtUsername.Get()),
                                 static_cast<Platform::Graphic*>(_txtCoin.Get())})
        if (g) g->SetAlpha(alpha);
}

void SheddingPlayerManager::ShowLeaveRoom(bool leaving) {
    leaving_ = leaving;
    Show(_imgLeaveRoom, leaving);
}

void SheddingPlayerManager::UpdateCoin(int64_t amount) {
    // The amount is a signed change: with a balance of 500 and an amount of -200 the label shows
    // 300 at once, while FlyPrize shows the 200 with a minus sign.
    _balance += amount;
    SetBalanceText();
    FlyPrize(amount);
}

void SheddingPlayerManager::ShowTimer(int32_t seconds) {
    if (auto* timer = _playerTimer.Get()) {
        // The timer's object is activated before Show, so that the countdown starts on an active
        // object.
        timer->GetGameObject()->SetActive(true);
        timer->Show(seconds);
    }
}

void SheddingPlayerManager::HideTimer() {
    if (auto* timer = _playerTimer.Get()) timer->Hide();
}

// ---- the hand ----

void SheddingPlayerManager::ShowCard(const std::vector<Card>& cards, bool isMyPlayer, int pos) {
    auto* hand = Hand();
    if (isMyPlayer) {
        // The own cards go to the hand view and the badge stays as it is. For another seat the
        // cards themselves become visible, so the badge with their count is hidden below.
        if (hand) hand->ShowMyPlayerCards(cards);
        return;
    }
    if (hand) hand->ShowOtherPlayerCards(cards, BaiThoi, pos);
    Show(_cardCount, false);
}

void SheddingPlayerManager::ShowCardResult(const std::vector<Card>& cards) {
    // Uses the display for other players whichever seat this is, with the position fixed at 3.
    if (auto* hand = Hand()) hand->ShowOtherPlayerCards(cards, BaiThoi, 3);
}

void SheddingPlayerManager::SortingCard(const std::vector<Card>& cards) {
    // The sorting routine belongs to the hand, so it is the hand that must be active; on a hidden
    // hand the request is dropped.
    if (auto* hand = Hand(); hand && hand->GetGameObject()->ActiveInHierarchy()) hand->StartCoroutine(hand->SortingCard(cards));
}

void SheddingPlayerManager::ShowMyCardHide() {
    if (auto* hand = Hand()) hand->ShowMyPlayerCardHide();
}

void SheddingPlayerManager::FightCard(const std::vector<int32_t>& cards) {
    // Playing cards uses up the offer to cut in, so the flag falls even if the seat has no hand
    // view.
    IsAllowChan = false;
    if (auto* hand = Hand()) hand->FightCard(cards, 0);
}

void SheddingPlayerManager::OtherFightCard(const std::vector<int32_t>& cards, int pos) {
    if (auto* hand = Hand()) hand->OtherPlayerFight(cards, pos);
}

void SheddingPlayerManager::AllowChanNgay(const std::vector<Card>& cards) {
    // The earlier selection is dropped first, so that it cannot mix with the cards of the offer.
    CancelSelectedCard();
    if (auto* hand = Hand()) hand->AllowChanNgay(cards);
}

void SheddingPlayerManager::CancelSelectedCard() {
    if (auto* hand = Hand()) hand->CancelSelectedCard();
}

// ---- fold and result ----

void SheddingPlayerManager::ShowFold(bool end) {
    IsAllowChan = false;
    // One method serves both ends of a pass: with end false the mark plays and the seat is dimmed,
    // with end true the mark stops. Ending leaves the dimming alone; BlearPlayer(false) lifts it.
    IsFolded = !end;
    if (end) {
        if (auto* fx = _effectController.Get()) fx->Stop();
        return;
    }
    if (auto* fx = _effectController.Get()) fx->Play(FoldEffect);
    BlearPlayer(true);
}

void SheddingPlayerManager::ShowWin(int64_t winValue) {
    // Old effects are cleared before the new ones start; in the other order the win effect would
    // be stopped at once. The prize only flies here, and the balance changes through UpdateCoin or
    // SetPlayerInfo.
    HideAllEffect();
    HideTimer();
    BlearPlayer(false);
    FlyPrize(winValue);
    if (auto* fx = _effectController.Get()) fx->Play(WinEff);
    Show(_rotationEffect, true);
}

void SheddingPlayerManager::ShowLose(int64_t loseValue) {
    HideAllEffect();
    HideTimer();
    // The sign shown is the sign of the value, so a loss must arrive as a negative number to
    // appear with a minus.
    FlyPrize(loseValue);
    BlearPlayer(true);
    if (auto* fx = _effectController.Get()) fx->Play(LoseEffect);
}

void SheddingPlayerManager::ShowUltimateWinNamed(const std::string& key, bool none) {
    Show(_ultimateWinEffect, true);
    if (auto* name = _txtUltimateWinType.Get()) name->SetText(Translate(key));
    // With none set, the seats of other players swap the effect for the plain picture, while the
    // own seat keeps the full effect with its name.
    if (none && AccountId != MyKey()) {
        Show(_ultimateWinEffect, false);
        Show(_ultimateWinNoneEffect, true);
    }
}

void SheddingPlayerManager::StartFlyMoney(bool isMyPlayer) {
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(IeShowFlyMoney(isMyPlayer));
}

Platform::Routine SheddingPlayerManager::IeShowFlyMoney(bool isMyPlayer) {
    auto* effect = _ultimateWinEffect.Get();
    // The money is the third child of the effect. It is held by handle because it may be destroyed
    // during the wait, and it is tested again afterwards.
    Platform::Handle<Platform::GameObject> money(effect ? effect->GetChild(2) : nullptr);
    if (!money.Get()) co_return;
    if (!isMyPlayer) {
        money->SetActive(false);
        co_return;
    }
    co_await Platform::WaitForSeconds(UltimateMoneyDelay);
    if (auto* m = money.Get()) m->SetActive(true);
}

void SheddingPlayerManager::ShowTypeLabel(const std::string& key, bool show) {
    // A false show does not hide the label; it only leaves its visibility unchanged while the text
    // is replaced. HideEffects is what hides it.
    if (show) Show(_toitrangTypeObj, true);
    auto* label = _toitrangTypeObj.Get();
    auto* child = label ? label->GetChild(0) : nullptr;
    if (auto* text = child ? child->GetComponent<Platform::Text>() : nullptr) text->SetText(Translate(key));
}

void SheddingPlayerManager::FlyPrize(int64_t prize) {
    auto* fly = _txtCoinFly.Get();
    // A prize of zero shows nothing, not even a bare sign.
    if (prize == 0 || !fly) return;
    const int64_t magnitude = prize < 0 ? -prize : prize;
    // The sign is written separately from the grouped magnitude, so -50 becomes "-" followed by
    // 50.
    fly->SetText((prize > 0 ? "+" : "-") + Utils::NumberGroup(magnitude));
    fly->GetGameObject()->SetActive(true);
    if (GetGameObject()->ActiveInHierarchy())
        StartCoroutine(Utils::MoveNHide(fly->GetTransform(), _prizeAxis.Top(fly->GetTransform(), PrizeRise), PrizeSeconds));
}

void SheddingPlayerManager::HideEffects() {
    IsAllowChan = false;
    if (auto* fx = _effectController.Get()) fx->Stop();
    if (auto* fx = _effectLoseController.Get()) fx->Stop();
    Show(_toitrangTypeObj, false);
    Show(_rotationEffect, false);
    if (auto* effect = _ultimateWinEffect.Get()) {
        effect->SetActive(false);
        // The money child is switched off on its own, so the next ultimate win starts without it
        // until IeShowFlyMoney turns it on.
        if (auto* money = effect->GetChild(2)) money->SetActive(false);
    }
    Show(_ultimateWinNoneEffect, false);
    if (auto* hand = Hand()) hand->InitCard();
}

// ---- chat ----

void SheddingPlayerManager::ShowMessage(const std::string& text, float seconds) {
    Show(_chatBg, true);
    // A message still on display is stopped first; otherwise its fade-out would hide the new one
    // early. The handle is emptied too, so that a stopped routine is not stopped again.
    if (_coShowMessage.id) StopCoroutine(_coShowMessage);
    _coShowMessage = {};
    if (GetGameObject()->ActiveInHierarchy()) _coShowMessage = StartCoroutine(ChatRoutine(text, seconds));
}

Platform::Routine SheddingPlayerManager::ChatRoutine(std::string text, float seconds) {
    if (auto* t = _txtChatMessage.Get()) {
        Utils::SetTypedText(*t, text);
        // The text fades as a separate routine that is not awaited, so it appears together with
        // the background and not after it.
        StartCoroutine(Utils::FadeIn(t, seconds / 4));
    }
    // The time is split into a quarter to fade in, half to stay and a quarter to fade out: 4
    // seconds become 1, 2 and 1.
    co_await Utils::FadeIn(_chatBg.Get(), seconds / 4);
    co_await Platform::WaitForSeconds(seconds / 2);
    if (auto* t = _txtChatMessage.Get()) StartCoroutine(Utils::FadeOut(t, seconds / 4));
    co_await Utils::FadeOut(_chatBg.Get(), seconds / 4);
    Show(_chatBg, false);
    // The routine empties its own handle at the end, which tells the next ShowMessage that nothing
    // is left to stop.
    _coShowMessage = {};
}

void SheddingPlayerManager::ShowEmotion(const std::string& name, float seconds) {
    // The name is checked before anything changes, so a refused emoticon leaves the one on display
    // untouched.
    if (!IsKnownEmotion(name)) {
        LogRefusedEmotion(name);
        return;
    }
    Platform::SpritePtr picture = Platform::Resources::Current().LoadSprite(EmotionPath + name);
    Show(_chatEmotion, true);
    if (_coShowEmotion.id) StopCoroutine(_coShowEmotion);
    _coShowEmotion = {};
    if (GetGameObject()->ActiveInHierarchy()) _coShowEmotion = StartCoroutine(EmotionRoutine(std::move(picture), seconds));
}

Platform::Routine SheddingPlayerManager::EmotionRoutine(Platform::SpritePtr picture, float seconds) {
    if (auto* image = _chatEmotion.Get()) image->SetSprite(std::move(picture));
    co_await Utils::FadeIn(_chatEmotion.Get(), seconds / 4);
    co_await Platform::WaitForSeconds(seconds / 2);
    co_await Utils::FadeOut(_chatEmotion.Get(), seconds / 4);
    // The picture's object is switched off only after the fade has ended, and the handle is
    // emptied last, as for a chat message.
    Show(_chatEmotion, false);
    _coShowEmotion = {};
}

void SheddingPlayerManager::HideChat() {
    Show(_chatBg, false);
    Show(_chatEmotion, false);
}

std::string SheddingPlayerManager::Describe() const {
    // The account key decides whether a seat is taken. A taken seat reads like "seat k1 Lan 500, 3
    // cards, passed, turn", each part appearing only while it applies.
    if (AccountId.empty()) return "empty seat";
    std::string out = "seat " + AccountId;
    if (auto* name = _txtUsername.Get()) out += " " + name->GetText();
    if (auto* coin = _txtCoin.Get()) out += " " + coin->GetText();
    // The count is reported only while its badge is visible, so the text follows what the player
    // sees and not just the stored number.
    if (_cardCount.Get() && _cardCount->ActiveSelf()) out += ", " + std::to_string(cardCount_) + " cards";
    if (IsFolded) out += ", passed";
    if (leaving_) out += ", leaving";
    if (_playerTimer.Get() && _playerTimer->IsRunning()) out += ", turn";
    // The effect players' states while they run (the fold mark, a win or a loss, a special loss).
    for (const auto* player : {_effectController.Get(), _effectLoseController.Get()})
        if (auto* animator = player ? player->GetComponent<Platform::Animator>() : nullptr;
            animator && animator->CurrentStateName() != "Idle")
            out += ", " + animator->CurrentStateName();
    if (auto* fly = _txtCoinFly.Get(); fly && fly->GetGameObject()->ActiveSelf()) out += ", fly " + fly->GetText();
    return out;
}
