#include "voice/chat/VChatRecords.h"

const char* VoiceStatusName(EVoiceStatus status) { return status == EVoiceStatus::Success ? "Success" : "NotSuccess"; }

std::string UserSupportData::GetNicknameInPortal() const { return std::to_string(PortalID) + "|" + Nickname.value_or(""); }
