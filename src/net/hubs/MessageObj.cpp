/*
 * Rebuilds a push's arguments as JSON so the shared code lookup can fill them in.
 */
#include "net/hubs/MessageObj.h"

#include "core/Utils.h"
#include "platform/signalr/JsonConvert.h"

std::string MessageObj::MappedText(bool withContent) const {
    Platform::SignalR::Json args = nullptr;
    // Absent Prms stay JSON null; an empty list becomes [].
    if (Prms) {
        args = Platform::SignalR::Json::array();
        for (const auto& p : *Prms) args.push_back(Platform::SignalR::ToJson(p));
    }
    return Utils::MappingMessage(Code, args, withContent ? Content.value_or("") : std::string());
}
