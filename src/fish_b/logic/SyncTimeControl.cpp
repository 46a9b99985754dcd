/*
 * Sends the client's clock as text, and when the answer echoes it, derives an offset from which
 * later server times are computed.
 */
#include "fish_b/logic/SyncTimeControl.h"

#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

double SyncTimeControl::ClientSeconds() const { return Platform::NanosToSeconds(GetEngine().RealNanos()); }

void SyncTimeControl::SendPing() {
    Platform::Realtime::ParameterTable table{{1, WireText::FormatFloat(ClientSeconds())}};
    SendRequest::MST_Client_Ping(table);
}

void SyncTimeControl::HandlePing(const Platform::Realtime::OperationResponse& response) {
    const std::string* sent = response.parameters.Get<std::string>(1);
    const std::string* server = response.parameters.Get<std::string>(2);
    // The arrival time passes through the same text format as the sent one, so both carry the same
    // rounding.
    if (!sent || !server || !SetReceivePingTime(*sent, WireText::FormatFloat(ClientSeconds()), *server))
        Platform::Log::Warning("fish b: a ping answer that does not read");
}

bool SyncTimeControl::SetReceivePingTime(std::string_view sent, std::string_view arrival, std::string_view server) {
    auto s = WireText::ParseFloat(sent);
    auto a = WireText::ParseFloat(arrival);
    auto ms = WireText::ParseDate(server);
    // All three are parsed before anything is stored, so a bad answer keeps the old estimate.
    if (!s || !a || !ms) return false;
    // Sent at 10.0, back at 10.4, server 5000 ms: 5 + 0.2 = 5.2 seconds.
    receivePingTime = *ms * 0.001 + (*a - *s) / 2;
    realtimeStartUpWhenPing = ClientSeconds();
    return true;
}

double SyncTimeControl::GetCurrentTimeServer() const {
    // Continuing that example, client time 12.4 gives 12.4 - 10.4 + 5.2 = 7.2.
    return ClientSeconds() - realtimeStartUpWhenPing + receivePingTime;
}

std::string SyncTimeControl::Describe() const {
    // Zero marks the unset state, which ResetPingOffline restores.
    if (receivePingTime == 0) return "server clock not set";
    return "server clock " + WireText::FormatDate(GetCurrentTimeServer() * 1000);
}

}  // namespace Vantora
