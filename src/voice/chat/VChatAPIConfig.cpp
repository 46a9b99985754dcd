/*
 * Derives every endpoint address from one configured root and remembers that it has done so.
 * EnsureLoaded runs before each use and does its work once, SetDomain does the joining, and Reset
 * lets the configuration be read again.
 */
#include "voice/chat/VChatAPIConfig.h"

#include "core/appcore/GameManager.h"

void VChatAPIConfig::EnsureLoaded() {
    if (loaded_) return;
    const ::DomainConfig* domain = GameManager::DomainInfo();
    // loaded_ stays false here, so a later call tries again.
    if (!domain) return;  // no configuration yet: nothing is fixed
    loaded_ = true;
    URL = domain->ChatVoiceApiUrl.value_or("");
    SetDomain(URL);
}

// The parts are joined without a separator, so the root must bring its own trailing slash. Some
// endpoints are named differently from their fields: AddFriend ends in CreatedAccountRequests.
void VChatAPIConfig::SetDomain(const std::string& root) {
    AddFriend = root + "CreatedAccountRequests";
    GetListAccountRequests = root + "GetListAccountRequests";
    GetListAccountBlock = root + "GetListAccountBlocks";
    ConfirmAccountRequests = root + "ConfirmAccountRequests";
    BlockAccount = root + "BlockAccount";
    UnBlockAccount = root + "UnBlockAccount";
    CheckToCreateChannel = root + "CheckCommunications";
    GetUserSupport = root + "GetUserSupport";
    UpdateStatusSupport = root + "UpdateUserSupport";
    SaveCommunicationHistory = root + "InsertLogCommunications";
    GetListCommunications = root + "GetListCommunications";
    GetDetailCommunications = root + "GetDetailCommunications";
    GetListGroups = root + "GetListGroups";
    CreatedCommunications = root + "CreatedCommunications";
    AddUserCommunications = root + "AddUserCommunications";
    RemoveUserCommunications = root + "RemoveUserCommunications";
}

void VChatAPIConfig::Reset() {
    loaded_ = false;
    URL.clear();
    SetDomain("");
}
