#include "core/appcore/Connector.h"

void Connector::GetAccountInfo(int32_t currencyId, std::function<void()> /*callback*/) {
    accountRequests_.push_back(currencyId);
}
