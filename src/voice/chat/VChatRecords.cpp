/*
 * Converts between a partner record and the single-string user name of the voice server, and gives
 * call outcomes their log text.
 */
#include "voice/chat/VChatRecords.h"

#include <cstdlib>

const char* VoiceStatusName(EVoiceStatus status) { return status == EVoiceStatus::Success ? "Success" : "NotSuccess"; }

std::string UserSupportData::GetNicknameInPortal() const { return std::to_string(PortalID) + "|" + Nickname.value_or(""); }

UserSupportData UserSupportData::FromVoiceName(const std::string& voiceName, int32_t portalIfNone) {
    UserSupportData data;
    const size_t bar = voiceName.find('|');
    // Only the first bar splits: "7|a|b" gives portal 7 and nickname "a|b". A prefix without
    // leading digits gives portal 0, not portalIfNone.
    data.Nickname = bar == std::string::npos ? voiceName : voiceName.substr(bar + 1);
    data.DisplayName = data.Nickname;
    data.PortalID = bar == std::string::npos ? portalIfNone : std::atoi(voiceName.substr(0, bar).c_str());
    return data;
}
