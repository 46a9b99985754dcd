/*
 * Puts a Baccarat round's cards, points, pair markers and winner lights on screen from session
 * data. A live round goes through StartMoveCard, then StartMoveBonuscard for a drawn third card,
 * and ShowWin lights the result; ClearCard undoes it all for the next round. UpdateCardMove
 * instead jumps to the finished picture. Both ways end in Play, which sets an animator state and
 * switches on the objects it needs, and ended clips come back through FinishAnimation. The card
 * counts are shared state: a Banker draw picks its animation from the Player count that earlier
 * calls left.
 */
#include "tables/casino_a/baccarat/BaccaratEffectManager.h"

#include <memory>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;

namespace {

// An empty handle is skipped, so one missing effect does not stop the others from being switched.
void ShowEffectPart(const Platform::Handle<GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

// The spelling matters: Build gives an end event to the states that are neither "Idle" nor end in
// "Done", and Play and FinishAnimation compare the same strings, so a renamed state must be
// changed there too.
const char* const kStates[] = {"Idle", "Fase1", "Fase2", "Fase3", "Fase4", "Fase1Done", "Fase2Done", "Fase3Done", "Fase4Done"};

}  // namespace

// Ranks run from 0 for the two to 12 for the ace, so 8 to 11 are ten to king. Code 5 gives "7",
// code 21 gives 21 % 13 = 8 and so "0", and code 25 gives 12 and so "1".
std::string BaccaratEffectManager::ConvertCard(int32_t code) {
    if (code < 0 || code > 51) return {};
    const int32_t rank = code % 13;
    if (rank <= 7) return std::to_string(rank + 2);
    return rank == 12 ? "1" : "0";
}

// Runs once, from Awake or from the first call that needs the parts. The flag is set before the
// lookups, so a child that does not exist yet stays an empty handle for good; the children must be
// in place first.
void BaccaratEffectManager::Init() {
    if (_isInit) return;
    _isInit = true;
    GameObject* self = GetGameObject();
    auto image = [&](const char* path) -> Platform::Image* {
        GameObject* o = self->Find(path);
        return o ? o->GetComponent<Platform::Image>() : nullptr;
    };
    auto text = [&](const char* path) -> Platform::Text* {
        GameObject* o = self->Find(path);
        return o ? o->GetComponent<Platform::Text>() : nullptr;
    };
    _imgPlayerCard1 = image("Player/PlayerCard/PlayerCard1");
    _imgPlayerCard2 = image("Player/PlayerCard/PlayerCard2");
    _imgPlayerCard3 = image("Player/PlayerCard/PlayerCard3");
    _imgBankerCard1 = image("Banker/BankerCard/BankerCard1");
    _imgBankerCard2 = image("Banker/BankerCard/BankerCard2");
    _imgBankerCard3 = image("Banker/BankerCard/BankerCard3");
    _playerResult = self->Find("PlayerResult");
    _bankerResult = self->Find("BankerResult");
    _txtPlayerResult1 = text("PlayerResult/TxtPlayerResult_0");
    _txtPlayerResult2 = text("PlayerResult/TxtPlayerResult_1");
    _txtBankerResult1 = text("BankerResult/TxtBankerResult_0");
    _txtBankerResult2 = text("BankerResult/TxtBankerResult_1");
    _animationControl = self->GetComponent<AnimationControl>();
    if (auto* control = _animationControl.Get()) {
        // The callback holds a handle instead of this, so a clip that ends after the component is
        // gone does nothing.
        Platform::Handle<BaccaratEffectManager> handle(this);
        control->FinishAction = [handle](const std::string& state) {
            if (auto* effects = handle.Get()) effects->FinishAnimation(state);
        };
    }
}

// Only switches objects on. Hiding is left to ClearCard and, for the Player's first text, to
// FinishAnimation, so a later state keeps what an earlier one showed.
void BaccaratEffectManager::Play(const std::string& state) {
    if (auto* control = _animationControl.Get()) control->Play(state);
    // What the states' clips bring on screen: the dealt cards, the point panels and the totals.
    auto show = [](auto& handle) {
        if (auto* c = handle.Get()) c->GetGameObject()->SetActive(true);
    };
    if (state == "Idle") return;
    if (state == "Fase1" || state.ends_with("Done")) {
        for (auto* slot : {&_imgPlayerCard1, &_imgPlayerCard2, &_imgBankerCard1, &_imgBankerCard2}) show(*slot);
        ShowEffectPart(_playerResult, true);
        ShowEffectPart(_bankerResult, true);
    }
    // The "Done" states have no end event that could reveal the totals later, so they are shown
    // right away.
    if (state.ends_with("Done")) {
        show(_txtPlayerResult2);
        show(_txtBankerResult2);
    }
    if (state == "Fase2" || state == "Fase2Done" || state == "Fase4" || state == "Fase4Done") show(_imgPlayerCard3);
    if (state == "Fase3" || state == "Fase3Done" || state == "Fase4" || state == "Fase4Done") show(_imgBankerCard3);
    // StartMoveBonuscard has just written the Banker's new total into this first text, so it must
    // be visible from here on.
    if (state == "Fase3" || state == "Fase4") show(_txtBankerResult1);
}

// Returns a reference, so the empty answer has to be a static string; a temporary would dangle.
const std::string& BaccaratEffectManager::State() const {
    static const std::string none;
    return _animationControl.Get() ? _animationControl->CurrentState() : none;
}

// The bool picks the row: false is 0, the Banker, and true is 1, the Player. An index outside 0 to
// 2 gives null, as does an empty handle.
Platform::Image* BaccaratEffectManager::Slot(bool player, int index) const {
    const Platform::Handle<Platform::Image>* slots[2][3] = {{&_imgBankerCard1, &_imgBankerCard2, &_imgBankerCard3},
                                                            {&_imgPlayerCard1, &_imgPlayerCard2, &_imgPlayerCard3}};
    return index >= 0 && index < 3 ? slots[player][index]->Get() : nullptr;
}

// Index 0 is the text that starts with the first card's point and takes the new total after a
// draw; index 1 is the hand total. Rows are ordered as in Slot.
Platform::Text* BaccaratEffectManager::PointText(bool player, int index) const {
    const Platform::Handle<Platform::Text>* texts[2][2] = {{&_txtBankerResult1, &_txtBankerResult2},
                                                           {&_txtPlayerResult1, &_txtPlayerResult2}};
    return index >= 0 && index < 2 ? texts[player][index]->Get() : nullptr;
}

// A card the hand does not have leaves the slot's old picture in place; whether the slot is
// visible is up to Play and ClearCard. The code is checked against the sprites actually loaded, so
// a short list falls back to the card back too.
void BaccaratEffectManager::SetFace(Platform::Handle<Platform::Image>& slot, const std::vector<int32_t>& cards,
                                    size_t index) {
    Platform::Image* image = slot.Get();
    if (!image || index >= cards.size()) return;
    const int32_t code = cards[index];
    const bool known = code >= 0 && static_cast<size_t>(code) < lsSpriteCard.size();
    image->SetSprite(known ? lsSpriteCard[static_cast<size_t>(code)] : CardBack);
}

// The handles are emptied after stopping, so a second call finds nothing left to stop.
void BaccaratEffectManager::StopPairs() {
    if (_pairBanker) StopCoroutine(_pairBanker);
    if (_pairPlayer) StopCoroutine(_pairPlayer);
    _pairBanker = _pairPlayer = {};
}

// Texts and faces are filled in before Play, so the objects come on already showing the new round.
// For a Player hand starting with code 25 the first text reads "1", while the second takes the
// hand's Sum as it stands and is not worked out from the cards.
void BaccaratEffectManager::StartMoveCard(const BaccaratSession& session) {
    Init();
    _bankerCount = static_cast<int32_t>(session.BankerHand.Cards.size());
    _playerCount = static_cast<int32_t>(session.PlayerHand.Cards.size());
    GetGameObject()->SetActive(true);
    const auto& banker = session.BankerHand.Cards;
    const auto& player = session.PlayerHand.Cards;
    if (auto* t = _txtBankerResult1.Get()) t->SetText(banker.empty() ? "" : ConvertCard(banker[0]));
    if (auto* t = _txtBankerResult2.Get()) t->SetText(std::to_string(session.BankerHand.Sum));
    if (auto* t = _txtPlayerResult1.Get()) t->SetText(player.empty() ? "" : ConvertCard(player[0]));
    if (auto* t = _txtPlayerResult2.Get()) t->SetText(std::to_string(session.PlayerHand.Sum));
    SetFace(_imgPlayerCard1, player, 0);
    SetFace(_imgPlayerCard2, player, 1);
    SetFace(_imgBankerCard1, banker, 0);
    SetFace(_imgBankerCard2, banker, 1);
    Play("Fase1");
    // Old pair routines are stopped before the activity check, so they end even when no new ones
    // may start. SetActive above covers only this object: under an inactive parent it is still
    // inactive in the hierarchy, and the method stops there.
    StopPairs();
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (session.BankerHand.IsPair) _pairBanker = StartCoroutine(PairRoutine(true));
    if (session.PlayerHand.IsPair) _pairPlayer = StartCoroutine(PairRoutine(false));
}

void BaccaratEffectManager::FinishAnimation(const std::string& stateName) {
    if (stateName == "Fase1") {
        if (auto* t = _txtBankerResult1.Get()) t->GetGameObject()->SetActive(true);
        if (auto* t = _txtPlayerResult1.Get()) t->GetGameObject()->SetActive(true);
    } else if (stateName == "Fase2") {
        // StartMoveBonuscard wrote the Player's new total into the first text while the card was
        // still turning. Now it moves to the total's own place: a "7" is copied to the second text
        // and the first is hidden.
        if (auto* first = _txtPlayerResult1.Get())
            if (auto* second = _txtPlayerResult2.Get()) {
                second->SetText(first->GetText());
                second->GetGameObject()->SetActive(true);
                first->GetGameObject()->SetActive(false);
            }
    }
}

// The drawn card is read at index 2, so the hand must carry all its cards, not just the new one.
// The total is written before Play, since Play may show that text at once.
void BaccaratEffectManager::StartMoveBonuscard(const BaccaratHand& hand) {
    Init();
    if (hand.IsPlayerHand) {
        SetFace(_imgPlayerCard3, hand.Cards, 2);
        if (auto* t = _txtPlayerResult1.Get()) t->SetText(std::to_string(hand.Sum));
        _playerCount = 3;
        Play("Fase2");
    } else {
        SetFace(_imgBankerCard3, hand.Cards, 2);
        if (auto* t = _txtBankerResult1.Get()) t->SetText(std::to_string(hand.Sum));
        _bankerCount = 3;
        // Relies on the Player's draw having been handled first: a Player count of 3 gives
        // "Fase4", and a Player who stayed on 2 gives "Fase3".
        Play(_playerCount == 3 ? "Fase4" : "Fase3");
    }
}

// Timeline of a Banker pair: the marker appears at 6.5 s and grows for 0.2 s, then starts a 0.8 s
// move at 7.3 s. For a Player pair these points are 4.6 s and 5.4 s. The gate light follows one
// frame after the move starts, not when the marker lands.
Platform::Routine BaccaratEffectManager::PairRoutine(bool banker) {
    co_await Platform::WaitForSeconds(banker ? BankerPairWait : PlayerPairWait);
    ShowEffectPart(banker ? EffectPairBankerCard : EffectPairPlayerCard, true);
    GameObject* marker = (banker ? PairBankerEffect : PairPlayerEffect).Get();
    GameObject* from = (banker ? StartBankerPosition : StartPlayerPosition).Get();
    GameObject* to = (banker ? EndBankerPosition : EndPlayerPosition).Get();
    if (marker) {
        marker->SetActive(true);
        // The marker may still stand where an earlier flight left it, at full size, so position
        // and scale are reset before it grows from nothing.
        if (from) marker->GetTransform()->SetLocalPosition(from->GetTransform()->LocalPosition());
        marker->GetTransform()->SetLocalScale({0, 0, 0});
        Platform::Tweens::Scale(marker->GetTransform(), 1.f, 0.2f);
    }
    co_await Platform::WaitForSeconds(0.8);
    if (marker = (banker ? PairBankerEffect : PairPlayerEffect).Get(); marker && to)
        Platform::Tweens::LocalMove(marker->GetTransform(), to->GetTransform()->LocalPosition(), 0.8f);
    co_await Platform::NextFrame();
    // After lighting the gate the routine empties its own handle, so StopPairs does not try to
    // stop a finished routine.
    ShowEffectPart(banker ? WinPBankerGateEffect : WinPPlayerGateEffect, true);
    (banker ? _pairBanker : _pairPlayer) = {};
}

// Draws the current hands without dealing: two Banker and three Player cards give "Fase2Done".
// Other counts, such as empty hands before the deal, play no state. Nothing is hidden here, so
// leftovers of an earlier round go only through ClearCard.
void BaccaratEffectManager::UpdateCardMove(const BaccaratSession& session) {
    Init();
    const auto& banker = session.BankerHand.Cards;
    const auto& player = session.PlayerHand.Cards;
    _bankerCount = static_cast<int32_t>(banker.size());
    _playerCount = static_cast<int32_t>(player.size());
    if (auto* t = _txtBankerResult2.Get()) t->SetText(std::to_string(session.BankerHand.Sum));
    if (auto* t = _txtPlayerResult2.Get()) t->SetText(std::to_string(session.PlayerHand.Sum));
    SetFace(_imgPlayerCard1, player, 0);
    SetFace(_imgPlayerCard2, player, 1);
    SetFace(_imgBankerCard1, banker, 0);
    SetFace(_imgBankerCard2, banker, 1);
    if (_bankerCount == 2 && _playerCount == 2) {
        Play("Fase1Done");
    } else if (_bankerCount == 2 && _playerCount == 3) {
        Play("Fase2Done");
        SetFace(_imgPlayerCard3, player, 2);
    } else if (_bankerCount == 3 && _playerCount == 2) {
        Play("Fase3Done");
        SetFace(_imgBankerCard3, banker, 2);
    } else if (_bankerCount == 3 && _playerCount == 3) {
        Play("Fase4Done");
        SetFace(_imgPlayerCard3, player, 2);
        SetFace(_imgBankerCard3, banker, 2);
    }
    // The pair marker and gate light come on at once, without PairRoutine, so the marker does not
    // fly and stays at its present position.
    if (session.BankerHand.IsPair) {
        ShowEffectPart(PairBankerEffect, true);
        ShowEffectPart(WinPBankerGateEffect, true);
    }
    if (session.PlayerHand.IsPair) {
        ShowEffectPart(PairPlayerEffect, true);
        ShowEffectPart(WinPPlayerGateEffect, true);
    }
    // The winner is read only in the result phase; in other phases the cards are shown without win
    // lights.
    if (session.Phrase == Baccarat::EPhrase::Result) ShowWin(session.Result);
}

// The winning side's plain label gives way to its win effect until ClearCard brings it back. A tie
// has no label to hide, and other results light nothing. Pair lights are handled apart because a
// pair can come with any winner.
void BaccaratEffectManager::ShowWin(const BaccaratSessionResult& result) {
    switch (result.Winner) {
        case Baccarat::EResult::Banker:
            ShowEffectPart(TxtBanker, false);
            ShowEffectPart(BankerWinEffect, true);
            ShowEffectPart(WinBankerGateEffect, true);
            break;
        case Baccarat::EResult::Player:
            ShowEffectPart(TxtPlayer, false);
            ShowEffectPart(PlayerWinEffect, true);
            ShowEffectPart(WinPlayerGateEffect, true);
            break;
        case Baccarat::EResult::Tie:
            ShowEffectPart(TieEffect, true);
            ShowEffectPart(WinTieGateEffect, true);
            break;
        default: break;
    }
}

// Pair routines are stopped before anything is hidden; one still waiting would otherwise switch
// its marker and gate light on over the cleared table.
void BaccaratEffectManager::ClearCard() {
    Init();
    StopPairs();
    _playerCount = _bankerCount = 0;
    for (const auto* o : {&_playerResult, &_bankerResult, &EffectPairPlayerCard, &EffectPairBankerCard}) ShowEffectPart(*o, false);
    // Cards and texts also get full scale and no rotation back, so a turn or shrink from one round
    // does not carry over into the next.
    auto reset = [](GameObject* o) {
        if (!o) return;
        o->GetTransform()->SetLocalScale({1, 1, 1});
        o->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        o->SetActive(false);
    };
    for (const auto* slot : {&_imgPlayerCard1, &_imgPlayerCard2, &_imgPlayerCard3, &_imgBankerCard1, &_imgBankerCard2,
                             &_imgBankerCard3})
        reset(slot->Get() ? slot->Get()->GetGameObject() : nullptr);
    for (const auto* text : {&_txtPlayerResult1, &_txtPlayerResult2, &_txtBankerResult1, &_txtBankerResult2})
        reset(text->Get() ? text->Get()->GetGameObject() : nullptr);
    ShowEffectPart(ResultPlayer, false);
    ShowEffectPart(ResultBanker, false);
    // ShowWin hides the winner's label, so both labels are switched on again whichever side won.
    ShowEffectPart(TxtBanker, true);
    ShowEffectPart(TxtPlayer, true);
    for (const auto* o : {&TieEffect, &BankerWinEffect, &PlayerWinEffect, &PairBankerEffect, &PairPlayerEffect,
                          &WinPlayerGateEffect, &WinBankerGateEffect, &WinTieGateEffect, &WinPPlayerGateEffect,
                          &WinPBankerGateEffect})
        ShowEffectPart(*o, false);
    for (const auto& o : lsAnimCard) ShowEffectPart(o, false);
    // Play shows no objects for "Idle", so this only sets the animator to rest and does not undo
    // the hiding above.
    if (GetGameObject()->ActiveInHierarchy()) Play("Idle");
}

BaccaratEffectManager* BaccaratEffectManager::Build(GameObject* parent) {
    // Created inactive so that Awake waits until the end of Build. If it ran as soon as the
    // component was added, Init would look for children that are not there yet and never look
    // again.
    auto* object = GameObject::Create("Effects", parent, false);
    // The states' clips: the dealing and turning clips end with "OnFinish"; the rest states are at once.
    static const auto controller = [] {
        // Built on the first call and shared by later ones, so a change to a state here would
        // reach each table that uses it.
        auto c = std::make_shared<Platform::AnimatorController>();
        for (const char* state : kStates) {
            const std::string name = state;
            // "Fase1" lasts 1.0 s, the other moving states 0.8 s and the rest states 0.1 s. The
            // end event is placed at the clip's full length.
            const float length = name == "Idle" || name.ends_with("Done") ? 0.1f : name == "Fase1" ? 1.0f : 0.8f;
            Platform::AnimatorState s{"Baccarat_" + name, length, false, 1.0f, {}};
            if (name != "Idle" && !name.ends_with("Done")) s.events.push_back({length, "OnFinish", 0, 0, {}});
            c->states.push_back(std::move(s));
        }
        return c;
    }();
    object->AddComponent<Platform::Animator>()->SetController(controller);
    object->AddComponent<AnimationControl>();
    auto* effects = object->AddComponent<BaccaratEffectManager>();
    // The names must match the paths in Init, such as "Player/PlayerCard/PlayerCard1" and
    // "PlayerResult/TxtPlayerResult_0". Cards count from 1 and texts from 0, and the result panel
    // hangs under the root, not under the hand.
    for (const char* side : {"Player", "Banker"}) {
        auto* hand = GameObject::Create(side, object);
        auto* cards = GameObject::Create(std::string(side) + "Card", hand);
        for (int i = 1; i <= 3; ++i)
            GameObject::Create(std::string(side) + "Card" + std::to_string(i), cards, false)->AddComponent<Platform::Image>();
        auto* result = GameObject::Create(std::string(side) + "Result", object, false);
        for (int i = 0; i < 2; ++i)
            GameObject::Create("Txt" + std::string(side) + "Result_" + std::to_string(i), result, false)
                ->AddComponent<Platform::Text>();
    }
    auto part = [&](Platform::Handle<GameObject>& field, const char* name, bool active) {
        field = GameObject::Create(name, object, active);
    };
    part(effects->StartPlayerPosition, "StartPlayerPosition", true);
    part(effects->EndPlayerPosition, "EndPlayerPosition", true);
    part(effects->StartBankerPosition, "StartBankerPosition", true);
    part(effects->EndBankerPosition, "EndBankerPosition", true);
    // The two labels start visible and the effects below start hidden, which is the same resting
    // picture that ClearCard restores.
    part(effects->TxtPlayer, "TxtPlayer", true);
    part(effects->TxtBanker, "TxtBanker", true);
    for (auto [field, name] : {std::pair{&effects->EffectPairPlayerCard, "EffectPairPlayerCard"},
                               {&effects->EffectPairBankerCard, "EffectPairBankerCard"},
                               {&effects->PairPlayerEffect, "PairPlayerEffect"},
                               {&effects->PairBankerEffect, "PairBankerEffect"},
                               {&effects->ResultPlayer, "ResultPlayer"}, {&effects->ResultBanker, "ResultBanker"},
                               {&effects->PlayerWinEffect, "PlayerWinEffect"}, {&effects->BankerWinEffect, "BankerWinEffect"},
                               {&effects->TieEffect, "TieEffect"}, {&effects->WinPlayerGateEffect, "WinPlayerGateEffect"},
                               {&effects->WinBankerGateEffect, "WinBankerGateEffect"},
                               {&effects->WinTieGateEffect, "WinTieGateEffect"},
                               {&effects->WinPPlayerGateEffect, "WinPPlayerGateEffect"},
                               {&effects->WinPBankerGateEffect, "WinPBankerGateEffect"}})
        part(*field, name, false);
    // The winning gates' marks are frames the layout lays over the gates.
    for (const auto* mark : {&effects->WinPlayerGateEffect, &effects->WinBankerGateEffect, &effects->WinTieGateEffect,
                             &effects->WinPPlayerGateEffect, &effects->WinPBankerGateEffect})
        (*mark)->AddComponent<Platform::Image>();
    static const char* const suits[] = {"clubs", "hearts", "spades", "diamonds"};
    static const char* const ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // The list index is the card code, which SetFace relies on. Code 37 gives rank 37 % 13 = 11
    // and suit 37 / 13 = 2, so "card_K_spades"; ConvertCard gives "0" for the same code.
    for (int code = 0; code < 52; ++code)
        effects->lsSpriteCard.push_back(
            Platform::Sprite::Make(std::string("card_") + ranks[code % 13] + "_" + suits[code / 13], {60, 84}));
    effects->CardBack = Platform::Sprite::Make("card_back", {60, 84});
    object->SetActive(true);  // the parts are there: it may wake
    return effects;
}

std::string BaccaratEffectManager::Describe() const {
    return "cards " + State() + " banker " + std::to_string(_bankerCount) + " player " + std::to_string(_playerCount);
}
