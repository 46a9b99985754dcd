#pragma once
// The records the voice chat exchanges as JSON: the answers and rows of the voice-chat REST
// service, the log entries it stores, and the three payloads that travel inside voice-server
// messages (the authentication token, the call payload and the text-message payload). Keys are
// the member names; unset texts are written as null; reading matches a key exactly, else
// ignoring letter case, and leaves missing keys at their defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

// The kind of a chat partner.
enum class EAccountChatType : int32_t {
    None = -1,
    NormalUser = 0,
    Admin = 1,
    Support = 2,
    Agency = 3,
    UserFriend = 100,
    UserNotFriend = 101,
    SentAddFriend = 102,
    RecievedAddFriend = 103,
};

// The kind of a conversation or log entry.
enum class ECommunicationType : int32_t { Message = 1, Voice = 2 };

// The outcome of a call, written as the text of its log entry.
enum class EVoiceStatus : int32_t { NotSuccess = 1, Success = 2 };
const char* VoiceStatusName(EVoiceStatus status);

using OptText = std::optional<std::string>;

struct VChatResponse {
    int64_t Response = 0;  // negative: a failure code; a friend request's log id on success
    int32_t CommunicationID = 0;
    PORTAL_JSON_FIELDS(Response, CommunicationID)
};

struct VchatAccountModel {
    int32_t LogID = 0;
    int32_t PortalID = 0;
    int32_t AccountID = 0;
    OptText Nickname;
    OptText Messages;
    int32_t AccountType = 0;
    OptText AccountTypeName;
    OptText CreatedTime;
    int32_t Type = 0;  // 1 sent by the player, 2 received, 3 friends
    int32_t IsBlock = 0;
    PORTAL_JSON_FIELDS(LogID, PortalID, AccountID, Nickname, Messages, AccountType, AccountTypeName, CreatedTime, Type,
                       IsBlock)
};

struct ListAccountResponse {
    std::vector<VchatAccountModel> ListData;
    PORTAL_JSON_FIELDS(ListData)
};

struct VChatHistoryData {
    int32_t CommunicationID = 0;
    int32_t PortalID = 0;
    int32_t Type = 0;
    int32_t AccountType = 0;
    OptText Title, Nickname, RefNickname, Messages, CreatedTime, UpdateTime;
    PORTAL_JSON_FIELDS(CommunicationID, PortalID, Type, AccountType, Title, Nickname, RefNickname, Messages, CreatedTime,
                       UpdateTime)
};

struct HistoryDataResponse {
    std::vector<VChatHistoryData> ListData;
    PORTAL_JSON_FIELDS(ListData)
};

struct VChatHistoryDetail {
    int32_t LogID = 0;
    int32_t Type = 0;
    int32_t AccountType = 0;
    int32_t AccountID = 0;
    OptText Nickname, Messages, Path;
    int32_t Duration = 0;
    OptText BeginDate, EndDate, CreatedTime;
    PORTAL_JSON_FIELDS(LogID, Type, AccountType, AccountID, Nickname, Messages, Path, Duration, BeginDate, EndDate,
                       CreatedTime)
};

struct HistoryDetailData {
    std::vector<VChatHistoryDetail> ListData;
    PORTAL_JSON_FIELDS(ListData)
};

struct VChatGroupData {
    int32_t CommunicationID = 0;
    int32_t IsPublic = 0;
    int32_t PortalID = 0;
    OptText Title;
    int32_t TotalUsers = 0;
    OptText ListAccount;
    int32_t ChanelID = 0;  // 0 or less: the group cannot be joined
    OptText ChanelName, CreatedUser, Messages, CreatedTime, UpdateTime;
    int32_t Response = 0;
    PORTAL_JSON_FIELDS(CommunicationID, IsPublic, PortalID, Title, TotalUsers, ListAccount, ChanelID, ChanelName,
                       CreatedUser, Messages, CreatedTime, UpdateTime, Response)
};

struct GroupDataResponse {
    std::vector<VChatGroupData> ListData;
    PORTAL_JSON_FIELDS(ListData)
};

// A conversation partner.
struct UserSupportData {
    int32_t CommunicationID = 0;  // negative in an answer: a failure code
    int32_t AccountID = 0;
    OptText Nickname;
    OptText DisplayName;
    int32_t PortalID = 0;
    int32_t AccountIDToBlock = 0;
    OptText NicknameToBlock;
    int32_t AccountType = 0;
    int64_t LogID = 0;
    PORTAL_JSON_FIELDS(CommunicationID, AccountID, Nickname, DisplayName, PortalID, AccountIDToBlock, NicknameToBlock,
                       AccountType, LogID)

    // The partner's user name on the voice server: portal id, "|", nickname.
    std::string GetNicknameInPortal() const;
    // The partner a voice user name ("portal|nickname") stands for: its nickname as the nickname
    // and display name, and its portal id (`portalIfNone` for a name without "|").
    static UserSupportData FromVoiceName(const std::string& voiceName, int32_t portalIfNone = 0);
};

// One entry of a conversation's log.
struct CommunicationLog {
    int32_t Type = 0;  // ECommunicationType
    int32_t AccountType = 0;
    int32_t AccountID = 0;
    OptText Nickname, Messages, Path, BeginDate, EndDate;
    PORTAL_JSON_FIELDS(Type, AccountType, AccountID, Nickname, Messages, Path, BeginDate, EndDate)
};

// The voice authentication token.
struct DataToken {
    OptText token;
    int32_t portalID = 0;
    PORTAL_JSON_FIELDS(token, portalID)
};

// The payload of a call message.
struct DataCall {
    int32_t portal_id = 0;
    int32_t account_type = 0;
    int32_t communicationID = 0;
    OptText agencyRootName, fromNickname, displayname;
    // The call a message belongs to: chosen by the caller, echoed in every answer. A peer that
    // sends none is answered as before, by state and sender alone.
    std::optional<uint32_t> callID;
    PORTAL_JSON_FIELDS(portal_id, account_type, communicationID, agencyRootName, fromNickname, displayname, callID)
};

// The payload of a text message.
struct VChatMessageModel {
    int32_t AccountType = 0;  // negative: only the group chat shows it
    int32_t PortalID = 0;
    OptText Message;
    OptText CommunicationID;  // decimal
    OptText DisplayName;
    OptText AccountID;  // decimal
    OptText Nickname;
    OptText AgencyRootname;
    PORTAL_JSON_FIELDS(AccountType, PortalID, Message, CommunicationID, DisplayName, AccountID, Nickname, AgencyRootname)
};
