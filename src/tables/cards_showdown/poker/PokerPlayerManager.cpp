/*
 * Runs one seat at the poker table: its player, chips and bet, its effects and dimming, its cards
 * and its chat bubble. A bet comes in through ShowAction, which books it in the seat and the
 * table's CurrentPot at once, while a chip flight borrowed from PokerManager shows it on landing;
 * MoveChipToPot later sends it on to the pot. Flights and chat run as coroutines that outlive the
 * call, so they look their objects up again after waiting. An empty AccountId means a free seat,
 * the state Init restores. Private fields such as dimmed_ and effect_ record what is displayed,
 * for Describe to report.
 */
#include "tables/cards_showdown/poker/PokerPlayerManager.h"

#include <cctype>
#include <string_view>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/poker/PokerManager.h"

using Platform::GameObject;

namespace {
void SetShown(const Platform::Handle<GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
// Reaches the object through its component. A Handle<GameObject> still takes the plain overload
// above, which wins over a template on an equal match.
template <class C>
void SetShown(const Platform::Handle<C>& component, bool shown) {
    if (auto* c = component.Get()) c->GetGameObject()->SetActive(shown);
}
}  // namespace

// Gives betRound_ a round from the start, so that MoveChipToBet has an id to take and compare from
// the first bet on.
void PokerPlayerManager::Awake() {
    betRound_.Begin(0);
}

// Yellow amounts for a ZUL table, white for any other and also while there is no table or session.
// Init calls it, so the session should be set before the seats are reset.
void PokerPlayerManager::ApplyMoneyColour() {
    auto table = PokerManager::Instance();
    const bool premium = table.IsAlive() && table->Session && table->Session->MoneyType == Poker::MoneyType::ZUL;
    const Platform::Color colour = Utils::HexToColor(premium ? "FFF200" : "FFFFFF").value_or(Platform::Color::White());
    for (auto* text : {TxtCoin.Get(), TxtCoinFly.Get()})
        if (text) text->SetColor(colour);
}

// Returns the seat to empty, whatever state it was left in. The dimming of plate and cards is
// lifted too, or the next player to sit down would inherit it.
void PokerPlayerManager::Init() {
    AccountId.clear();
    IsAllin = false;
    username_.clear();
    SetShown(EmptyPlayer, true);
    SetShown(ImgAvatar, false);
    SetShown(BgInfo, false);
    if (auto* timer = PlayerTimer.Get()) timer->Hide();
    SetShown(PlayerTimer, false);
    SetShown(PlayerChip, false);
    // Ends the round so that a bet still in flight is refused on landing; otherwise MoveChipToBet
    // would show a chip on the emptied seat.
    EndBetRound();
    SetShown(PlayerCard, false);
    SetShown(TxtCoinFly, false);
    HideEffect();
    BlearPlayer(false);
    if (auto* cards = PlayerCard.Get()) cards->BlearCard(false);
    ShowLeaveRoom(false);
    ShowDealer(false);
    ApplyMoneyColour();
}

// Seats a player or refreshes the one seated. Every call with a live table adds betInRound to its
// CurrentPot, so repeating it for the same bet counts that bet twice unless the pot is reset in
// between.
void PokerPlayerManager::SetPlayerInfo(const std::string& accountId, const std::string& username, int64_t coin,
                                       const std::string& avatar, bool isDealer, bool isMyPlayer, int64_t betInRound) {
    AccountId = accountId;
    IsMyPlayer = isMyPlayer;
    UpdateCoin(coin);
    if (auto* chip = PlayerChip.Get()) chip->Show(betInRound);
    if (auto table = PokerManager::Instance(); table.IsAlive()) table->CurrentPot += betInRound;
    ShowDealer(isDealer);
    SetShown(BgInfo, true);
    SetShown(ImgAvatar, true);
    SetShown(EmptyPlayer, false);
    username_ = username;
    // The label gets the escaped name, so markup typed into it is not interpreted; username_ keeps
    // the raw one.
    if (auto* name = TxtUsername.Get()) name->SetText(Utils::EscapeRichText(username));
    // The avatar number indexes the app's avatar list; anything else shows the first avatar.
    int32_t index = 0;
    auto gm = GameManager::Instance();
    const size_t count = gm ? gm->AvatarSprites.size() : 0;
    // Nine digits at most keep std::stoi within int, as 999999999 is below 2147483647. With 10
    // avatars "3" gives index 3, while "12", "-1" and an empty text give 0. The cast matters
    // because isdigit is undefined for negative char values.
    bool digits = !avatar.empty() && avatar.size() <= 9;
    for (char c : avatar) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits && static_cast<size_t>(std::stoi(avatar)) < count) index = std::stoi(avatar);
    avatarIndex_ = index;
    if (auto* image = ImgAvatar.Get()) image->SetSprite(count > 0 ? gm->AvatarSprites[index] : nullptr);
}

