#pragma once
// A stand-in for the account service over real HTTP, for the mini-game windows that ask the
// header for the account again (a spin or a bet whose money could not be settled).

#include <string>

#include "core/MessageContext.h"
#include "core/appcore/GameManager.h"
#include "net/config/LoadedConfig.h"
#include "sandbox/http/HttpSandbox.h"

namespace MiniGameTest {

class AccountService {
public:
    static constexpr const char* Path = "/api/Account/GetAccountInfo";

    // Started and named in the loaded configuration as the account endpoint.
    AccountService() {
        started_ = server_.Start();
        if (started_) LoadedConfig::Domain()->GetAccountInfoUrl = server_.BaseUrl() + Path;
    }
    ~AccountService() { server_.Stop(); }
    bool Started() const { return started_; }
    // How many times the account was asked so far.
    int Asked() const {
        int n = 0;
        for (const auto& r : server_.Requests()) n += r.path == Path;
        return n;
    }

    // The header's gold as the answer to a balance asked now (after whatever was told before), as
    // the connector hands it over.
    static void AnswerGold(GameManager& gm, int64_t gold) {
        RequestGate::Answering now(RequestGate::Issue());
        std::optional<AccountModel> account = gm.AccountInfo;
        account->GoldBalance = gold;
        gm.SetAccountInfo(std::move(account));
    }

private:
    Sandbox::HttpSandbox server_;
    bool started_ = false;
};

}  // namespace MiniGameTest
