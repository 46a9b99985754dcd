/*
 * Looks up the currency and the sign-in token afresh from the app core's GameManager at each call,
 * keeping no copy to go stale.
 */
#include "fish_a/core/protocol/PortalSession.h"

#include "core/appcore/GameManager.h"

namespace Vurev {

int32_t PortalSession::CurrencyId() {
    auto gm = GameManager::Instance();
    return gm ? gm->CurrencyId : 1;
}

std::string PortalSession::Token() {
    auto gm = GameManager::Instance();
    const ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    return connector && connector->AuthenToken ? *connector->AuthenToken : std::string();
}

}  // namespace Vurev