void PokerPlayerManager::UpdateCoin(int64_t coinValue) {
    Chip = coinValue;
    if (auto* text = TxtCoin.Get()) text->SetText(Utils::NumberGroup(coinValue));
}

void PokerPlayerManager::Play(const char* effect) {
    // Recorded even when there is no controller to play it, since Describe reads it.
    effect_ = effect;
    // The action word is the raise's (set just before it): any other effect, the win's among them,
    // shows none, so an earlier raise's word never stands under the win's amount.
    if (std::string_view(effect) != RaiseEffect)
        if (auto* t = TxtRaise.Get()) t->SetText("");
    if (auto* fx = EffectController.Get()) {
        // HideEffect switches this object off, so it has to come back on before it plays.
        fx->GetGameObject()->SetActive(true);
        fx->Play(effect);
    }
}

void PokerPlayerManager::ShowAction(const Poker::PokerRoundDetail& roundDetail) {
    auto table = PokerManager::Instance();
    if (table.IsAlive()) table->CurrentPot += roundDetail.Amount;
    // Amount is what this action adds, BetInRound the total for the round. With 500 chips and 30
    // already bet, an Amount of 120 leaves 380, flies "-120" and comes with a BetInRound of 150.
    Chip -= roundDetail.Amount;
    if (roundDetail.Amount > 0) FlyPrize(-roundDetail.Amount);
    UpdateCoin(Chip);
    BetInRound = roundDetail.BetInRound;
    // The flight carries the amount just added, but the bet chip shows the round's total when it
    // lands.
    auto fly = [&] { StartCoroutine(MoveChipToBet(roundDetail.Amount, roundDetail.BetInRound)); };
    auto label = [&](const char* key) {
        if (auto* t = TxtRaise.Get()) t->SetText(VerrinLocalization::GetTranslationText(key));
    };
    switch (roundDetail.Action) {
        case Poker::PokerActions::Check: Play(CheckEffect); break;
        case Poker::PokerActions::Bet:
            fly();
            label("ca04");
            Play(RaiseEffect);
            break;
        case Poker::PokerActions::Call:
            fly();
            Play(CallEffect);
            break;
        case Poker::PokerActions::Raise:
            fly();
            label("ca01");
            Play(RaiseEffect);
            break;
        case Poker::PokerActions::Fold:
            Play(FoldEffect);
            BlearPlayer(true);
            break;
        case Poker::PokerActions::AllIn:
            fly();
            Play(AllInEffect);
            // Keeps the effect standing: PokerManager::HideEffectTimeOut passes over seats with
            // this flag. Init clears it.
            IsAllin = true;
            break;
        default: break;
    }
}

// The reverse of a bet: the amount leaves BetInRound and showers from the bet chip back to the
// seat. The new balance is taken from the caller, not worked out here.
void PokerPlayerManager::Refund(int64_t amount, int64_t chips) {
    BetInRound -= amount;
    FlyPrize(amount);
    UpdateCoin(chips);
    auto* chip = PlayerChip.Get();
    if (chip) chip->Show(BetInRound);
    auto table = PokerManager::Instance();
    if (table.IsAlive() && chip)
        StartCoroutine(table->IeMoveChip(GetGameObject(), chip->GetTransform()->LocalPosition(), SeatPoint,
                                         FlightSeconds, PokerManager::MaxChip));
}

void PokerPlayerManager::FlyPrize(int64_t prize) {
    auto* fly = TxtCoinFly.Get();
    if (prize == 0 || !fly) return;
    // The sign is written by hand and the number grouped without it, so a loss and a win of the
    // same size differ in the sign alone.
    fly->SetText((prize < 0 ? "-" : "+") + Utils::NumberGroup(prize < 0 ? -prize : prize));
    fly->GetGameObject()->SetActive(true);
    StartCoroutine(Utils::MoveNHide(fly->GetTransform(), _prizeAxis.Top(fly->GetTransform(), PrizeRise), PrizeSeconds));
}

void PokerPlayerManager::ShowWin(int64_t winValue) {
    // Comes first because it clears effect_ and switches off the rotation that the lines below
    // set.
    HideEffect();
    BlearPlayer(false);
    FlyPrize(winValue);
    Play(WinEffect);
    SetShown(RotationEffect, true);
}

