#pragma once
// VChatAPIConfig: the addresses of the voice-chat REST service, each the service's root followed
// directly by the endpoint's name. The table is filled on its first use from the loaded
// configuration's ChatVoiceApiUrl, so the root in force at the first request holds for the run.

#include <string>

struct VChatAPIConfig {
    static inline std::string URL;
    static inline std::string AddFriend, GetListAccountRequests, GetListAccountBlock, ConfirmAccountRequests,
        BlockAccount, UnBlockAccount, CheckToCreateChannel, GetUserSupport, UpdateStatusSupport,
        SaveCommunicationHistory, GetListCommunications, GetDetailCommunications, GetListGroups,
        CreatedCommunications, AddUserCommunications, RemoveUserCommunications;

    // Fills the table from the loaded configuration unless it is filled already.
    static void EnsureLoaded();
    // Recomputes the endpoint addresses from `rootUrl`; URL stays as it is.
    static void SetDomain(const std::string& rootUrl);
    // Empties the table (tests).
    static void Reset();

private:
    static inline bool loaded_ = false;
};
