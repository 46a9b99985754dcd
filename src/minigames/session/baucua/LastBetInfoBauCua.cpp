/*
 * Keeps the stakes a rebet can repeat, in six lists chosen by money kind and room. A server echo
 * is filtered entry by entry, and the first usable entry for a list empties it before the new
 * stakes go in. Doubling and summing work on lists passed in and leave the stored ones untouched.
 */
#include "minigames/session/baucua/LastBetInfoBauCua.h"

#include <algorithm>

#include "core/Utils.h"
#include "minigames/session/baucua/BauCuaManager.h"
#include "minigames/session/baucua/BauCuaStakes.h"
#include "platform/engine/core/Log.h"

// The pointer leads straight to the member list, so changes through it are stored, and it must not
// outlive this component. Kind Coin with room 2 gives lastBetXuRoom2.
std::vector<BetInfoBauCua>* LastBetInfoBauCua::List(int32_t betType, int32_t room) {
    if (room < 1 || room > 3) return nullptr;
    std::vector<BetInfoBauCua>* gold[] = {&lastBetGoldRoom1, &lastBetGoldRoom2, &lastBetGoldRoom3};
    std::vector<BetInfoBauCua>* coin[] = {&lastBetXuRoom1, &lastBetXuRoom2, &lastBetXuRoom3};
    return betType == BauCuaStakes::Gold ? gold[room - 1] : coin[room - 1];
}

void LastBetInfoBauCua::GetLastBetInfo(const std::vector<BetOfAccountBauCua>& list) {
    // One stake of 0 or less rejects the whole echo, and it does so before any list is emptied, so
    // the earlier stakes survive.
    if (std::any_of(list.begin(), list.end(), [](const BetOfAccountBauCua& e) { return e.BetValue <= 0; })) return;
    BauCuaManager* window = BauCuaManager::Instance.Get();
    // Without a window the stakes are filed under room 1.
    const int32_t room = window ? window->room() : 1;
    std::vector<std::vector<BetInfoBauCua>*> emptied;
    for (const BetOfAccountBauCua& entry : list) {
        if (entry.isNewBet) continue;
        // List() treats every kind other than gold as coin, so an unknown kind has to be stopped
        // here or it would overwrite the coin stakes.
        if (entry.BetType != BauCuaStakes::Gold && entry.BetType != BauCuaStakes::Coin) continue;
        if (entry.LocationID < 1 || entry.LocationID > 6) {
            Platform::Log::Warning("Bau Cua last bets: gate " + std::to_string(entry.LocationID) + " outside 1..6, skipped");
            continue;
        }
        std::vector<BetInfoBauCua>* stored = List(entry.BetType, room);
        if (!stored) continue;
        // The first entry that belongs to a list replaces what it held.
        if (std::find(emptied.begin(), emptied.end(), stored) == emptied.end()) {
            // Reached only by an entry that passed all the checks, so an echo whose entries are
            // all skipped leaves the old stakes in place.
            stored->clear();
            emptied.push_back(stored);
        }
        auto same = std::find_if(stored->begin(), stored->end(),
                                 [&](const BetInfoBauCua& b) { return b.LocationID == entry.LocationID; });
        // A gate appears once per list, with its latest value: gate 2 at 5000, gate 4 at 1000,
        // then gate 2 at 7000 leaves 2=7000 and 4=1000.
        if (same != stored->end()) same->TotalBetValue = entry.BetValue;
        else stored->push_back({entry.LocationID, entry.BetValue});
    }
}

// Returns a new list in the same gate order: 2=5000 and 4=1000 become 2=10000 and 4=2000. An empty
// list stays empty.
std::vector<BetInfoBauCua> LastBetInfoBauCua::DoubleBetInfo(const std::vector<BetInfoBauCua>& list) {
    std::vector<BetInfoBauCua> doubled;
    for (const BetInfoBauCua& b : list) doubled.push_back({b.LocationID, b.TotalBetValue * 2});
    return doubled;
}

int64_t LastBetInfoBauCua::TotalBet(const std::vector<BetInfoBauCua>& list) {
    int64_t total = 0;
    for (const BetInfoBauCua& b : list) total += b.TotalBetValue;
    return total;
}

void LastBetInfoBauCua::Clear() {
    for (auto* l : {&lastBetGoldRoom1, &lastBetGoldRoom2, &lastBetGoldRoom3, &lastBetXuRoom1, &lastBetXuRoom2, &lastBetXuRoom3})
        l->clear();
}

std::string LastBetInfoBauCua::Describe() const {
    auto text = [](const char* name, const std::vector<BetInfoBauCua>& l) {
        if (l.empty()) return std::string();
        std::string s = std::string(" ") + name + ":";
        for (const BetInfoBauCua& b : l) s += " " + std::to_string(b.LocationID) + "=" + Utils::NumberGroup(b.TotalBetValue);
        return s;
    };
    std::string d = "last bets" + text("gold1", lastBetGoldRoom1) + text("gold2", lastBetGoldRoom2) +
                    text("gold3", lastBetGoldRoom3) + text("coin1", lastBetXuRoom1) + text("coin2", lastBetXuRoom2) +
                    text("coin3", lastBetXuRoom3);
    // Empty lists add no text, so the bare prefix means that all six are empty.
    return d == "last bets" ? "no last bets" : d;
}