// Lifts the plate's dimming and dims the cards instead, so a loser at the showdown looks different
// from a folded player.
void PokerPlayerManager::ShowLose() {
    HideEffect();
    BlearPlayer(false);
    if (auto* cards = PlayerCard.Get()) cards->BlearCard(true);
}

// Folding dims the avatar, plate, name and balance together. The alpha is set outright, not
// multiplied, so repeated calls do not darken the seat further.
void PokerPlayerManager::BlearPlayer(bool isBlear) {
    dimmed_ = isBlear;
    const float alpha = isBlear ? DimmedAlpha : 1;
    Utils::SetAlpha(ImgAvatar.Get(), alpha);
    if (auto* plate = BgInfo.Get()) Utils::SetAlpha(plate->GetComponent<Platform::Image>(), alpha);
    Utils::SetAlpha(TxtUsername.Get(), alpha);
    Utils::SetAlpha(TxtCoin.Get(), alpha);
}

void PokerPlayerManager::HideEffect() {
    effect_.clear();
    // Stopped and hidden: a stopped effect would still show its last frame (an action's label).
    if (auto* fx = EffectController.Get()) {
        fx->Stop();
        fx->GetGameObject()->SetActive(false);
    }
    SetShown(RotationEffect, false);
}

void PokerPlayerManager::ShowDealer(bool isDealer) {
    dealer_ = isDealer;
    SetShown(ImgDealer, isDealer);
}

void PokerPlayerManager::ShowLeaveRoom(bool isLeave) {
    leaving_ = isLeave;
    SetShown(ImgLeaveRoom, isLeave);
}

void PokerPlayerManager::ShowTimer(int32_t timer) {
    SetShown(PlayerTimer, true);
    if (auto* t = PlayerTimer.Get()) t->Show(timer);
}

void PokerPlayerManager::HideTimer() {
    if (auto* t = PlayerTimer.Get()) t->Hide();
}

void PokerPlayerManager::ShowCard(const std::vector<Poker::Card>& cards) {
    if (auto* c = PlayerCard.Get()) c->ShowCard(cards);
}

void PokerPlayerManager::ShowOtherPlayerCard() {
    if (auto* c = PlayerCard.Get()) c->Init(true);
}

// Fewer than two cards, or a first card with OrdinalValue -1, leave the cards as they are.
// PokerManager relies on this when it passes an empty list for a player whose cards it does not
// have.
void PokerPlayerManager::FlipCard(const std::vector<Poker::Card>& cards) {
    auto* c = PlayerCard.Get();
    if (!c || cards.size() < 2 || cards[0].OrdinalValue == -1) return;
    StartCoroutine(c->FlipCards(cards));
}

void PokerPlayerManager::ShowCardResult(const std::vector<int32_t>& myCardsBest) {
    if (auto* c = PlayerCard.Get()) c->ShowCardResult(myCardsBest);
}

void PokerPlayerManager::RemoveOtherPlayerCard(int32_t pos) {
    if (auto* c = PlayerCard.Get()) StartCoroutine(c->RemoveCard(pos));
}

Platform::Routine PokerPlayerManager::MoveChipToBet(int64_t amount, int64_t totalChip) {
    Platform::Handle<PokerPlayerManager> self(this);
    // Taken before the flight, so that the check after landing compares the round the bet was made
    // in with the one running by then.
    const MessageKey round = betRound_.Id();
    auto table = PokerManager::Instance();
    auto* chip = PlayerChip.Get();
    if (table.IsAlive() && chip)
        co_await table->IeMoveChipOne(GetGameObject(), amount, SeatPoint, chip->GetTransform()->LocalPosition(),
                                      ChipScale(), FlightSeconds);
    // Landing after its round ended, the bet is already in the pot (or the hand is over).
    if (!self.Get() || !self.Get()->betRound_.Accepts(round)) co_return;
    if (auto* c = PlayerChip.Get()) c->Show(totalChip);
}

