#pragma once
// The Tai Xiu window's fixture: the mini-game hub fixture (manual clock, in-memory hub peer, the
// launcher) with the real Tai Xiu window under the launcher, shown and connected, a signed-in
// account with known balances, and helpers that push the hub's records through the connection.

#include <nlohmann/json.hpp>

#include <string>

#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/frame/taixiu/TaiXiuManager.h"
#include "minigames/frame/taixiu/TaiXiuWindow.h"
#include "platform/engine/core/Transform.h"

namespace MiniGameTest {

using nlohmann::json;

class TaiXiuFixture : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        window = TaiXiuWindow::Build(launcher->GetGameObject());
        table = window->GetComponent<TaiXiuManager>();
        OpenWindow(window, EMiniGame::TaiXiu);
    }

    // A push of the hub through the connection, handled before this returns.
    void Push(const std::string& target, json arguments) {
        peer->LastSocket().Push(target, std::move(arguments));
        Step();
    }
    void Session(int64_t id, int status, int remain) {
        Push("currentSession", json::array({{{"GameSessionID", id}, {"GameStatus", status}, {"RemainWaiting", status == 2 ? remain : 0},
                                              {"RemainBetting", status == 2 ? 0 : remain}}}));
    }
    void Result(int64_t id, int d1, int d2, int d3, int win) {
        Push("currentResult", json::array({{{"dice1", d1}, {"dice2", d2}, {"dice3", d3}, {"locationIdWin", win}, {"gameSessionID", id}}}));
    }
    void Bet(int betType, int side, int64_t value, int64_t balance) {
        Push("betOfAccount", json::array({json::array({{{"BetType", betType}, {"LocationID", side}, {"BetValue", value}}}), balance}));
    }
    void Payout(json results) { Push("resultOfAccount", json::array({std::move(results)})); }

    // What the player sees: a widget's text, whether an object is shown, whether a button is usable.
    static std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "?"; }
    template <class T>
    static bool Shown(const Platform::Handle<T>& h) {
        if constexpr (std::is_same_v<T, Platform::GameObject>)
            return h && h->ActiveInHierarchy();
        else
            return h && h->GetGameObject()->ActiveInHierarchy();
    }
    static bool Usable(const Platform::Handle<Platform::Button>& b) { return b && b->IsInteractable(); }
    // How many times the rooms (which start the session pushes) were asked.
    size_t RoomCalls() const {
        size_t n = 0;
        for (const auto& c : Calls()) n += c.rfind("GetCurrentRooms(", 0) == 0;
        return n;
    }
    Strings PayoutCalls() const {
        Strings out;
        for (auto& c : Calls())
            if (c.rfind("GetAccountResult", 0) == 0) out.push_back(c);
        return out;
    }

    Platform::GameObject* window = nullptr;
    TaiXiuManager* table = nullptr;
};

}  // namespace MiniGameTest
