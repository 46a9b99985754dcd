/*
 * Sends the voice-chat requests to the REST service as JSON tables. Each public method only
 * chooses an endpoint, names its fields and picks a loading mode. Post adds the shared identity
 * fields, drives the loading indicator and logs the outcome, and PostFor sits on top of it to turn
 * the answer into a typed record for the callback. Methods without a callback call Post directly
 * and ignore the answer's content.
 */
#include "voice/chat/VChatConnector.h"

#include <string>

#include "platform/engine/core/Log.h"
#include "voice/chat/VChatAPIConfig.h"

using Platform::Log;

namespace {
// The address of an endpoint, once the table is filled.
const std::string& At(const std::string& field) {
    // `field` refers to the static string itself, which SetDomain assigns in place, so the
    // reference returned shows the filled address even on the very first request.
    VChatAPIConfig::EnsureLoaded();
    return field;
}
}  // namespace

void VChatConnector::Post(const std::string& url, Table body, Loading loading, std::function<void(const std::string&)> onText) {
    // ShowAndHide takes the indicator down again when the answer arrives. ShowOnly leaves that to
    // whoever handles the answer, and None never touches it.
    if (loading != Loading::None && OnShowLoading) OnShowLoading();
    Table full = Table::object();
    // Both sources are optional; without them the request carries portal 0 and an empty token.
    full["PortalID"] = PortalIdSource ? PortalIdSource() : 0;
    full["Token"] = TokenSource ? TokenSource() : std::string();
    // Copied after the shared fields, so a body that has its own PortalID or Token overrides them.
    for (auto& [key, value] : body.items()) full[key] = value;
    const bool hide = loading == Loading::ShowAndHide;
    // The lambda outlives this call, hence the copies of url and onText. It also keeps `this` for
    // OnHideLoading, so the connector must still exist when the answer comes in.
    POST(url, std::move(full), true, [this, url, hide, onText = std::move(onText)](const Platform::Http::Response& r) {
        const std::string text = r.Text();
        // The endpoint and status only: answers may carry tokens.
        Log::Info(url + " : " + std::to_string(r.status));
        // Hidden before the text is handed on, so the indicator goes away even if the answer
        // proves unreadable.
        if (hide && OnHideLoading) OnHideLoading();
        // The text is passed on whatever the status; a failed request shows itself to PostFor only
        // through what its body contains.
        if (onText) onText(text);
    });
}

// Posts and reads the answer as a T. The callback runs only for an answer that could be read, so a
// caller must not count on it to learn of a failure; that goes to the log alone.
template <class T>
void VChatConnector::PostFor(const std::string& url, Table body, Loading loading, Callback<T> callback) {
    Post(url, std::move(body), loading, [url, callback = std::move(callback)](const std::string& text) {
        std::string error;
        auto answer = Platform::Json::Read<T>(text, &error);
        if (!answer) {
            Log::Error("Voice chat answer of " + url + " unreadable: " + error);
            return;
        }
        // Tested after the parsing, so an unreadable answer is logged even when nobody waits for
        // it.
        if (!callback) return;
        // Keeps a standard exception thrown by the callback from travelling up into the HTTP code
        // that delivers the answer.
        try {
            callback(*answer);
        } catch (const std::exception& e) {
            Log::Error(std::string("Voice chat callback failed: ") + e.what());
        }
    });
}

void VChatConnector::RequestAddFriend(const std::string& myNickName, const std::string& otherNickName, int32_t myId,
                                      int32_t otherId, const std::string& message, Callback<VChatResponse> callback) {
    // The caller's nickname is sent twice, as the creator and as the sender. The two ids are plain
    // integers next to each other, own id first, so swapping them would compile and reverse the
    // request.
    PostFor(At(VChatAPIConfig::AddFriend),
            Table{{"CreatedUser", myNickName}, {"AccountIDSend", myId}, {"AccountIDReceive", otherId},
                  {"NicknameSend", myNickName}, {"NicknameReceive", otherNickName}, {"Messages", message}},
            Loading::None, std::move(callback));
}

void VChatConnector::GetListAccountRequests(int32_t accountId, int32_t type, Callback<ListAccountResponse> callback) {
    PostFor(At(VChatAPIConfig::GetListAccountRequests), Table{{"AccountID", accountId}, {"Type", type}},
            Loading::ShowAndHide, std::move(callback));
}

void VChatConnector::ConfirmAccountRequests(int64_t logId, int32_t accountId, int32_t otherId, int32_t status,
                                            Callback<VChatResponse> callback) {
    // logId names the request being answered and is 64 bits wide, unlike the account ids; otherId
    // travels as RefAccountID.
    PostFor(At(VChatAPIConfig::ConfirmAccountRequests),
            Table{{"LogID", logId}, {"AccountID", accountId}, {"RefAccountID", otherId}, {"Status", status}},
            Loading::ShowAndHide, std::move(callback));
}

void VChatConnector::BlockAccount(int32_t blockAccountType, const std::string& myNickName,
                                  const std::string& blockUserNickname, int32_t myAccountId, int32_t blockAccountId,
                                  const std::string& message, Callback<VChatResponse> callback) {
    // AccountID is the one who blocks and AccountIDBlock the one being blocked; the nicknames
    // follow the same pattern.
    PostFor(At(VChatAPIConfig::BlockAccount),
            Table{{"AccountType", blockAccountType}, {"AccountID", myAccountId}, {"AccountIDBlock", blockAccountId},
                  {"Nickname", myNickName}, {"NicknameBlock", blockUserNickname}, {"Messages", message}},
            Loading::None, std::move(callback));
}

