// The routines of PokerManager: the deal, the card and chip flights, the pot, the invite cue and
// the showdown, with the hand banners and the table's layout.
#include <algorithm>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_showdown/poker/PokerManager.h"
#include "lobby/LayoutKit.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/TableSceneKit.h"

using namespace Poker;
using Platform::GameObject;
using Platform::Vector3;

namespace {
bool Playing(const PlayerModel& p) { return p.Status == PlayerStatus::PLAYING; }
}  // namespace

// Points in the panel's local space, seat 0 (the own one) at the bottom and the numbers rising
// anticlockwise: 1 lower right, 2 right, 3 and 4 along the top, 5 left. Build places the seats
// here and the card flights aim here, so the two stay in step. An index outside 0 to 5 yields a
// default Vector3.
Vector3 PokerManager::ConvertPos(int32_t pos) {
    switch (pos) {
        case 0: return {-83, -201, 0};
        case 1: return {171.5f, -173.5f, 0};
        case 2: return {429.5f, 16, 0};
        case 3: return {213.5f, 209.5f, 0};
        case 4: return {-213.5f, 209.5f, 0};
        case 5: return {-444.5f, 17, 0};
        default: return {};
    }
}

void PokerManager::HideSpecialCard() {
    for (auto* effect : {FullHouseEff.Get(), FourOfAKindEff.Get(), StraightFlushEff.Get(), FlushEff.Get(),
                         StraightEff.Get(), RankEffect.Get()})
        if (effect) effect->SetActive(false);
}

// The four lowest hands share RankEffect and differ in the translated word; from a straight
// upwards a hand lights its own effect, the royal flush borrowing the straight flush's. Any other
// value, such as FamilyName::None from ShowResult, lights nothing and just clears the last banner.
void PokerManager::ShowSpecialCard(FamilyName rank) {
    HideSpecialCard();
    auto banner = [&](const char* key) {
        if (auto* t = TxtRank.Get()) t->SetText(VerrinLocalization::GetTranslationText(key));
        if (auto* r = RankEffect.Get()) r->SetActive(true);
    };
    auto show = [](const Platform::Handle<GameObject>& effect) {
        if (auto* e = effect.Get()) e->SetActive(true);
    };
    switch (rank) {
        case FamilyName::HighCard: banner("ca13"); break;
        case FamilyName::OnePair: banner("ca14"); break;
        case FamilyName::TwoPair: banner("ca15"); break;
        case FamilyName::ThreeOfAKind: banner("ca16"); break;
        case FamilyName::Straight: show(StraightEff); break;
        case FamilyName::Flush: show(FlushEff); break;
        case FamilyName::FullHouse: show(FullHouseEff); break;
        case FamilyName::FourOfAKind: show(FourOfAKindEff); break;
        case FamilyName::StraightFlush:
        case FamilyName::RoyalFlush: show(StraightFlushEff); break;
        default: break;
    }
}

// Goes from seat to account to the player in the given snapshot. An empty seat, an account the
// snapshot lacks and a player not in the hand all give false, so true also promises that the seat
// and the Find entry exist.
bool PokerManager::IsDealtTo(const Players& players, size_t seat) const {
    auto* s = Seat(seat);
    if (!s || s->AccountId.empty()) return false;
    const PlayerModel* player = players.Find(s->AccountId);
    return player && Playing(*player);
}

