#pragma once
// Shared set-up of the connection-layer tests: the fixture deployment, phrases for the texts the
// answer handling shows, and a clean loaded configuration.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/VerrinLocalization.h"
#include "net/config/Deployment.h"
#include "net/config/LoadedConfig.h"

namespace NetTest {

inline std::string SourcePath(const std::string& relative) { return std::string(PORTAL_SOURCE_DIR) + "/" + relative; }

inline Deployment FixtureDeployment() {
    std::string error;
    auto d = Deployment::LoadFile(SourcePath("tests/net/data/deployment.json"), &error);
    if (!d) ADD_FAILURE() << error;
    return d ? *d : Deployment{};
}

// Phrases of the current language for one test; the table is emptied again afterwards.
inline void SetPhrases(std::initializer_list<std::pair<std::string, std::string>> phrases) {
    for (const auto& [key, text] : phrases) {
        auto t = std::make_shared<VerrinTranslation>();
        t->Language = "English";
        t->Text = text;
        VerrinLocalization::Translations[key] = t;
    }
}

// The fixture deployment in force, the standard phrases, no configuration loaded; and back.
inline void SetUpNet() {
    Deployment::Install(FixtureDeployment());
    LoadedConfig::Reset();
    VerrinLocalization::ResetTable();
    SetPhrases({{"me11", "Connection failed"}, {"me49", "Payment service unavailable"}});
}
inline void TearDownNet() {
    LoadedConfig::Reset();
    Deployment::Reset();
    VerrinLocalization::ResetTable();
}

class NetFixture : public ::testing::Test {
protected:
    void SetUp() override { SetUpNet(); }
    void TearDown() override { TearDownNet(); }
};

}  // namespace NetTest
