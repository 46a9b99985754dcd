#pragma once
// The Bau Cua window's fixture: the mini-game hub fixture (manual clock, in-memory hub peer, the
// launcher) with the real Bau Cua window under the launcher, shown and connected, a signed-in
// account with 1.000.000 gold and 500.000 coin, and helpers that push the hub's records through
// the connection and read what the player sees.

#include <nlohmann/json.hpp>

#include <string>

#include "core/Utils.h"
#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/session/baucua/BauCuaManager.h"
#include "minigames/session/baucua/BauCuaWindow.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Toggle.h"

namespace MiniGameTest {

using nlohmann::json;

class BauCuaFixture : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        gm->CurrencyId = 7;
        window = BauCuaWindow::Build(launcher->GetGameObject());
        w = window->GetComponent<BauCuaManager>();
        board = w->betGateBauCuaManager.Get();
        OpenWindow(window, EMiniGame::BauCua);
    }

    // A push of the hub through the connection, handled before this returns.
    void Push(const std::string& target, json arguments) {
        peer->LastSocket().Push(target, std::move(arguments));
        Step();
    }
    void Session(int64_t id, int status, int remain) {
        Push("currentSessionCF", json::array({{{"GameSessionID", id}, {"GameStatus", status},
                                                {"RemainWaiting", status == 2 ? remain : 0},
                                                {"RemainBetting", status == 2 ? 0 : remain}, {"NextGameSessionID", id + 1}}}));
    }
    void Dice(int64_t id, const std::string& faces = "1,2,3") {
        Push("currentResultCF", json::array({{{"RoomID", 1}, {"DiceData", faces}, {"LocationID", 0}, {"Extend", 0}, {"GameSessionID", id}}}));
    }
    // One stake entry of an echo.
    static json Stake(int gate, int64_t value, bool isNew, int kind = 1) {
        return {{"BetType", kind}, {"LocationID", gate}, {"BetValue", value}, {"AccountID", 1001}, {"GameSessionID", 1}, {"isNewBet", isNew}};
    }
    void Echo(json entries, int64_t balance) { Push("betOfAccountCF", json::array({std::move(entries), balance})); }
    // Whole clock seconds on the manual clock, one frame each, and a frame without time that
    // lets the calls of the last one reach the peer.
    void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) Step(1.0);
        Step(0);
    }

    std::string Message() const { return Text(w->messengerBauCua->txtMessenger); }
    std::string Clock() const { return Text(w->txtClockTime); }
    MoneyBetImageBauCuaManager* StackOf(int gate) const { return board->lsBetMoneyGate[gate - 1].Get(); }
    // Taps gate `gate` with chip `chip` chosen.
    void Chip(int chip, int gate) {
        w->betBauCuaManager->ChangeBet(chip);
        StackOf(gate)->btn->OnClick().Invoke();
        Step();
    }
    // The calls whose name starts with `prefix`.
    Strings CallsOf(const std::string& prefix) const {
        Strings out;
        for (auto& c : Calls())
            if (c.rfind(prefix + "(", 0) == 0) out.push_back(c);
        return out;
    }

    static std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "?"; }
    static bool Usable(const Platform::Handle<Platform::Button>& b) { return b && b->IsInteractable(); }

    Platform::GameObject* window = nullptr;
    BauCuaManager* w = nullptr;
    BetGateBauCuaManager* board = nullptr;
};

}  // namespace MiniGameTest