// The deal: from the dealer's seat down and round, two cards to each seat in the hand, 0.4 s a
// seat without waiting for the flights; then the own cards turn up, the others' show face down
// and every seat in the hand shows its blind.
Platform::Routine PokerManager::FlipCard(Players players) {
    // Seat 0 is the fallback start when no player is marked dealer or the dealer has no seat here.
    // The snapshot is a by-value parameter, so it lives in the coroutine's frame across the waits.
    int dealer = 0;
    for (const auto& [key, player] : players)
        if (player.IsDealer) {
            if (!SeatOf(key, &dealer)) dealer = 0;
            break;
        }
    if (auto bg = CardGameBackgroundManager::Instance(); bg.IsAlive()) bg->OnSlpitCardPhare1();
    co_await Platform::WaitForSeconds(DealPause);
    for (int step = 0; step < Seats; ++step) {
        // Stepping down through the indices goes clockwise on screen. Adding Seats keeps the left
        // side of % from going negative: with six seats and the dealer at 2 the order is 2, 1, 0,
        // 5, 4, 3.
        const int seat = (dealer - step + Seats) % Seats;
        if (!IsDealtTo(players, static_cast<size_t>(seat))) continue;
        const bool own = seat == 0;
        // Not awaited, so the flights of neighbouring seats can overlap. The offset puts a seat's
        // second card to the right and slightly down, by 49 and 7 for the own cards, 12 and 0.5
        // for the others.
        StartCoroutine(IeFlipCard(seat, own ? OwnCardScale : OtherCardScale, own ? Platform::Vector2{49, 7}
                                                                                  : Platform::Vector2{12, 0.5f},
                                  CardFlightSeconds));
        for (int i = 0; i < 2; ++i) {
            if (auto bg = CardGameBackgroundManager::Instance(); bg.IsAlive()) bg->OnSlpitCardPhare2();
            co_await Platform::WaitForSeconds(DealPause);
        }
    }
    // Nothing above awaited the last seat's flight, so this pause is the time it has to land
    // before the pooled cards are switched off.
    co_await Platform::WaitForSeconds(DealEndPause);
    if (auto bg = CardGameBackgroundManager::Instance(); bg.IsAlive()) bg->OnIdle();
    for (auto& card : PoolCardObj)
        if (auto* c = card.Get()) c->SetActive(false);
    for (size_t i = 0; i < PlayerManagers.size(); ++i) {
        // Checked again because a player may have left during the waits; passing it is also what
        // allows the unchecked use of the seat and the Find result below.
        if (!IsDealtTo(players, i)) continue;
        auto* seat = Seat(i);
        const PlayerModel& player = *players.Find(seat->AccountId);
        if (i == 0)
            seat->FlipCard(player.Cards.value_or(std::vector<Card>{}));
        else
            seat->ShowOtherPlayerCard();
        if (auto* chip = seat->PlayerChip.Get()) chip->Show(player.BetInRound);
    }
}

// The second card leaves once the first has landed, each taking half of duration. A turn of -350
// degrees comes to rest like +10 and one of -370 like -10, so the pair ends fanned by 20 degrees.
Platform::Routine PokerManager::IeFlipCard(int32_t pos, float endScale, Platform::Vector2 distance, float duration) {
    const Vector3 p = ConvertPos(pos);
    co_await IeFlyCard(p, endScale, -350, duration * 0.5f);
    co_await IeFlyCard({p.x + distance.x, p.y - distance.y, p.z}, endScale, -370, duration * 0.5f);
}

// A flying card from the top of the flying ones' panel at the deck point.
GameObject* PokerManager::TakeFlyingCard(Vector3 at, float scale) {
    auto* card = GetCardObj();
    auto* panel = PanelPlayers.Get();
    if (!card || !panel) return nullptr;
    card->SetParent(panel, false);
    card->SetAsLastSibling();
    auto* t = card->GetTransform();
    t->SetLocalPosition(at);
    t->SetLocalScale({scale, scale, 1});
    // A reused card may still carry the tilt of an earlier flight, so the turn has to start again
    // from a reset rotation.
    t->SetLocalEulerAngles({});
    card->SetActive(true);
    return card;
}

