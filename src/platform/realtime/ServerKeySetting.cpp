/*
 * Fills in a missing server key from the setting's text; a key already present wins, and the text
 * is then not even parsed.
 */
#include "platform/realtime/ServerKeySetting.h"

#include <string>

#include "platform/engine/core/Log.h"

namespace Platform::Realtime {

PeerSettings WithServerKey(PeerSettings settings, std::string_view keyText, std::string_view owner) {
    if (settings.serverKey) return settings;
    if (!keyText.empty()) settings.serverKey = PublicKey::Parse(keyText);
    if (!settings.serverKey) Platform::Log::Warning(std::string(owner) + ": the deployment gives no usable server key");
    return settings;
}

}  // namespace Platform::Realtime
