/*
 * Builds and runs one seat of the table: its player, cards, bet, timer, effects, chat and side-bet
 * widgets. Build makes the object tree and Awake finds its parts again by path, so the two must
 * agree on every name. Init empties the seat, SetPlayerInfo fills it, and HideEffect clears what a
 * hand left behind. Bets and results change Coin at once and queue signed amounts, which Update
 * sends up as floating texts one by one. Chat bubbles and emotions run as coroutines that a newer
 * one replaces, and the side-bet methods take their limits from the live ThreeCardManager.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardPlayerManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/ba_cay/ThreeCardManager.h"

using Platform::GameObject;

namespace {
constexpr int kRankSprites = 10;

Platform::Image* AddSeatImage(GameObject* parent, const std::string& name, bool active = true) {
    return GameObject::Create(name, parent, active)->AddComponent<Platform::Image>();
}
// Both overloads accept null, so a part that the seat was built without is skipped. The component
// version switches the whole object the component sits on, children included.
void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void SetShown(Platform::Component* c, bool on) {
    if (c) c->GetGameObject()->SetActive(on);
}
template <class T>
Platform::Handle<T> FindAt(GameObject* root, const char* path) {
    // A path that is not found, or an object without the component, gives an empty handle instead
    // of an error. Code that uses these handles therefore has to test Get() first.
    GameObject* child = root->Find(path);
    return Platform::Handle<T>(child ? child->GetComponent<T>() : nullptr);
}
Platform::Handle<GameObject> NodeAt(GameObject* root, const char* path) { return Platform::Handle<GameObject>(root->Find(path)); }

// The avatar index of an avatar text; 0 when it is not a number or has no picture.
size_t AvatarIndex(const std::string& avatar, size_t count) {
    int value = 0;
    const auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), value);
    // The whole text has to be a number inside the list. With 12 pictures "7" gives 7, while "7a",
    // "-1", "12" and an empty text give 0. The fallback is a usable index only when the list has
    // at least one picture, which the caller checks.
    if (error != std::errc() || end != avatar.data() + avatar.size() || value < 0 || static_cast<size_t>(value) >= count)
        return 0;
    return static_cast<size_t>(value);
}

// Expects a nonzero amount: zero would take the minus branch. FlyPrize keeps zeros out of the
// queue that feeds this.
std::string SignedAmount(int64_t amount) {
    return amount > 0 ? "+" + Utils::NumberGroup(amount) : "-" + Utils::NumberGroup(-amount);
}
}  // namespace

// The component is added only after all children exist, because its Awake looks them up by path.
// Renaming a child here without changing the path in Awake leaves that handle empty, and the part
// silently stops reacting.
ThreeCardPlayerManager* ThreeCardPlayerManager::Build(GameObject* parent, const std::string& name, bool sideBets) {
    auto* seat = GameObject::Create(name, parent, false);
    auto* basic = GameObject::Create("BasicPlayer", seat);
    AddSeatImage(basic, "Avatar");
    auto* info = AddSeatImage(basic, "BGInfo")->GetGameObject();
    GameObject::Create("TxtUsername", info)->AddComponent<Platform::Text>();
    GameObject::Create("TxtCoin", info)->AddComponent<Platform::Text>();
    AddSeatImage(basic, "EmptyPlayer");
    AddSeatImage(seat, "ImgLeaveRoom", false);
    AddSeatImage(seat, "ImgChicken", false);
    AddSeatImage(seat, "ImgDealer", false);
    GameObject::Create("RotationEff", seat, false);
    GameObject::Create("UltimateWinEffect", seat, false);

    auto* cardObject = GameObject::Create("BaCayCard", seat, false);
    auto* cards = cardObject->AddComponent<ThreeCardCardManager>();
    cards->Card1 = AddSeatImage(cardObject, "Card1");
    cards->Card2 = AddSeatImage(cardObject, "Card2");
    cards->Card3 = AddSeatImage(cardObject, "Card3");
    cards->ImgRank = AddSeatImage(cardObject, "ImgRank", false);
    for (int i = 1; i <= kRankSprites; ++i)
        cards->SpRanks.push_back(Platform::Sprite::Make("bacay_score_" + std::to_string(i), {120, 40}));
    // The three backs share one parent, so a single switch shows or hides them together,
    // separately from the faces under BaCayCard.
    auto* hidden = GameObject::Create("BaCayCardHide", seat, false);
    for (int i = 1; i <= 3; ++i) AddSeatImage(hidden, "Card" + std::to_string(i))->SetSprite(Platform::Sprite::Make("bacay_card_back", {60, 84}));

    auto* timer = GameObject::Create("CardGameTimer", seat, false);
    timer->AddComponent<CardGameTimer>()->ImgTimer = timer->AddComponent<Platform::Image>();
    auto* chipObject = GameObject::Create("CardGameChip", seat, false);
    auto* chip = chipObject->AddComponent<CardGameChip>();
    chip->ImgChip = AddSeatImage(chipObject, "ImgChip");
    chip->TxtChip = GameObject::Create("TxtChip", chipObject)->AddComponent<Platform::Text>();
    auto* effect = GameObject::Create("BaCayPlayerEffect", seat);
    effect->AddComponent<AnimationControl>();
    GameObject::Create("Text", GameObject::Create("WinEffect", effect))->AddComponent<Platform::Text>();
    // This text stays hidden and serves as the template that GetTxtPrize copies for each floating
    // amount; its height decides where the copies are placed.
    auto* fly = GameObject::Create("TxtCoinFly", seat, false);
    fly->AddComponent<Platform::Text>();
    fly->GetTransform()->SetLocalPosition({0, 60, 0});
    auto* chat = AddSeatImage(seat, "ChatMessage", false)->GetGameObject();
    GameObject::Create("Text", chat)->AddComponent<Platform::Text>();
    AddSeatImage(seat, "ChatEmotion", false);

    // A seat built without side bets has neither the badge nor the widget. Their handles stay
    // empty and the side-bet methods below then do nothing.
    if (sideBets) {
        auto* badgeObject = GameObject::Create("ImgBetPrivate", seat, false);
        auto* badge = badgeObject->AddComponent<ThreeCardBetOtherView>();
        badge->ImgBetOther = badgeObject->AddComponent<Platform::Image>();
        badge->TxtBetValue = GameObject::Create("Text", badgeObject)->AddComponent<Platform::Text>();
        badge->SpBetOther = {Platform::Sprite::Make("bacay_sidebet_min", {48, 48}),
                             Platform::Sprite::Make("bacay_sidebet_max", {48, 48})};
        auto* widgetObject = GameObject::Create("BettingPrivate", seat, false);
        auto* widget = widgetObject->AddComponent<ThreeCardBetOtherManager>();
        widget->BtnMinBet = LayoutKit::AddButton(widgetObject, "BtnMinBet", "");
        widget->BtnMaxBet = LayoutKit::AddButton(widgetObject, "BtnMaxBet", "");
        widget->BtnMinConfirm = LayoutKit::AddButton(widgetObject, "BtnMinConfirm", "", false);
        widget->BtnMaxConfirm = LayoutKit::AddButton(widgetObject, "BtnMaxConfirm", "", false);
        widget->TxtMinValue1 = LayoutKit::AddText(widget->BtnMinBet->GetGameObject(), "TxtValue", "");
        widget->TxtMaxValue1 = LayoutKit::AddText(widget->BtnMaxBet->GetGameObject(), "TxtValue", "");
        widget->TxtMinValue2 = LayoutKit::AddText(widget->BtnMinConfirm->GetGameObject(), "TxtValue", "");
        widget->TxtMaxValue2 = LayoutKit::AddText(widget->BtnMaxConfirm->GetGameObject(), "TxtValue", "");
        widget->ImgMinBetted = AddSeatImage(widgetObject, "ImgMinBetted", false);
        widget->ImgMaxBetted = AddSeatImage(widgetObject, "ImgMaxBetted", false);
    }
    auto* manager = seat->AddComponent<ThreeCardPlayerManager>();
    seat->SetActive(true);
    return manager;
}

bool ThreeCardPlayerManager::IsKnownEmotion(const std::string& name) {
    // The name becomes part of a resource path, so only letters, digits, "_" and "-" may pass; a
    // name holding "/" or "." is turned down before the path is formed. The lambda takes unsigned
    // char because std::isalnum is undefined for negative values.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '_' || c == '-';
        }))
        return false;
    return Platform::Resources::Current().Has(EmotionPath + name);
}

// Paths are relative to the seat's own object and mirror the tree made in Build.
void ThreeCardPlayerManager::Awake() {
    GameObject* root = GetGameObject();
    _imgAvatar = FindAt<Platform::Image>(root, "BasicPlayer/Avatar");
    _imgLeaveRoom = FindAt<Platform::Image>(root, "ImgLeaveRoom");
    _imgChicken = FindAt<Platform::Image>(root, "ImgChicken");
    _imgDealer = FindAt<Platform::Image>(root, "ImgDealer");
    _playerBetOtherView = FindAt<ThreeCardBetOtherView>(root, "ImgBetPrivate");
    _bgInfo = NodeAt(root, "BasicPlayer/BGInfo");
    _rotationEffect = NodeAt(root, "RotationEff");
    _emptyPlayer = NodeAt(root, "BasicPlayer/EmptyPlayer");
    _playerCard = FindAt<ThreeCardCardManager>(root, "BaCayCard");
    _playerCardHide = NodeAt(root, "BaCayCardHide");
    _playerBetOther = FindAt<ThreeCardBetOtherManager>(root, "BettingPrivate");
    _playerTimer = FindAt<CardGameTimer>(root, "CardGameTimer");
    _playerChip = FindAt<CardGameChip>(root, "CardGameChip");
    _effectController = FindAt<AnimationControl>(root, "BaCayPlayerEffect");
    _txtUsername = FindAt<Platform::Text>(root, "BasicPlayer/BGInfo/TxtUsername");
    _txtCoin = FindAt<Platform::Text>(root, "BasicPlayer/BGInfo/TxtCoin");
    _txtCoinFly = NodeAt(root, "TxtCoinFly");
    _txtWin = FindAt<Platform::Text>(root, "BaCayPlayerEffect/WinEffect/Text");
    _ultimateWinEffect = NodeAt(root, "UltimateWinEffect");
    _chatBg = FindAt<Platform::Image>(root, "ChatMessage");
    _chatEmotion = FindAt<Platform::Image>(root, "ChatEmotion");
    _txtChatMessage = FindAt<Platform::Text>(root, "ChatMessage/Text");
}

// Leaves the seat free: an empty AccountId is what Describe and ShowDealer take as "nobody here".
// Coin keeps its old value until SetPlayerInfo writes a new one. The leave mark has to be cleared
// here, since SetPlayerInfo does not touch it.
void ThreeCardPlayerManager::Init() {
    AccountId.clear();
    HideEffect();
    SetShown(_emptyPlayer.Get(), true);
    SetShown(_imgAvatar.Get(), false);
    SetShown(_bgInfo.Get(), false);
    SetShown(_imgLeaveRoom.Get(), false);
    SetShown(_imgChicken.Get(), false);
    SetShown(_imgDealer.Get(), false);
}

// Returns the seat to its state between hands. The player, the balance and the dealer, chicken and
// leave marks stay. Amounts still waiting in the queue are dropped, but Coin already includes
// them, so only their floating texts are lost.
void ThreeCardPlayerManager::HideEffect() {
    // Without this reset the next ShowResult would pay back the stakes of the previous hand as
    // well.
    _totalBetted = 0;
    IsFlipCard = false;
    _listPrize.clear();
    effect_.clear();
    if (auto* fx = _effectController.Get()) fx->Stop();
    BlearPlayer(false);
    SetShown(_rotationEffect.Get(), false);
    SetShown(_ultimateWinEffect.Get(), false);
    HideTimer();
    SetShown(_playerCard.Get(), false);
    SetShown(_playerCardHide.Get(), false);
    SetShown(_playerBetOther.Get(), false);  // deactivated only: its set-up stays until its Hide
    HideBetOtherView();
    SetShown(_txtCoinFly.Get(), false);
    if (auto* chip = _playerChip.Get()) chip->Hide();
}

// Sets the balance outright and queues no floating text. _totalBetted is left alone, so stakes
// recorded earlier in the hand still count when ShowResult runs.
void ThreeCardPlayerManager::SetPlayerInfo(const std::string& accountId, const std::string& username, int64_t coin,
                                           const std::string& avatar, bool isDealer, bool isFeedChicken) {
    AccountId = accountId;
    UpdateCoin(coin);
    SetShown(_bgInfo.Get(), true);
    SetShown(_imgAvatar.Get(), true);
    SetShown(_emptyPlayer.Get(), false);
    if (auto* t = _txtUsername.Get()) t->SetText(Utils::EscapeRichText(username));
    if (auto* image = _imgAvatar.Get()) {
        auto gm = GameManager::Instance();
        // With no GameManager or an empty picture list the avatar keeps the sprite it had, and
        // index 0 is never read from an empty list.
        if (gm && !gm->AvatarSprites.empty())
            image->SetSprite(gm->AvatarSprites[AvatarIndex(avatar, gm->AvatarSprites.size())]);
    }
    SetShown(_imgDealer.Get(), isDealer);
    SetShown(_imgChicken.Get(), isFeedChicken);
}

void ThreeCardPlayerManager::UpdateCoin(int64_t coinValue) {
    Coin = coinValue;
    if (auto* t = _txtCoin.Get()) t->SetText(Utils::NumberGroup(Coin));
}

// Takes a stake off the shown balance and remembers it for ShowResult. With Coin at 1000, a bet of
// 200 leaves 800, makes _totalBetted 200 and queues -200. Each call deducts again, so a bet must
// be passed in once.
void ThreeCardPlayerManager::UpdateBetted(int64_t betValue) {
    Coin -= betValue;
    _totalBetted += betValue;
    if (auto* t = _txtCoin.Get()) t->SetText(Utils::NumberGroup(Coin));
    FlyPrize(-betValue);
}

void ThreeCardPlayerManager::ShowResult(const BaCay::ResultPrize& result) {
    // The stakes have already left Coin, so they are added back to the hand's change. After a bet
    // of 200 from 1000, Coin is 800: a Change of 200 gives 400 and ends at 1200, while a Change of
    // -200 gives 0 and leaves 800. The cast widens Change before the sum. _totalBetted is not
    // cleared here, so a second call in the same hand would add the stakes twice.
    const int64_t total = static_cast<int64_t>(result.Change) + _totalBetted;
    if (total != 0) {
        UpdateCoin(Coin + total);
        FlyPrize(total);
    }
    // Runs for a total of zero too, so a player who merely lost the stake still gets a score and
    // has the chip removed.
    if (auto* cards = _playerCard.Get()) cards->ShowScore(result.Sum, result.Rank);
    if (auto* chip = _playerChip.Get()) chip->Hide();
}

void ThreeCardPlayerManager::FlyPrize(int64_t prize) {
    if (prize != 0) _listPrize.push_back(prize);
}

// Only the chip display changes here; the balance is charged by UpdateBetted.
void ThreeCardPlayerManager::ShowPlayerBet(int64_t betValue) {
    if (auto* chip = _playerChip.Get()) chip->Show(betValue);
}

void ThreeCardPlayerManager::Update() {
    if (_listPrize.empty()) return;
    // The delay counts down only while something is queued. A lone amount starts at once, and
    // amounts queued together start PrizeInterval apart.
    _timedelay -= static_cast<float>(GetEngine().DeltaTime());
    if (_timedelay > 0) return;
    _timedelay = PrizeInterval;
    const int64_t amount = _listPrize.front();
    _listPrize.pop_front();
    // When the queue runs dry the delay is dropped, so the next amount to arrive does not wait for
    // the one before it.
    if (_listPrize.empty()) _timedelay = 0;
    Platform::Text* text = GetTxtPrize();
    // The amount has already left the queue, so without a text object it is skipped and not tried
    // again.
    if (!text) return;
    text->GetGameObject()->SetActive(true);
    text->SetText(SignedAmount(amount));
    GameObject* original = _txtCoinFly.Get();
    const Platform::Vector3 top = _prizeAxis.Top(original ? original->GetTransform() : nullptr, PrizeRise);
    // Each flight has its own text object, so a new one can start while earlier ones are still
    // rising.
    StartCoroutine(Utils::MoveNHide(text->GetTransform(), top, PrizeSeconds));
}

// Reuses the first copy that is not active and otherwise clones the template, so the pool grows to
// the largest number of texts in flight at once. The copy is returned hidden; the caller activates
// it and sets its text.
Platform::Text* ThreeCardPlayerManager::GetTxtPrize() {
    for (auto& handle : PoolTxtPrize)
        if (auto* text = handle.Get(); text && !text->GetGameObject()->ActiveInHierarchy()) return text;
    GameObject* original = _txtCoinFly.Get();
    if (!original) return nullptr;
    GameObject* copy = Platform::Instantiate(original, GetGameObject());
    copy->GetTransform()->SetLocalPosition({0, _prizeAxis.Of(original->GetTransform()).y, 0});
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(false);
    auto* text = copy->GetComponent<Platform::Text>();
    PoolTxtPrize.emplace_back(text);
    return text;
}

// A hand is turned only when all three cards are present. With two or fewer nothing changes: the
// backs stay and IsFlipCard remains as it was.
void ThreeCardPlayerManager::FlipCard(const std::vector<BaCay::Card>& cards) {
    if (cards.size() <= 2) return;
    IsFlipCard = true;
    SetShown(_playerCardHide.Get(), false);
    if (auto* view = _playerCard.Get()) {
        view->GetGameObject()->SetActive(true);
        // The routine is started on the card view and not on the seat, which is why the view's
        // object is activated just before.
        view->StartCoroutine(view->FlipCards(cards));
    }
}

// Fades the avatar, the info panel and both texts together. Describe reads the avatar's alpha to
// call the seat a viewer, and HideEffect sets full alpha again, so dimming has to come after that
// reset.
void ThreeCardPlayerManager::BlearPlayer(bool isBlear) {
    const float alpha = isBlear ? Dimmed : 1.f;
    Platform::Graphic* graphics[] = {_imgAvatar.Get(), _bgInfo.Get() ? _bgInfo->GetComponent<Platform::Image>() : nullptr,
                                     _txtUsername.Get(), _txtCoin.Get()};
    for (auto* g : graphics) Utils::SetAlpha(g, alpha);
}

void ThreeCardPlayerManager::ShowLeaveRoom(bool isLeave) { SetShown(_imgLeaveRoom.Get(), isLeave); }
// An empty seat never shows the dealer mark, even when asked to.
void ThreeCardPlayerManager::ShowDealer(bool isDealer) { SetShown(_imgDealer.Get(), isDealer && !AccountId.empty()); }
void ThreeCardPlayerManager::ShowFeedChicken(bool isFeedChicken) { SetShown(_imgChicken.Get(), isFeedChicken); }
// Only shows the backs; FlipCard and HideEffect take them away.
void ThreeCardPlayerManager::ShowCardHide() { SetShown(_playerCardHide.Get(), true); }

void ThreeCardPlayerManager::ShowTimer(int32_t timer) {
    if (auto* t = _playerTimer.Get()) {
        // The timer object is built inactive, so it is switched on before the countdown starts.
        t->GetGameObject()->SetActive(true);
        t->Show(timer);
    }
}

void ThreeCardPlayerManager::HideTimer() {
    if (auto* t = _playerTimer.Get()) t->Hide();
}

// A plain loss plays no animation: it ends the timer and records the name that Describe reports.
void ThreeCardPlayerManager::ShowLose() {
    HideTimer();
    effect_ = "lose";
}

// Unlike ShowLose and ShowWin this leaves the timer as it is.
void ThreeCardPlayerManager::ShowLoseAll() {
    if (auto* fx = _effectController.Get()) fx->Play("CallEffect");
    effect_ = "lose-all";
}

void ThreeCardPlayerManager::ShowWin() {
    if (auto* t = _txtWin.Get()) t->SetText(VerrinLocalization::GetTranslationText("ca85"));
    HideTimer();
    if (auto* fx = _effectController.Get()) fx->Play("WinEff");
    // The rotation stays on until HideEffect switches it off.
    SetShown(_rotationEffect.Get(), true);
    effect_ = "win";
}

void ThreeCardPlayerManager::ShowWinChicken() {
    // ShowWin has to run first: it writes its own caption and effect name, which the next two
    // lines replace.
    ShowWin();
    if (auto* t = _txtWin.Get()) t->SetText(VerrinLocalization::GetTranslationText("ca90"));
    effect_ = "win-chicken";
}

// Adds its effect on top of whatever is already showing, but replaces the recorded name, so
// Describe reports only the latest effect.
void ThreeCardPlayerManager::ShowUtilmateWin() {
    SetShown(_ultimateWinEffect.Get(), true);
    effect_ = "ultimate-win";
}

void ThreeCardPlayerManager::ShowMessage(const std::string& message, float timer) {
    SetShown(_chatBg.Get(), true);
    // The earlier message is stopped first; otherwise its ending would fade and hide the bubble
    // while the new text is being read.
    if (_coShowMessage) StopCoroutine(_coShowMessage);
    _coShowMessage = StartCoroutine(MessageRoutine(message, timer));
}

// The time is split into a quarter fading in, half standing still and a quarter fading out: 3
// seconds become 0.75, 1.5 and 0.75. The text fades alongside the bubble, and only the bubble's
// fade is awaited. The message is taken by value because the coroutine outlives the caller's
// string.
Platform::Routine ThreeCardPlayerManager::MessageRoutine(std::string message, float timer) {
    Platform::Text* text = _txtChatMessage.Get();
    Platform::Image* bubble = _chatBg.Get();
    if (text) Utils::SetTypedText(*text, message);
    if (text) StartCoroutine(Utils::FadeIn(text, timer / 4));
    if (bubble) co_await Utils::FadeIn(bubble, timer / 4);
    co_await Platform::WaitForSeconds(timer / 2);
    // Both handles are read again, since the objects may have been destroyed during the wait and
    // the earlier pointers would then dangle.
    if (text = _txtChatMessage.Get(); text) StartCoroutine(Utils::FadeOut(text, timer / 4));
    if (bubble = _chatBg.Get(); bubble) co_await Utils::FadeOut(bubble, timer / 4);
    SetShown(_chatBg.Get(), false);
    // Forgets the finished routine, so the next ShowMessage does not try to stop it.
    _coShowMessage = {};
}

void ThreeCardPlayerManager::ShowEmotion(const std::string& message, float timer) {
    SetShown(_chatEmotion.Get(), true);
    if (_coShowEmotion) StopCoroutine(_coShowEmotion);
    _coShowEmotion = StartCoroutine(EmotionRoutine(message, timer));
}

// Follows the same quarter, half, quarter timing as MessageRoutine. Without an image the fades are
// skipped and only the middle wait remains.
Platform::Routine ThreeCardPlayerManager::EmotionRoutine(std::string name, float timer) {
    if (auto* image = _chatEmotion.Get()) {
        image->SetSprite(Platform::Resources::Current().LoadSprite(EmotionPath + name));
        co_await Utils::FadeIn(image, timer / 4);
    }
    co_await Platform::WaitForSeconds(timer / 2);
    if (auto* image = _chatEmotion.Get()) co_await Utils::FadeOut(image, timer / 4);
    SetShown(_chatEmotion.Get(), false);
    _coShowEmotion = {};
}

// Hides the objects without stopping their routines. One that is still unfinished keeps its
// handle, and the next ShowMessage or ShowEmotion stops it.
void ThreeCardPlayerManager::HideChat() {
    SetShown(_chatBg.Get(), false);
    SetShown(_chatEmotion.Get(), false);
}

std::string ThreeCardPlayerManager::ChatText() const {
    // The text component keeps its last message after the bubble closes, so the bubble's
    // visibility decides whether there is any chat to report.
    return Shown(_chatBg.Get()) && _txtChatMessage.Get() ? _txtChatMessage->PlainText() : std::string();
}

std::string ThreeCardPlayerManager::EmotionName() const {
    return Shown(_chatEmotion.Get()) ? _chatEmotion->SpriteName() : std::string();
}

// ---- side bets ----

void ThreeCardPlayerManager::ShowBetOther() {
    auto* widget = _playerBetOther.Get();
    auto table = ThreeCardManager::Instance();
    if (!widget || !table.IsAlive()) return;
    // The limits are read from the table each time the widget opens, so it follows the current
    // session; before any session both are 0.
    widget->Init(AccountId, table->MinBet(), table->MaxBet());
    widget->Show();
}

void ThreeCardPlayerManager::ShowBettedBetOther(int32_t amount) {
    // Does no set-up of its own, so it relies on ShowBetOther having given the widget its player
    // and limits.
    if (auto* widget = _playerBetOther.Get()) widget->ShowBetted(amount);
}

void ThreeCardPlayerManager::ShowConfirmedBetOther(int32_t amount) {
    auto* widget = _playerBetOther.Get();
    auto table = ThreeCardManager::Instance();
    if (!widget || !table.IsAlive()) return;
    // Set up again here, so a confirmation does not depend on ShowBetOther having been called
    // before.
    widget->Init(AccountId, table->MinBet(), table->MaxBet());
    widget->Confirm(amount);
}

void ThreeCardPlayerManager::ShowAcceptedBetOther(int32_t amount) {
    auto table = ThreeCardManager::Instance();
    // The flag is true only for exactly the table's minimum. With limits of 100 and 500, an
    // accepted 100 passes true and 500 passes false.
    if (auto* badge = _playerBetOtherView.Get(); badge && table.IsAlive()) badge->Show(amount == table->MinBet(), amount);
    // The offer widget closes even when the badge could not be shown.
    HideBetOther();
}

void ThreeCardPlayerManager::HideBetOther() {
    // Goes through the widget's own Hide, whereas HideEffect merely deactivates its object and
    // keeps its set-up.
    if (auto* widget = _playerBetOther.Get()) widget->Hide();
}

void ThreeCardPlayerManager::HideBetOtherView() {
    if (auto* badge = _playerBetOtherView.Get()) badge->Hide();
}

// Lists the amounts now in flight, in pool order, which need not be the order they started in.
// Amounts still queued are not included.
std::vector<std::string> ThreeCardPlayerManager::FloatingTexts() const {
    std::vector<std::string> out;
    for (const auto& handle : PoolTxtPrize)
        if (auto* text = handle.Get(); text && text->GetGameObject()->ActiveSelf()) out.push_back(text->GetText());
    return out;
}

// Sums up the seat from what its widgets show, for example "a1 An 800, dealer, paid 200, timer".
// The "paid" part comes from _totalBetted and so remains after the result until HideEffect.
std::string ThreeCardPlayerManager::Describe() const {
    if (AccountId.empty()) return "empty seat";
    std::string line = AccountId + " " + (_txtUsername.Get() ? _txtUsername->GetText() : std::string()) + " " +
                       Utils::NumberGroup(Coin);
    if (ShowsDealer()) line += ", dealer";
    if (ShowsChicken()) line += ", chicken";
    if (ShowsLeave()) line += ", leaving";
    if (AvatarAlpha() < 1) line += ", viewer";
    if (_totalBetted > 0) line += ", paid " + Utils::NumberGroup(_totalBetted);
    if (auto* chip = _playerChip.Get(); chip && chip->GetGameObject()->ActiveSelf() && chip->TxtChip.Get())
        line += ", bet " + chip->TxtChip->GetText();
    if (ShowsCardHide()) line += ", cards face down";
    if (auto* timer = _playerTimer.Get(); timer && timer->IsRunning()) line += ", timer";
    if (!effect_.empty()) line += ", " + effect_;
    return line;
}