// Three scale steps fill duration: 80% of it growing to 0.8 of endScale, then 10% to 0.95 and 10%
// to full size. Move and turn are not awaited but last as long as the first step, so the card is
// in place while it finishes growing. With duration 0.5 the steps take 0.4, 0.05 and 0.05 s.
Platform::Routine PokerManager::IeFlyCard(Vector3 toPos, float endScale, float zRotation, float duration) {
    auto* card = TakeFlyingCard(DeckPoint, 0.2f);
    if (!card) co_return;
    auto* t = card->GetTransform();
    Platform::Tweens::LocalMove(t, toPos, 0.8f * duration);
    // The long way round: a card turns a full turn and more.
    Platform::Tweens::LocalRotate(t, {0, 0, zRotation}, 0.8f * duration, Platform::RotateMode::FastBeyond360);
    co_await Platform::Tweens::Scale(t, 0.8f * endScale, 0.8f * duration);
    co_await Platform::Tweens::Scale(t, 0.95f * endScale, 0.1f * duration);
    co_await Platform::Tweens::Scale(t, endScale, 0.1f * duration);
}

// The way back for a card, from the seat's point to the deck, fading as it goes. Move, fade and
// turn all last duration, so awaiting the turn covers the three; the handles guard against the
// card being destroyed meanwhile.
Platform::Routine PokerManager::IeMoveCardToDealer(int32_t pos, float duration) {
    auto* card = TakeFlyingCard(ConvertPos(pos), OtherCardScale);
    if (!card) co_return;
    Platform::Handle<GameObject> flying(card);
    Platform::Handle<Platform::Image> image(card->GetComponent<Platform::Image>());
    auto* t = card->GetTransform();
    Platform::Tweens::LocalMove(t, DeckPoint, duration);
    if (auto* i = image.Get()) Platform::Tweens::Fade(i, 0, duration);
    co_await Platform::Tweens::LocalRotate(t, {0, 0, 350}, duration, Platform::RotateMode::FastBeyond360);
    if (auto* c = flying.Get()) c->SetActive(false);
    // The fade left the image at alpha 0; without this reset the next flight to reuse the card
    // would be invisible.
    if (auto* i = image.Get()) i->SetColor(Platform::Color::White());
}

Platform::Routine PokerManager::IeMoveChipOne(GameObject* parent, int64_t chip, Vector3 fromPos, Vector3 toPos,
                                              float scale, float duration) {
    if (chip <= 0) co_return;
    auto* object = GetChipPlayer();
    auto* stack = object ? object->GetComponent<CardGameChip>() : nullptr;
    if (!stack || !parent) co_return;
    Platform::Handle<CardGameChip> handle(stack);
    object->SetParent(parent, false);
    auto* t = object->GetTransform();
    t->SetLocalPosition(fromPos);
    t->SetLocalScale({scale, scale, 1});
    stack->Show(chip);
    stack->StartCoroutine(stack->FadeIn(duration));
    auto move = Platform::Tweens::LocalMove(t, toPos, duration);
    move.SetEase(Platform::Ease::InOutQuad);
    co_await move;
    if (auto* s = handle.Get()) s->Hide();
}

// A shower of single chips: each one jumps onto the top of the centre column, then takes its place
// in one of three columns; all go a while after the last one lands.
Platform::Routine PokerManager::IeMoveChip(GameObject* parent, Vector3 fromPos, Vector3 toPos, float duration,
                                           int32_t chipNum) {
    if (!parent || chipNum <= 0) co_return;
    toPos.y -= ShowerDrop;
    // The columns fill in the order centre, left, right, split at 5/12 and 9/12 in whole numbers.
    // Of 12 chips, 1 to 5 stand in the centre at 5 to 25 above the base, 6 to 9 on the left at 10
    // to 25, and 10 to 12 on the right at 10 to 20. With a single chip both limits are 0 and it
    // lands on the right.
    const int32_t centre = 5 * chipNum / 12, left = 9 * chipNum / 12;
    // Height of the centre column as it grows. Side chips first jump to its final top, 25 above
    // the base in the 12-chip case.
    float top = toPos.y;
    std::vector<Platform::Handle<GameObject>> chips;
    for (int32_t k = 1; k <= chipNum; ++k) {
        Vector3 place{toPos.x, toPos.y + 5.f * k, 0};
        if (k > left)
            place = {toPos.x + ShowerColumn, toPos.y + 5.f * (k - 2 * chipNum / 3), 0};
        else if (k > centre)
            place = {toPos.x - ShowerColumn, toPos.y + 5.f * (k - chipNum / 3), 0};
        else
            top = place.y;
        if (auto* chip = GetChipObj()) {
            chip->SetParent(parent, false);
            chip->GetTransform()->SetLocalPosition(fromPos);
            chip->GetTransform()->SetLocalScale({1, 1, 1});
            chip->SetActive(true);
            chips.emplace_back(chip);
            StartCoroutine(IeJumpChip(chip, {toPos.x, top, 0}, place, duration));
        }
        co_await Platform::WaitForSeconds(duration / chipNum);
    }
    // Launches are spread over duration and a jump takes duration too. With 10 chips and 1 s, the
    // last one starts at 0.9 s, lands at 1.9 s and is hidden with the others at 2.5 s.
    co_await Platform::WaitForSeconds(1.5 * duration);
    for (auto& chip : chips)
        if (auto* c = chip.Get()) c->SetActive(false);
}

