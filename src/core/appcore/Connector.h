#pragma once
// Connector: the portal's REST client, the one BaseConnector of the run, added by the app core to
// its own object on its first frame. The operations are built with their screens; until the
// account operations exist, GetAccountInfo only records what was asked (no request is sent, so no
// account is replaced and no callback runs, as with an answer that is not code 0).

#include <cstdint>
#include <functional>
#include <vector>

#include "net/BaseConnector.h"

class Connector final : public BaseConnector {
public:
    // The account fetch in `currencyId`; on a code-0 answer the app core's account is replaced,
    // UpdateAccountInfo runs and then `callback`.
    void GetAccountInfo(int32_t currencyId, std::function<void()> callback = {});

    // Currencies of the account fetches asked for, oldest first.
    const std::vector<int32_t>& AccountRequests() const { return accountRequests_; }

    std::string TypeName() const override { return "Connector"; }

private:
    std::vector<int32_t> accountRequests_;
};
