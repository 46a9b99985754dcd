#pragma once
// RankLists: reads the bodies of the fish game's four rank answers into rows. The normal-room and
// battle lists are text records (";" between records, "," between fields, quotes dropped), the
// older jackpot list one flat "," list of six fields a record, the top winners a JSON array.
// A record short of fields or with a number that does not read is skipped and the rest kept.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fish_a/core/model/FishRecords.h"
#include "fish_a/core/model/JackPotModel.h"

namespace Vurev {

class RankLists {
public:
    // Whole-text numbers (spaces around allowed); false when the text is not one or out of range.
    static bool ReadNumber(std::string_view text, int64_t& out);
    static bool ReadNumber(std::string_view text, int32_t& out);

    // Normal-room jackpots: room id, nickname, value, time and reward type from fields 1, 3, 4, 5, 6.
    static std::vector<JackpotHistoryInfo> ReadNormal(std::string_view body);
    // Battle ranking: id, nickname, battles won, battles played, profit from fields 0 to 4.
    static std::vector<JackpotHistoryInfo> ReadBattle(std::string_view body);
    // The older list in drawing order: the jackpots (reward type 1) by prize, then the others, each
    // group by id, largest first; every other reward type becomes 2.
    static std::vector<JackpotHistoryInfo> ReadOld(std::string_view body);
    // Top winners renumbered from 1 in the array's order; none when the body is not an array.
    static std::vector<TopWinData> ReadTopWin(std::string_view body);

    // Which normal-room rows are top: among the first three, the first row of each room 1 to 3.
    static std::vector<bool> NormalTops(const std::vector<JackpotHistoryInfo>& rows);
};

}  // namespace Vurev