// The chip fades in during a single jump, then is set at its column place in one step, without a
// tween. The handle covers a chip destroyed in mid-air.
Platform::Routine PokerManager::IeJumpChip(GameObject* chipObj, Vector3 toPos, Vector3 newPos, float dur) {
    Platform::Handle<Platform::Transform> t(chipObj->GetTransform());
    if (auto* image = chipObj->GetComponent<Platform::Image>()) StartCoroutine(Utils::FadeIn(image, dur));
    co_await Platform::Tweens::LocalJump(t.Get(), toPos, ShowerJump, 1, dur);
    if (auto* x = t.Get()) x->SetLocalPosition(newPos);
}

Platform::Routine PokerManager::MoveChipToPot() {
    for (size_t i = 0; i < PlayerManagers.size(); ++i) {
        auto* seat = Seat(i);
        if (!seat || seat->AccountId.empty() || seat->BetInRound <= 0) continue;
        co_await Platform::WaitForSeconds(PotFlightGap);
        // Looked up anew after the wait. The flight is not awaited, so several stacks can be in
        // the air, and PotFlightsEnd is the time allowed for the last.
        if (auto* s = Seat(i)) s->StartCoroutine(s->MoveChipToPot());
    }
    co_await Platform::WaitForSeconds(PotFlightsEnd);
    for (auto& chip : PoolChipObj)
        if (auto* c = chip.Get()) c->SetActive(false);
}

Platform::Routine PokerManager::ShowChipPot() {
    co_await Platform::WaitForSeconds(PotShowDelay);
    // TempPot is read after the delay, so the stack shows the pot as it stands then, not as it
    // stood at the call.
    if (auto* pot = ChipPot.Get(); pot && Session && Session->GameLoop) pot->Show(Session->GameLoop->TempPot);
}

Platform::Routine PokerManager::HideEffectTimeOut() {
    co_await Platform::WaitForSeconds(EffectTimeout);
    for (auto& handle : PlayerManagers)
        if (auto* seat = handle.Get(); seat && !seat->AccountId.empty() && !seat->IsAllin) seat->HideEffect();
}

Platform::Routine PokerManager::ShowAniInvite(int32_t time) {
    co_await Platform::WaitForSeconds(time * 0.5);
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) background->OnInvite();
}