Platform::Routine PokerPlayerManager::MoveChipToPot() {
    Platform::Handle<PokerPlayerManager> self(this);
    if (auto* chip = PlayerChip.Get()) chip->GetGameObject()->SetActive(false);
    auto* marker = ChipPot.Get();
    GameObject* home = marker ? marker->Parent() : nullptr;
    // Under the seat, with its world position kept, the marker's local position becomes the pot as
    // seen from the seat, which is the space the flight uses. Seen from a seat at (-444.5, 17), a
    // marker at (0, 0) in the same unscaled panel reads (444.5, -17).
    if (marker) marker->SetParent(GetGameObject(), true);
    auto table = PokerManager::Instance();
    if (table.IsAlive() && marker && PlayerChip.Get())
        co_await table->IeMoveChipOne(GetGameObject(), BetInRound, PlayerChip->GetTransform()->LocalPosition(),
                                      marker->GetTransform()->LocalPosition(), ChipScale(), FlightSeconds);
    if (!self.Get()) co_return;
    if (auto* m = ChipPot.Get()) m->SetParent(home ? home : GetGameObject()->Parent(), true);
    // Cleared after the flight, as the amount is needed for it; at 0 the seat is passed over by
    // PokerManager::MoveChipToPot.
    BetInRound = 0;
}

// ---- Chat ----

void PokerPlayerManager::ShowMessage(const std::string& message, float timer) {
    SetShown(ChatBg, true);
    // Otherwise the earlier message's routine would fade and hide the bubble while the new text is
    // still being read.
    if (_coShowMessage) StopCoroutine(_coShowMessage);
    _coShowMessage = StartCoroutine(IeShowMessage(message, timer));
}

// A quarter of timer fades in, half holds and a quarter fades out: 4 s gives 1, 2 and 1. The
// text's fades run beside the bubble's, which are the ones awaited.
Platform::Routine PokerPlayerManager::IeShowMessage(std::string message, float timer) {
    auto* text = TxtChatMessage.Get();
    auto* bubble = ChatBg.Get();
    if (text) Utils::SetTypedText(*text, message);
    if (text) StartCoroutine(Utils::FadeIn(text, timer / 4));
    if (bubble) co_await Utils::FadeIn(bubble, timer / 4);
    co_await Platform::WaitForSeconds(timer / 2);
    if (auto* t = TxtChatMessage.Get()) StartCoroutine(Utils::FadeOut(t, timer / 4));
    if (auto* b = ChatBg.Get()) co_await Utils::FadeOut(b, timer / 4);
    SetShown(ChatBg, false);
}

// Null means "not an emotion", and ShowEmotion then shows the words as a chat message. A name like
// "smile_01" is looked up in EmotionFolder, while "hi!" or "a/b" fails on its characters.
Platform::SpritePtr PokerPlayerManager::FindEmotion(const std::string& name) {
    // Only a plain sprite name: no peer text may name another resource.
    if (name.empty() || name.size() > 64) return nullptr;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return nullptr;
    auto& resources = Platform::Resources::Current();
    const std::string path = std::string(EmotionFolder) + name;
    if (!resources.Has(path)) return nullptr;
    return resources.LoadSprite(path);
}

void PokerPlayerManager::ShowEmotion(const std::string& message, float timer) {
    auto sprite = FindEmotion(message);
    if (!sprite) {
        ShowMessage(message, timer);
        return;
    }
    SetShown(ChatEmotion, true);
    if (_coShowEmotion) StopCoroutine(_coShowEmotion);
    _coShowEmotion = StartCoroutine(IeShowEmotion(sprite, timer));
}

Platform::Routine PokerPlayerManager::IeShowEmotion(Platform::SpritePtr sprite, float timer) {
    auto* image = ChatEmotion.Get();
    if (!image) co_return;
    image->SetSprite(sprite);
    co_await Utils::FadeIn(image, timer / 4);
    co_await Platform::WaitForSeconds(timer / 2);
    if (auto* i = ChatEmotion.Get()) co_await Utils::FadeOut(i, timer / 4);
    SetShown(ChatEmotion, false);
}

void PokerPlayerManager::HideChat() {
    // The routines are stopped before the bubbles go, so none of them wakes later to fade a bubble
    // shown since. Clearing the handles keeps the next message from stopping a routine already
    // ended.
    if (_coShowMessage) StopCoroutine(_coShowMessage);
    if (_coShowEmotion) StopCoroutine(_coShowEmotion);
    _coShowMessage = _coShowEmotion = {};
    SetShown(ChatBg, false);
    SetShown(ChatEmotion, false);
}

// The label keeps its last message after the bubble is hidden, so visibility decides whether there
// is any text to report.
std::string PokerPlayerManager::ChatText() const {
    const auto* bubble = ChatBg.Get();
    return bubble && bubble->GetGameObject()->ActiveSelf() && TxtChatMessage.Get() ? TxtChatMessage->PlainText() : "";
}

