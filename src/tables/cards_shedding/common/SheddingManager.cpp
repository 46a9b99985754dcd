/*
 * Turns server positions into seat indexes, looks up texts and runs the delayed close for the
 * controllers; nothing here keeps state between calls.
 */
#include "tables/cards_shedding/common/SheddingManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"

int SheddingTable::SeatIndex(int pos, int myPos, bool solo) {
    if (solo) return 2;
    // Positions come from the server: the sum is taken wide, and one past the int range is no seat.
    const int64_t d = int64_t{pos} - myPos;
    // With the own seat at 2, position 3 gives 1, position 0 gives -2 + 4 = 2 and position 1 gives
    // 3, so the other seats count upward from the own one.
    const int64_t seat = pos > myPos ? d : pos < myPos ? d + 4 : pos;
    return seat < INT_MIN || seat > INT_MAX ? -1 : static_cast<int>(seat);
}

std::string SheddingTable::Text(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

bool SheddingTable::Contains(const std::vector<int32_t>& actions, int32_t action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

std::optional<std::string> SheddingTable::ConvertGameRule(Shedding::GameRule gameRule) {
    switch (gameRule) {
        case Shedding::GameRule::DEM_LA: return Text("ca61");
        case Shedding::GameRule::NHAT_AN_TAT: return std::string();
        default: return std::nullopt;
    }
}

Platform::Routine SheddingTable::CloseForOtherDevice(float toastSeconds, float delay) {
    if (auto gm = GameManager::Instance()) gm->ShowMessage(Text("me10005"), toastSeconds);
    co_await Platform::WaitForSeconds(delay);
    // The manager is looked up again, since it may have gone during the wait.
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}