// The showdown: the cards of the players still in turn up, the refunds wait on their stacks, the
// board is completed, the losers dim, then each winner in turn gets the best-hand marks, the
// banner, the win and the pay-out; last the refunds of players who did not win. Seats are found
// by account after every wait: the next hand may have reset the table meanwhile.
Platform::Routine PokerManager::ShowResult(Players players, std::vector<Card> comCards,
                                           std::vector<std::string> playerWins) {
    co_await Platform::WaitForSeconds(ResultStartDelay);
    HideEffect();
    // Refund stacks are handed out in the order of players, not by seat, which is why
    // RefundStackOf finds them by account. Once they are used up, further refunds get no stack.
    size_t nextStack = 0;
    for (const auto& [key, player] : players) {
        for (auto& handle : PlayerManagers) {
            auto* seat = handle.Get();
            if (!seat || seat->AccountId != key) continue;
            if (!player.IsFold) seat->FlipCard(player.Cards.value_or(std::vector<Card>{}));
            const int64_t refund = player.Result ? player.Result->Refund : 0;
            if (refund > 0 && nextStack < ChipRefunds.size())
                if (auto* stack = ChipRefunds[nextStack++].Get()) stack->Show(key, refund);
        }
    }
    co_await Platform::WaitForSeconds(ResultStepDelay);
    if (auto* board = CommunityCardManager.Get()) board->FlipCommunityCards(comCards);
    co_await Platform::WaitForSeconds(ResultStepDelay);
    auto isWinner = [&](const std::string& key) {
        return std::find(playerWins.begin(), playerWins.end(), key) != playerWins.end();
    };
    for (const auto& [key, player] : players) {
        // Picks those who lost chips without winning. Folded players are left out because ShowLose
        // would lift the dimming that their fold put on the seat.
        if (!player.Result || player.Result->Revenue >= 0 || isWinner(key) || player.IsFold) continue;
        if (auto* seat = SeatOf(key)) {
            seat->UpdateCoin(player.Chips);
            seat->ShowLose();
        }
    }
    for (const auto& key : playerWins) {
        const PlayerModel* found = players.Find(key);
        if (!found || !Playing(*found)) continue;
        const PlayerModel& player = *found;
        auto* seat = SeatOf(key);
        if (!seat) continue;
        // Points into the routine's own copy of players, so it stays valid across the waits. The
        // first list marks the seat's cards, the second the board's, hence the need for two.
        const auto* values = player.BestHandInfo && player.BestHandInfo->CardValues ? &*player.BestHandInfo->CardValues
                                                                                    : nullptr;
        if (values && values->size() >= 2) {
            if (!(*values)[1].empty()) seat->ShowCardResult((*values)[0]);
            if (auto* board = CommunityCardManager.Get()) board->ShowRank((*values)[1]);
        } else {
            Platform::Log::Warning("PokerManager: winner " + key + " without a best hand to mark");
        }
        // Also run for a winner without best-hand data, to take down the banner of the winner
        // before.
        ShowSpecialCard(player.BestHandInfo ? player.BestHandInfo->Name : FamilyName::None);
        seat->ShowWin(player.Result ? player.Result->Refund : 0);
        if (auto* stack = RefundStackOf(key))
            co_await PayOut(stack, key);
        else
            Platform::Log::Warning("PokerManager: winner " + key + " without a refund stack");
        // The new balance waits until the chips have landed, and the seat is looked up again
        // because its owner may have left during the shower.
        if (auto* s = SeatOf(key)) s->UpdateCoin(player.Chips);
        co_await Platform::WaitForSeconds(WinnerPause);
    }
    // A stack without an account holds nobody's refund. PayOut takes the account by value, so it
    // does not depend on the stack keeping it.
    for (auto& handle : ChipRefunds) {
        auto* stack = handle.Get();
        if (!stack || !stack->AccountId) continue;
        co_await PayOut(stack, *stack->AccountId);
    }
}

CardGameChip* PokerManager::RefundStackOf(const std::string& key) const {
    for (const auto& stack : ChipRefunds)
        if (auto* s = stack.Get(); s && s->AccountId == key) return s;
    return nullptr;
}

// A refund stack's chips shower onto its owner's seat, then the stack goes; with the owner no
// longer seated it just goes.
Platform::Routine PokerManager::PayOut(CardGameChip* stack, std::string key) {
    Platform::Handle<CardGameChip> handle(stack);
    if (auto* seat = SeatOf(key)) {
        const Vector3 from{stack->BasePosition.x - RefundShift, stack->BasePosition.y, 0};
        // The shower flies in the seat's parent, the space in which the seat's local position is
        // given. It has MaxChip chips whatever the amount.
        co_await IeMoveChip(seat->GetGameObject()->Parent(), from, seat->GetTransform()->LocalPosition(),
                            ShowerSeconds, MaxChip);
    }
    if (auto* s = handle.Get()) s->Hide();
}