std::string PokerPlayerManager::FlyText() const {
    const auto* fly = TxtCoinFly.Get();
    return fly && fly->GetGameObject()->ActiveSelf() ? fly->GetText() : "";
}

// ---- Layout ----

PokerPlayerManager* PokerPlayerManager::Build(GameObject* parent, const std::string& name, bool withBacks) {
    // Created inactive and switched on at the end, when its parts are in place. Parts that need a
    // player start hidden, leaving EmptyPlayer as the seat's first look.
    auto* object = GameObject::Create(name, parent, false);
    auto* seat = object->AddComponent<PokerPlayerManager>();
    auto node = [&](const std::string& n, bool active = true) { return GameObject::Create(n, object, active); };
    auto image = [&](const std::string& n, bool active = true) { return node(n, active)->AddComponent<Platform::Image>(); };
    auto text = [&](GameObject* at, const std::string& n) {
        return GameObject::Create(n, at)->AddComponent<Platform::Text>();
    };
    seat->EmptyPlayer = node("EmptyPlayer");
    seat->EmptyPlayer->AddComponent<Platform::Image>();
    seat->ImgAvatar = image("ImgAvatar", false);
    seat->BgInfo = node("BgInfo", false);
    seat->BgInfo->AddComponent<Platform::Image>();
    seat->TxtUsername = text(seat->BgInfo.Get(), "TxtUsername");
    seat->TxtCoin = text(seat->BgInfo.Get(), "TxtCoin");
    seat->ImgLeaveRoom = image("ImgLeaveRoom", false);
    seat->ImgDealer = image("ImgDealer", false);
    seat->RotationEffect = node("RotationEffect", false);
    auto* timer = node("PlayerTimer", false);
    seat->PlayerTimer = timer->AddComponent<CardGameTimer>();
    seat->PlayerTimer->ImgTimer = timer->AddComponent<Platform::Image>();
    auto* effect = node("Effect");
    seat->EffectController = effect->AddComponent<AnimationControl>();
    // Placed under the effect's object, so HideEffect takes the action word away together with the
    // effect.
    seat->TxtRaise = text(effect, "TxtRaise");
    auto* chip = node("PlayerChip", false);
    // This offset is also the end of the flight in MoveChipToBet and the start of the one in
    // MoveChipToPot.
    chip->GetTransform()->SetLocalPosition({0, 60, 0});
    seat->PlayerChip = chip->AddComponent<CardGameChip>();
    chip->AddComponent<Platform::Image>();
    seat->PlayerChip->TxtChip = text(chip, "TxtChip");
    seat->PlayerCard = PokerCardPlayer::Build(object, withBacks);
    seat->PlayerCard->GetGameObject()->SetActive(false);
    seat->TxtCoinFly = text(object, "TxtCoinFly");
    seat->TxtCoinFly->GetGameObject()->SetActive(false);
    seat->ChatBg = image("ChatBg", false);
    seat->TxtChatMessage = text(seat->ChatBg->GetGameObject(), "TxtChatMessage");
    seat->ChatEmotion = image("ChatEmotion", false);
    object->SetActive(true);
    return seat;
}

std::string PokerPlayerManager::Describe() const {
    if (AccountId.empty()) return "empty seat";
    std::string out = AccountId + " " + username_ + " chips " + Utils::NumberGroup(Chip);
    // The bet is reported from the visible label, not from BetInRound, so while the chips are
    // still flying the line tells what the player sees.
    if (const auto* chip = PlayerChip.Get(); chip && chip->GetGameObject()->ActiveSelf() && chip->TxtChip.Get())
        out += " bet " + chip->TxtChip->GetText();
    if (dealer_) out += ", dealer";
    if (dimmed_) out += ", dimmed";
    if (IsAllin) out += ", all-in";
    if (leaving_) out += ", leaving";
    if (!effect_.empty()) out += ", " + effect_;
    if (const auto* timer = PlayerTimer.Get(); timer && timer->IsRunning()) out += ", turn";
    if (const auto* cards = PlayerCard.Get(); cards && cards->GetGameObject()->ActiveSelf()) {
        std::string faces;
        // Lists the face cards that are showing; when neither is, the card holder's own
        // description stands in.
        for (const auto* card : {cards->PokerCard0.Get(), cards->PokerCard1.Get()})
            if (card && card->GetGameObject()->ActiveSelf()) faces += (faces.empty() ? "" : " ") + card->Describe();
        out += ", cards " + (faces.empty() ? cards->Describe() : faces);
    }
    return out;
}
