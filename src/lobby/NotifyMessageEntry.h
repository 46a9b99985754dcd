#pragma once
// NotifyMessageEntry: the record form of one item of a big-win announcement: the game, the
// winner's name and the amount as sent.

#include <cstdint>
#include <string>

struct NotifyMessageEntry {
    int32_t GameID = 0;
    std::string UserName;
    std::string PrizeValue;
};
