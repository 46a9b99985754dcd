#pragma once
// The connector and its operation families against a sandbox server that every endpoint of a
// built-in address table points at, with a recording stand-in of the app core (currency, current
// game, toast, loading overlay, the safe's record).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ConnectorTestSupport.h"
#include "core/VerrinLocalization.h"
#include "net/rest/Connector.h"
#include "net/config/Deployment.h"
#include "net/rest/IConnectorServices.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Component.h"

namespace NetTest {

// The app core as the operations see it (a component on the connector's object, as GameManager
// is), recording what they asked of it.
class AppCoreProbe : public Platform::Component, public IConnectorServices {
public:
    int32_t currency = 3;
    int32_t game = 201;
    int shown = 0;
    int hidden = 0;
    int stockWrites = 0;
    std::optional<StockAccount> stock;

    std::vector<std::string> toasts;

    int32_t ChosenCurrencyId() const override { return currency; }
    int32_t PlayingGameId() const override { return game; }
    void ShowMessage(const std::string& message, float seconds) override {
        toasts.push_back(message);
        EXPECT_FLOAT_EQ(seconds, 3.5f);
    }
    void ShowLoading() override { ++shown; }
    void HideLoading() override { ++hidden; }
    void SetStockAccount(const std::optional<StockAccount>& account) override {
        ++stockWrites;
        stock = account;
    }
};

class OperationsTest : public ConnectorTest {
protected:
    void SetUp() override {
        ConnectorTest::SetUp();
        // Every service of the deployment is the sandbox; the partner site lives under "/orvelo".
        Deployment d = FixtureDeployment();
        DeploymentBaseAddresses::PortalJsonFields(
            d.BaseAddresses, [&](const char*, std::string& address) { address = server.BaseUrl(); });
        d.OrveloSiteAddress = server.BaseUrl() + "/orvelo";
        Deployment::Install(d);
        auto config = std::make_shared<GameConfig>();
        config->Token = "cfg";
        config->DomainConfig = DomainConfig(DomainType::ALPHA);
        // The members without a built-in address, as a configuration would give them.
        DomainConfig& domain = *config->DomainConfig;
        domain.RemoveFileUrl = Url("/cfg/RemoveFile");
        domain.SMSPlusUpdate = Url("/cfg/SMSPlusUpdate");
        domain.CheckAccountVel = Url("/cfg/CheckAccountVel");
        domain.TranferVel = Url("/cfg/TranferVel");
        domain.TranferKaj = Url("/cfg/TranferKaj");
        domain.TranferVelConfirm = Url("/cfg/TranferVelConfirm");
        domain.TranferKajConfirm = Url("/cfg/TranferKajConfirm");
        domain.PowerBallGetJackpot = Url("/pb/GetJackpot");
        domain.PowerBallGetCurrentData = Url("/pb/GetCurrentData");
        domain.PowerBallGetTopSingles = Url("/pb/GetTopSingles");
        domain.PowerBallGetTopGroups = Url("/pb/GetTopGroups");
        domain.PowerBallSetBet = Url("/pb/SetBet");
        domain.PowerBallGetDataStatitics = Url("/pb/GetDataStatitics");
        LoadedConfig::Set(config);

        ops = object->AddComponent<Connector>();
        app = object->AddComponent<AppCoreProbe>();
        SetPhrases({{"me0", "Done text"},
                    {"me2", "Need OTP"},
                    {"me-1", "Refused"},
                    {"me-50", "No such account"},
                    {"me-51", "Not enough money"},
                    {"me-60", "Amount invalid"},
                    {"me-600", "Input invalid"},
                    {"me-1016", "Blocked {0} {1}"}});
    }
    void TearDown() override { ConnectorTest::TearDown(); }

    DomainConfig& Domain() { return *LoadedConfig::Domain(); }

    // Frames until the server has `requests` requests and the client has nothing in flight, then
    // a few more so the answer handlers have run.
    void Settle(size_t requests = 1) {
        ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() >= requests && Http().InFlight() == 0; }))
            << server.RequestCount() << " of " << requests << " requests";
        for (int i = 0; i < 3; ++i) Step();
    }

    // The target as sent, without the GET's cache-busting key.
    static std::string WithoutCacheBuster(std::string target) {
        const size_t at = target.rfind("_t=");
        if (at == std::string::npos || at == 0 || (target[at - 1] != '?' && target[at - 1] != '&')) return target;
        return target.substr(0, at - 1);
    }

    Connector* ops = nullptr;
    AppCoreProbe* app = nullptr;
};

}  // namespace NetTest
