/*
 * Fills in the built-in voice settings, taking the host from the deployment in force when called.
 */
#include "net/config/ChatVoiceConfig.h"

#include "net/config/Deployment.h"

ChatVoiceConfig ChatVoiceConfig::GetDefault() {
    ChatVoiceConfig c;
    c.IsEnable = true;
    c.HostName = Deployment::Current().VoiceHost;
    c.Port = 3001;
    c.IsShowGroupChat = true;
    c.IsVoiceInGroup = false;
    c.MinLevelChatPermission = 0;
    c.MinGoldChatPermission = 0;
    return c;
}
