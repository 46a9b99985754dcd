#pragma once
// The records of the lobby's lists: top jackpots (a ";"/"," text), top wins, play history and
// cash-in/cash-out history (JSON arrays). Each list reader gives the rows to show; a body that
// does not read gives no rows and a log line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"
#include "platform/json/Raw.h"

namespace Vantora {

struct TopJackpotData {
    int32_t rank = 0;  // the row's place in the answer, from 0
    std::string name;
    int64_t money = 0;
    std::string time;  // as the server wrote it
    int32_t type = 0;  // the jackpot's kind, passed on as it came

    // Double quotes removed, rows split at ";" and fields at ","; fields 3 to 6 are name, money,
    // time and type. The first row with fewer than seven fields (or a number that does not read)
    // ends the list; the rows before it are kept.
    static std::vector<TopJackpotData> ParseList(std::string_view text);
};

struct TopWinData {
    int32_t rank = 0;
    int64_t AccountID = 0;  // not read from the answer
    std::string NickName;
    int64_t PrizeValue = 0;

    // The answer's order, ranks renumbered from 1; the name is `NickName`, else `Username`.
    static std::vector<TopWinData> ParseList(std::string_view json);
};

struct HistoryPlayModel {
    std::string Id, User_id, Room_id, Game_type, Amount;
    Platform::Json::Raw Time;  // any value; kept unread
    std::string Description, Action_time;
    PORTAL_JSON_FIELDS(Id, User_id, Room_id, Game_type, Amount, Time, Description, Action_time)

    // The row as shown: time, "#" + room, amount grouped by ".", description.
    std::vector<std::string> Cells() const;
    static std::vector<HistoryPlayModel> ParseList(std::string_view json);
};

struct HistoryTransaction {
    int64_t TransID = 0;
    Platform::Json::DateTime CreatedTime;
    std::string ServiceName;
    int64_t Amount = 0;
    std::string Description;
    int64_t Balance = 0;
    PORTAL_JSON_FIELDS(TransID, CreatedTime, ServiceName, Amount, Description, Balance)

    // The row as shown: "dd/MM/yyyy HH:mm:ss", amount, balance, description.
    std::vector<std::string> Cells() const;
    static std::vector<HistoryTransaction> ParseList(std::string_view json);
};

}  // namespace Vantora
