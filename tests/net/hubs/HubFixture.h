#pragma once
// The hub-base tests' fixture: an engine on a manual clock with the app core's connector on its
// object, and waits for real I/O with in-process sandbox hubs on loopback.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "net/NetFixtures.h"
#include "net/rest/Connector.h"
#include "platform/engine/core/GameObject.h"
#include "sandbox/hubs/HubScenario.h"
#include "support/EngineTest.h"

namespace NetTest {

class HubFixture : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        SetUpNet();
        core = Platform::GameObject::Create("GameManager");
        connector = core->AddComponent<Connector>();
    }
    void TearDown() override { TearDownNet(); }

    // Frames until `condition` holds, waiting for real I/O (at most `realSeconds` of wall time).
    bool WaitFor(const std::function<bool()>& condition, double realSeconds = 10) {
        return RunUntilReal(condition, realSeconds);
    }
    // A few frames of real I/O, for checking that something does not happen.
    void Settle(int frames = 30) {
        int n = 0;
        RunUntilReal([&] { return ++n >= frames; });
    }

    static Sandbox::HubScenario Scenario(const std::string& json) {
        std::string error;
        auto s = Sandbox::HubScenario::Parse(json, &error);
        EXPECT_TRUE(s) << error;
        return s ? *s : Sandbox::HubScenario{};
    }

    Platform::GameObject* core = nullptr;
    Connector* connector = nullptr;
};

}  // namespace NetTest
