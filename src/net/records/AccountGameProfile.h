#pragma once
// AccountGameProfile: a player's profile in one game, one row of a leaderboard answer. The
// rankings show Nickname, TotalMoneyWins, Avatar (an avatar index as decimal text; absent or null
// stays empty, read as avatar 0) and VerifyTypeID; the rest is carried as sent.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct AccountGameProfile {
    int32_t GameID = 0;
    int64_t AccountID = 0;
    int32_t Experiences = 0;
    uint8_t Level = 0;
    bool Gender = false;
    std::string AttributeData;
    std::string Achivements;
    int32_t NumberLoginTimes = 0;
    int32_t Rank = 0;
    int32_t RankInWeek = 0;
    std::string IpAddress;
    std::optional<std::string> Avatar;
    std::string Nickname;
    int32_t VerifyTypeID = 0;
    int32_t TotalPlayInDay = 0;
    int32_t TotalWinInDay = 0;
    int32_t TotalLoseInDay = 0;
    int64_t TotalMoneyWinsInDay = 0;
    int32_t TotalPlayInWeek = 0;
    int32_t TotalWinInWeek = 0;
    int32_t TotalLoseInWeek = 0;
    int64_t TotalMoneyWinsInWeek = 0;
    int32_t TotalPlay = 0;
    int32_t TotalWin = 0;
    int32_t TotalLose = 0;
    int64_t TotalMoneyWins = 0;
    int32_t ContinuousWins = 0;
    int32_t BestContinuousWins = 0;
    int32_t ContinuousLoses = 0;
    int32_t BestContinuousLoses = 0;
    int32_t BestHistoryWinContinous = 0;
    bool IsVerify = false;
    int32_t VipMemberTypeID = 0;

    PORTAL_JSON_FIELDS(GameID, AccountID, Experiences, Level, Gender, AttributeData, Achivements, NumberLoginTimes,
                       Rank, RankInWeek, IpAddress, Avatar, Nickname, VerifyTypeID, TotalPlayInDay, TotalWinInDay,
                       TotalLoseInDay, TotalMoneyWinsInDay, TotalPlayInWeek, TotalWinInWeek, TotalLoseInWeek,
                       TotalMoneyWinsInWeek, TotalPlay, TotalWin, TotalLose, TotalMoneyWins, ContinuousWins,
                       BestContinuousWins, ContinuousLoses, BestContinuousLoses, BestHistoryWinContinous, IsVerify,
                       VipMemberTypeID)
};
