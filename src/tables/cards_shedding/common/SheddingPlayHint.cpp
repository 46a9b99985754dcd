/*
 * Classifies a play and searches a hand for cards that answer it. Hint sorts the play, names its
 * kind and tries one search after another through CheckExistRankHigher, which rebuilds and sorts
 * the hand for each try. Runs of pairs come from GetRankCards, which reduces the hand to pairs and
 * cuts out the lowest run. The searches mostly find a shape only; whether it is higher than the
 * play is settled in Hint, except for a single two.
 */
#include "tables/cards_shedding/common/SheddingPlayHint.h"

#include <algorithm>

using Shedding::Card;
using Shedding::Suite;

namespace {
constexpr int32_t kTwo = 15;

// The list must not be empty, because the scan starts at the second card; callers test the size
// first.
bool RepeatsFirstRank(const SheddingPlayHint::Cards& cards) {
    return std::any_of(cards.begin() + 1, cards.end(), [&](const Card& c) { return c.CardNumber == cards[0].CardNumber; });
}
// A place past the end reads as -100, so a run test that reaches beyond the list fails: neither a
// real rank nor another -100 is one step away from it.
int32_t RankAt(const SheddingPlayHint::Cards& cards, size_t i) { return i < cards.size() ? cards[i].CardNumber : -100; }
void Cut(SheddingPlayHint::Cards& cards, size_t from, size_t count) {
    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(from), cards.begin() + static_cast<std::ptrdiff_t>(from + count));
}
}  // namespace

void SheddingPlayHint::Sort(Cards& cards) const {
    std::stable_sort(cards.begin(), cards.end(), [this](const Card& a, const Card& b) { return Compare(a, b) < 0; });
}

SheddingPlayHint::SpecialType SheddingPlayHint::ConvertSpecialType(const Cards& cards) {
    // The size is tested before the ranks, so an empty play is None. Six single cards such as 3 4
    // 5 6 7 8 also give None, as the first rank does not come back.
    if (cards.size() == 4 && RepeatsFirstRank(cards)) return SpecialType::TuQuy;
    if (cards.size() == 6 && RepeatsFirstRank(cards)) return SpecialType::BaDoiThong;
    if (cards.size() == 8 && RepeatsFirstRank(cards)) return SpecialType::BonDoiThong;
    if (cards.size() == 1 && cards[0].CardNumber == kTwo) return SpecialType::Hai;
    return SpecialType::None;
}

bool SheddingPlayHint::CheckExistTuQuy(Cards& myCards, Cards& resultCards) {
    resultCards.clear();
    if (myCards.size() < 4) return false;
    while (myCards.size() > 3) {
        Cards same;
        // Counts the cards of the front rank; if there are not four, the front card is dropped and
        // the next one tried. From 3 4 4 4 4 5 the first pass finds one 3, the second finds the
        // four 4s, and the caller's list is left as 4 4 4 4 5.
        for (const Card& c : myCards)
            if (c.CardNumber == myCards[0].CardNumber) same.push_back(c);
        if (same.size() == 4) {
            resultCards = std::move(same);
            return true;
        }
        myCards.erase(myCards.begin());
    }
    return false;
}

bool SheddingPlayHint::CheckExist3DoiThong(size_t i, const Cards& cards) {
    // Expects a sorted list of pairs, where every second place starts a new pair. For 5 5 6 6 7 7
    // and index 0 it compares places 0, 2 and 4: 5, 6, 7.
    return RankAt(cards, i + 2) == RankAt(cards, i) + 1 && RankAt(cards, i + 4) == RankAt(cards, i + 2) + 1;
}

bool SheddingPlayHint::CheckExist4DoiThong(size_t i, const Cards& cards) {
    return CheckExist3DoiThong(i, cards) && RankAt(cards, i + 6) == RankAt(cards, i + 4) + 1;
}

