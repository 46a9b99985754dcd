#pragma once
// GetVipModel: the VIP information answer: the player's profile with its VIP figures, the next
// level's figure, the current level and every level. "Account" is the extended profile record of
// the account screens, kept unread.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"
#include "platform/json/Raw.h"

struct ProfileModel {
    int64_t AccountID = 0;
    std::string NickName;
    int32_t AvatarID = 0;
    bool Gender = false;
    int64_t Exp = 0;
    int64_t VipPoint = 0;
    int32_t Level = 0;
    std::string Description;
    bool IsVerify = false;
    Platform::Json::DateTime JoinDate;
    Platform::Json::DateTime LastUpdate;
    std::string FacebookInfo;
    std::string GoogleInfo;
    std::string YahooInfo;
    int64_t PointBalance = 0;
    int32_t VipMemberTypeID = 0;
    int32_t VerifyTypeID = 0;
    int64_t RenameBalance = 0;
    int64_t TotalPoint = 0;
    int64_t TotalVipPoint = 0;

    PORTAL_JSON_FIELDS(AccountID, NickName, AvatarID, Gender, Exp, VipPoint, Level, Description, IsVerify, JoinDate,
                       LastUpdate, FacebookInfo, GoogleInfo, YahooInfo, PointBalance, VipMemberTypeID, VerifyTypeID,
                       RenameBalance, TotalPoint, TotalVipPoint)
};

// One VIP level; the level with id L stands at position L - 1 of the list.
struct VipPoint {
    int32_t VipMemberTypeID = 0;
    std::string VipMemberTypeName;
    std::string Description;
    std::string ShowName;
    int64_t VipPointBegin = 0;
    int64_t VipPointEnd = 0;
    bool Passed = false;
    float RateMox = 0;

    PORTAL_JSON_FIELDS(VipMemberTypeID, VipMemberTypeName, Description, ShowName, VipPointBegin, VipPointEnd, Passed,
                       RateMox)
};

struct GetVipModel {
    Platform::Json::Raw Account;
    ProfileModel Profile;
    int64_t NextPoint = 0;
    VipPoint Current;
    std::string IPClient;
    std::vector<VipPoint> VipPoints;

    PORTAL_JSON_FIELDS(Account, Profile, NextPoint, Current, IPClient, VipPoints)
};
