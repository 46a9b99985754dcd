#pragma once
// Test-only table hub clients for the app core's and the lobby's tests, which sit below the table
// framework: real SignalR Core clients (BSignalRCore) named like the program's hubs, whose leave
// calls go on the wire ("ExitLobby", "ExitGame"). RegisterTestTableHubs makes the app core add
// them for its twelve table hub fields.

#include <string>
#include <utility>

#include "core/appcore/ICardGameHub.h"
#include "core/appcore/ICasinoHub.h"
#include "core/appcore/TableHubRegistry.h"

namespace Platform::Testing {

class TestCardHub final : public ICardGameHub {
public:
    explicit TestCardHub(std::string name) : name_(std::move(name)) {}
    void ExitLobby() override { Call("ExitLobby", {}); }
    void SendMessage(const std::string& message) override { Call("SendMessage", {}, message); }
    std::string TypeName() const override { return name_; }

private:
    std::string name_;
};

class TestCasinoHub final : public ICasinoHub {
public:
    explicit TestCasinoHub(std::string name) : name_(std::move(name)) {}
    void ExitGame() override { Call("ExitGame", {}); }
    void SendMessage(const std::string& message) override { Call("SendMessage", {}, message); }
    std::string TypeName() const override { return name_; }

private:
    std::string name_;
};

inline void RegisterTestTableHubs() {
    const std::pair<EGame, const char*> card[] = {{EGame::BaCay, "ThreeCardHub"}, {EGame::TLMN, "TLMNHub"},
                                                  {EGame::MauBinh, "MauBinhHub"}, {EGame::SamLoc, "SamLocHub"},
                                                  {EGame::Poker, "PokerHub"}};
    const std::pair<EGame, const char*> casino[] = {
        {EGame::Catte, "CatteHub"},   {EGame::Baccarat, "BaccaratHub"},  {EGame::DragonTiger, "DragonTigerHub"},
        {EGame::Blackjack, "BlackjackHub"}, {EGame::Sedie, "SedieHub"}, {EGame::NewRoulette, "RouletteHub"},
        {EGame::NewSicbo, "SicboHub"}};
    for (auto [game, name] : card)
        TableHubRegistry::Register(game, [n = std::string(name)](Platform::GameObject& o) -> BSignalRCore* {
            return o.AddComponent<TestCardHub>(n);
        });
    for (auto [game, name] : casino)
        TableHubRegistry::Register(game, [n = std::string(name)](Platform::GameObject& o) -> BSignalRCore* {
            return o.AddComponent<TestCasinoHub>(n);
        });
}

}  // namespace Platform::Testing
