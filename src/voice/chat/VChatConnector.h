#pragma once
// VChatConnector: the client of the voice-chat REST service, one operation per endpoint. Each is
// a JSON POST (cookies on, no Authorization header: this client's own bearer token is never set)
// whose body carries PortalID and Token besides the operation's keys. An answer, whatever its
// HTTP status, is logged by endpoint and status (never its text, which may carry tokens) and
// read into the operation's record for the callback; an unreadable answer or a failing callback
// is logged and goes no further. A transport failure calls nothing, and a loading indicator
// switched on for the request stays on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/rest/BaseConnector.h"
#include "voice/chat/VChatRecords.h"

class VChatConnector : public BaseConnector {
public:
    template <class T>
    using Callback = std::function<void(const T&)>;

    // Who is asking, and the chat window's loading indicator; the manager sets them.
    std::function<int32_t()> PortalIdSource;
    std::function<std::string()> TokenSource;
    std::function<void()> OnShowLoading, OnHideLoading;

    void RequestAddFriend(const std::string& myNickName, const std::string& otherNickName, int32_t myId, int32_t otherId,
                          const std::string& message, Callback<VChatResponse> callback);
    void GetListAccountRequests(int32_t accountId, int32_t type, Callback<ListAccountResponse> callback);
    void ConfirmAccountRequests(int64_t logId, int32_t accountId, int32_t otherId, int32_t status,
                                Callback<VChatResponse> callback);
    void BlockAccount(int32_t blockAccountType, const std::string& myNickName, const std::string& blockUserNickname,
                      int32_t myAccountId, int32_t blockAccountId, const std::string& message,
                      Callback<VChatResponse> callback);
    void UnBlockAccount(int32_t blockAccountType, int32_t myAccountId, int32_t blockAccountId,
                        Callback<VChatResponse> callback);
    void GetListBlock(int32_t accountId, Callback<ListAccountResponse> callback);
    void CheckCommunication(const std::string& myNickName, const std::string& otherNickName, int32_t chatType);
    // AccountID is the player's own account id, passed by the caller.
    void GetUserSupport(int32_t ownAccountId, const std::string& nickname, int32_t accountType, int32_t accountAgencyId,
                        Callback<UserSupportData> callback);
    void UpdateStatusSupport(const std::string& nickname, int32_t communicationId, const std::string& channelName,
                             int32_t channelId, int32_t status);
    // Sends nothing for an empty log.
    void SaveCommunicationLog(const std::string& createdUser, int32_t communicationId,
                              const std::vector<CommunicationLog>& communicationsData);
    void GetCommunicationHistory(const std::string& createdUser, int32_t accountId, Callback<HistoryDataResponse> callback);
    void GetListGroups(const std::string& nickName, int32_t accountId, Callback<GroupDataResponse> callback);
    void CreateCommunication(const std::string& nickName, const std::string& title, const std::string& listAccount,
                             Callback<VChatResponse> callback);
    void AddUserToCommunication(int32_t communicationId, const std::string& nickName, const std::string& listAccount,
                                Callback<VChatGroupData> callback);
    void LeaveCommunication(int32_t communicationId, const std::string& nickName, const std::string& listAccount,
                            Callback<VChatGroupData> callback);

    std::string TypeName() const override { return "VChatConnector"; }

private:
    enum class Loading { None, ShowAndHide, ShowOnly };
    // Posts `body` (with PortalID and Token added first) to `url`; `onText` gets the answer's text.
    void Post(const std::string& url, Table body, Loading loading, std::function<void(const std::string&)> onText);
    template <class T>
    void PostFor(const std::string& url, Table body, Loading loading, Callback<T> callback);
};