SheddingPlayHint::SpecialType SheddingPlayHint::GetRankCards(Cards myCards, Cards& resultCards) const {
    resultCards.clear();
    // The four-of-a-kind search eats its list from the front, so it gets a copy and the pair
    // search below still has the whole hand.
    Cards copy = myCards, four;
    if (CheckExistTuQuy(copy, four)) {
        // A four of a kind counts as one pair here, its RO and CO cards. Its rank then leaves the
        // hand, or the loop below would add two more pairs of that rank and break the steps
        // between neighbours.
        for (const Card& c : four)
            if (c.CardSuite == Suite::RO || c.CardSuite == Suite::CO) resultCards.push_back(c);
        const int32_t rank = four[0].CardNumber;
        std::erase_if(myCards, [&](const Card& c) { return c.CardNumber == rank; });
    }
    while (myCards.size() > 1) {
        for (size_t j = 1; j < myCards.size(); ++j)
            if (myCards[j].CardNumber == myCards[0].CardNumber) {
                resultCards.push_back(myCards[0]);
                resultCards.push_back(myCards[j]);
                // The partner is erased before the front card, since erasing the front first would
                // shift index j. With 8 8 8 the first two make a pair and the third, left without
                // a partner, is dropped.
                myCards.erase(myCards.begin() + static_cast<std::ptrdiff_t>(j));
                break;
            }
        myCards.erase(myCards.begin());
    }
    // The pair of a four of a kind was added ahead of lower pairs, and the run tests need rank
    // order.
    Sort(resultCards);
    auto& r = resultCards;
    switch (r.size()) {
        case 6:
            if (CheckExist3DoiThong(0, r)) return SpecialType::BaDoiThong;
            break;
        case 8:
            // The longer run is tried first, then the lower of the two possible shorter ones; Cut
            // removes the pair outside the run, so exactly the run's cards are returned.
            if (CheckExist4DoiThong(0, r)) return SpecialType::BonDoiThong;
            if (CheckExist3DoiThong(0, r)) return Cut(r, 6, 2), SpecialType::BaDoiThong;
            if (CheckExist3DoiThong(2, r)) return Cut(r, 0, 2), SpecialType::BaDoiThong;
            break;
        case 10:
            if (!rules_.tenCardRows) break;
            if (CheckExist4DoiThong(0, r)) return Cut(r, 8, 2), SpecialType::BonDoiThong;
            if (CheckExist4DoiThong(2, r)) return Cut(r, 0, 2), SpecialType::BonDoiThong;
            if (CheckExist3DoiThong(0, r)) return Cut(r, 6, 4), SpecialType::BaDoiThong;
            // The second cut counts in the list already shortened by the first. 3 3 5 5 6 6 7 7 9
            // 9 loses the 3s, then places 6 and 7, the 9s, which leaves 5 5 6 6 7 7.
            if (CheckExist3DoiThong(2, r)) return Cut(r, 0, 2), Cut(r, 6, 2), SpecialType::BaDoiThong;
            if (CheckExist3DoiThong(4, r)) return Cut(r, 0, 4), SpecialType::BaDoiThong;
            break;
        default: break;
    }
    // The loose pairs are cleared, so a result of None never comes with cards.
    resultCards.clear();
    return SpecialType::None;
}

bool SheddingPlayHint::CheckExistRankHigher(SpecialType type, const Cards& fightCards, const Cards& hand,
                                            Cards& resultCards) const {
    // Ranks and suits from the card numbers, as the hand shows them.
    Cards myCards;
    for (const Card& c : hand) myCards.push_back(Card::FromOrdinal(c.OrdinalValue));
    Sort(myCards);
    resultCards.clear();
    switch (type) {
        case SpecialType::Hai:
            if (!rules_.higherTwo || fightCards.empty()) return false;
            for (const Card& c : myCards)
                if (c.CardNumber == kTwo && static_cast<int32_t>(c.CardSuite) > static_cast<int32_t>(fightCards[0].CardSuite)) {
                    resultCards = {c};
                    return true;
                }
            return false;
        case SpecialType::BaDoiThong:
            // The kind must match exactly: a hand whose pairs form a run of four does not count as
            // holding three, and is found by the BonDoiThong search instead.
            return myCards.size() >= 6 && GetRankCards(myCards, resultCards) == SpecialType::BaDoiThong;
        case SpecialType::TuQuy: return CheckExistTuQuy(myCards, resultCards);
        case SpecialType::BonDoiThong:
            return myCards.size() >= 8 && GetRankCards(myCards, resultCards) == SpecialType::BonDoiThong;
        default: return false;
    }
}

std::optional<SheddingPlayHint::Cards> SheddingPlayHint::Hint(Cards fightCards, const Cards& hand) const {
    // The play is sorted in the function's own copy, because the comparisons below go by place and
    // need the highest card last.
    Sort(fightCards);
    const SpecialType kind = ConvertSpecialType(fightCards);
    Cards result;
    auto found = [&](SpecialType search) { return CheckExistRankHigher(search, fightCards, hand, result); };
    // The highest card of a run found and of the play, by place.
    auto beatsAt = [&](size_t place) {
        // Both sizes are tested before reading. An equal card does not beat the play.
        return result.size() > place && fightCards.size() > place && Compare(result[place], fightCards[place]) > 0;
    };
    bool ok = false;
    switch (kind) {
        case SpecialType::Hai:
            // Without the higher-two search the first search fails at once.
            ok = found(SpecialType::Hai) || found(SpecialType::BaDoiThong) || found(SpecialType::TuQuy) ||
                 found(SpecialType::BonDoiThong);
            break;
        case SpecialType::BaDoiThong:
            // The last card of six decides. Against 5 5 6 6 7 7 an own 4 4 5 5 6 6 is found but is
            // too low, so the search goes on to a four of a kind and then to four pairs.
            ok = (found(SpecialType::BaDoiThong) && beatsAt(5)) || found(SpecialType::TuQuy) || found(SpecialType::BonDoiThong);
            break;
        case SpecialType::TuQuy:
            // The first card of the result is read only after a successful search, when four cards
            // are there.
            ok = (found(SpecialType::TuQuy) && result[0].CardNumber > fightCards[0].CardNumber) ||
                 found(SpecialType::BonDoiThong);
            break;
        case SpecialType::BonDoiThong: ok = found(SpecialType::BonDoiThong) && beatsAt(7); break;
        default: break;
    }
    // A failed attempt can leave cards in the result, so it is handed out only on success.
    if (!ok) return std::nullopt;
    return result;
}