void VChatConnector::UnBlockAccount(int32_t blockAccountType, int32_t myAccountId, int32_t blockAccountId,
                                    Callback<VChatResponse> callback) {
    PostFor(At(VChatAPIConfig::UnBlockAccount),
            Table{{"AccountType", blockAccountType}, {"AccountID", myAccountId}, {"AccountIDBlock", blockAccountId}},
            Loading::None, std::move(callback));
}

void VChatConnector::GetListBlock(int32_t accountId, Callback<ListAccountResponse> callback) {
    PostFor(At(VChatAPIConfig::GetListAccountBlock), Table{{"AccountID", accountId}}, Loading::ShowAndHide,
            std::move(callback));
}

void VChatConnector::CheckCommunication(const std::string& myNickName, const std::string& otherNickName, int32_t chatType) {
    // The empty last argument means no text handler: the answer leaves only its endpoint and
    // status in the log.
    Post(At(VChatAPIConfig::CheckToCreateChannel),
         Table{{"Type", chatType}, {"CreatedUser", myNickName}, {"ListAccount", otherNickName}}, Loading::None, {});
}

void VChatConnector::GetUserSupport(int32_t ownAccountId, const std::string& nickname, int32_t accountType,
                                    int32_t accountAgencyId, Callback<UserSupportData> callback) {
    // The parameters take the account type before the agency id, the reverse of the table below.
    // Both are int32_t, so the compiler would not notice a mix-up at the call.
    PostFor(At(VChatAPIConfig::GetUserSupport),
            Table{{"AccountID", ownAccountId}, {"Nickname", nickname}, {"AccountAgencyID", accountAgencyId},
                  {"AccountType", accountType}},
            Loading::ShowOnly, std::move(callback));
}

void VChatConnector::UpdateStatusSupport(const std::string& nickname, int32_t communicationId,
                                         const std::string& channelName, int32_t channelId, int32_t status) {
    // ChanelName and ChanelID are spelled this way in the request itself, so correcting them would
    // change what the service receives.
    Post(At(VChatAPIConfig::UpdateStatusSupport),
         Table{{"Nickname", nickname}, {"CommunicationID", communicationId}, {"ChanelName", channelName},
               {"ChanelID", channelId}, {"Status", status}},
         Loading::None, {});
}

void VChatConnector::SaveCommunicationLog(const std::string& createdUser, int32_t communicationId,
                                          const std::vector<CommunicationLog>& communicationsData) {
    // With no entries nothing is sent, and the address table is not loaded either.
    if (communicationsData.empty()) return;
    Post(At(VChatAPIConfig::SaveCommunicationHistory),
         Table{{"CreatedUser", createdUser}, {"CommunicationID", communicationId},
               {"DataCommunications", Platform::Json::Write(communicationsData)}},
         Loading::None, {});
}

void VChatConnector::GetCommunicationHistory(const std::string& createdUser, int32_t accountId,
                                             Callback<HistoryDataResponse> callback) {
    // The loading indicator stays up after the answer, so the callback's side has to hide it;
    // GetListGroups works the same way.
    PostFor(At(VChatAPIConfig::GetListCommunications), Table{{"CreatedUser", createdUser}, {"AccountID", accountId}},
            Loading::ShowOnly, std::move(callback));
}

void VChatConnector::GetListGroups(const std::string& nickName, int32_t accountId, Callback<GroupDataResponse> callback) {
    PostFor(At(VChatAPIConfig::GetListGroups), Table{{"CreatedUser", nickName}, {"AccountID", accountId}},
            Loading::ShowOnly, std::move(callback));
}

void VChatConnector::CreateCommunication(const std::string& nickName, const std::string& title,
                                         const std::string& listAccount, Callback<VChatResponse> callback) {
    // Unlike the two membership changes below, this answers with a general VChatResponse and not
    // with the group's data.
    PostFor(At(VChatAPIConfig::CreatedCommunications),
            Table{{"CreatedUser", nickName}, {"Title", title}, {"ListAccount", listAccount}}, Loading::None,
            std::move(callback));
}

void VChatConnector::AddUserToCommunication(int32_t communicationId, const std::string& nickName,
                                            const std::string& listAccount, Callback<VChatGroupData> callback) {
    PostFor(At(VChatAPIConfig::AddUserCommunications),
            Table{{"CommunicationID", communicationId}, {"CreatedUser", nickName}, {"ListAccount", listAccount}},
            Loading::None, std::move(callback));
}

void VChatConnector::LeaveCommunication(int32_t communicationId, const std::string& nickName,
                                        const std::string& listAccount, Callback<VChatGroupData> callback) {
    // Sends the same three fields as AddUserToCommunication, so the endpoint alone decides whether
    // the listed accounts are added or removed.
    PostFor(At(VChatAPIConfig::RemoveUserCommunications),
            Table{{"CommunicationID", communicationId}, {"CreatedUser", nickName}, {"ListAccount", listAccount}},
            Loading::None, std::move(callback));
}