PokerManager* PokerManager::Build(GameObject* parent) {
    // The table and its panel are created inactive and switched on last, once the fields are
    // filled, so nothing inside becomes active half wired.
    auto* table = GameObject::Create("PokerTable", parent, false);
    CardGameBackgroundManager::Build(table);
    auto* m = table->AddComponent<PokerManager>();
    for (int i = 0; i < 52; ++i) m->CardSprites.push_back(Platform::Sprite::Make("card_" + std::to_string(i), {60, 84}));
    m->CardHideSprite = Platform::Sprite::Make("card_back", {60, 84});
    auto* panel = GameObject::Create("PanelGame", table, false);
    m->PanelGame = panel;
    auto* players = GameObject::Create("PanelPlayers", panel);
    m->PanelPlayers = players;
    // The pot's landing point for the seats' chip flights; PokerPlayerManager::MoveChipToPot takes
    // it under the seat while it flies.
    auto* potMark = GameObject::Create("ChipPotMark", players);
    for (int i = 0; i < Seats; ++i) {
        auto* seat = PokerPlayerManager::Build(players, "Player" + std::to_string(i), i != 0);
        seat->GetTransform()->SetLocalPosition(ConvertPos(i));
        seat->ChipPot = potMark;
        m->PlayerManagers[static_cast<size_t>(i)] = seat;
    }
    m->CommunityCardManager = PokerCommunityCard::Build(panel);
    auto chipStack = [](GameObject* at, const std::string& name, Vector3 where) {
        auto* object = GameObject::Create(name, at, false);
        object->GetTransform()->SetLocalPosition(where);
        object->AddComponent<Platform::Image>();
        auto* chip = object->AddComponent<CardGameChip>();
        chip->TxtChip = GameObject::Create("TxtChip", object)->AddComponent<Platform::Text>();
        return chip;
    };
    m->ChipPot = chipStack(panel, "ChipPot", {0, 90, 0});
    // One stack a seat. Six of them sit at x -140, -84, -28, 28, 84 and 140, centred on the table.
    for (int i = 0; i < Seats; ++i)
        // In a row over the pot, clear of the board and the top seats.
        m->ChipRefunds.emplace_back(chipStack(panel, "ChipRefund" + std::to_string(i), {-140.f + 56.f * i, 150, 0}));
    auto* cardTemp = GameObject::Create("CardTemp", players, false);
    cardTemp->AddComponent<Platform::Image>()->SetSprite(m->CardHideSprite);
    m->CardTemp = cardTemp;
    auto* chipTemp = GameObject::Create("ChipTemp", players, false);
    chipTemp->AddComponent<Platform::Image>();
    m->ChipTemp = chipTemp;
    auto effect = [&](const std::string& name) { return GameObject::Create(name, panel, false); };
    m->FullHouseEff = effect("FullHouseEff");
    m->FourOfAKindEff = effect("FourOfAKindEff");
    m->StraightFlushEff = effect("StraightFlushEff");
    m->FlushEff = effect("FlushEff");
    m->StraightEff = effect("StraightEff");
    m->RankEffect = effect("RankEffect");
    // As a child of RankEffect the text appears and goes with it, so HideSpecialCard need not
    // clear it.
    m->TxtRank = GameObject::Create("TxtRank", m->RankEffect.Get())->AddComponent<Platform::Text>();
    m->ButtonManager = PokerButtonManager::Build(panel);
    m->BtnBack = LayoutKit::AddButton(table, "BtnBack", "Back");
    m->BtnBuyChip = LayoutKit::AddButton(panel, "BtnBuyChip", "Buy in");
    m->FlashMessage = TableSceneKit::AddToast(table, "FlashMessage");
    m->NotifyMessage = TableSceneKit::AddToast(table, "NotifyMessage");
    panel->SetActive(true);
    table->SetActive(true);
    return m;
}
