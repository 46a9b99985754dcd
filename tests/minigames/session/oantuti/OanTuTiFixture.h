#pragma once
// The Oan Tu Ti window's fixture: the mini-game hub fixture (manual clock, in-memory hub peer, the
// launcher) with the real window under the launcher, shown and connected; the signed-in player is
// account 12 on portal 3 (key "12:3") with currency 5, 1.000.000 gold and 500.000 coin, and the
// opponent is "40:3". Every Oan Tu Ti call is answered 0 ("OttLeaveRoom" 1) unless a test says
// otherwise. Helpers build matches, push them through the connection and read the screen.

#include <nlohmann/json.hpp>

#include <string>

#include "core/Utils.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OanTuTiWindow.h"
#include "platform/engine/core/Transform.h"

namespace MiniGameTest {

using nlohmann::json;

class OanTuTiFixture : public MiniGameHubFixture {
protected:
    static constexpr const char* Me = "12:3";
    static constexpr const char* Rival = "40:3";

    void SetUp() override {
        MiniGameHubFixture::SetUp();
        for (const char* m : {"OttEnterMode", "OttExitMode", "OttJoinRoom", "OttPlay", "OttChatMessage", "OttJoinNextArena"})
            peer->results[m] = 0;
        peer->results["OttLeaveRoom"] = 1;
        window = OanTuTiWindow::Build(launcher->GetGameObject());
        w = window->GetComponent<OanTuTiManager>();
        OpenWindow(window, EMiniGame::OTT);
        gm->AccountInfo->AccountID = 12;
        gm->AccountInfo->PortalID = 3;
        gm->AccountInfo->CurrencyID = 5;
        Settle();
        peer->ClearMessages();
    }

    // Frames without time, so that calls, replies and pushes in flight are handled.
    void Settle() {
        for (int i = 0; i < 3; ++i) Step(0);
    }
    void Push(const std::string& target, json argument) {
        peer->LastSocket().Push(target, json::array({std::move(argument)}));
        Settle();
    }

    // A match of `mode` (1 solo, 2 arena) in `phase` and `round`: stake 10.000, prize 19.000,
    // gold, the player against the rival, session 700, room 2.
    static json Match(int mode, int phase, int round, int timeElapse = 9) {
        return {{"CurrencyID", 5},  {"GameSessionID", 700}, {"Mode", mode},         {"RoomID", 2},
                {"BetType", 1},     {"BetValue", 10000},    {"PrizeValue", 19000},  {"Players", json::array({Player(Me, "Me"), Player(Rival, "Rival")})},
                {"Round", round},   {"Results", json::object()}, {"WinPlayer", nullptr}, {"PhraseStatus", phase},
                {"TimeElapse", timeElapse}};
    }
    static json Player(const std::string& key, const std::string& name) { return {{"AccountID", key}, {"Nickname", name}}; }
    static json Hand(int value, int round, bool isRandom = false) {
        return {{"Value", value}, {"IsRandom", isRandom}, {"Round", round}};
    }
    void PushMatch(const json& match) { Push("ottUpdateMatch", match); }

    // The calls whose name starts with `prefix`.
    Strings CallsOf(const std::string& prefix) const {
        Strings out;
        for (auto& c : Calls())
            if (c.rfind(prefix + "(", 0) == 0) out.push_back(c);
        return out;
    }

    template <class T>
    static bool Shown(const Platform::Handle<T>& h) {
        return Cells::ShownSelf(h);
    }
    static std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "?"; }
    std::string ToastText() const {
        auto* f = w->toast.Get();
        return f && f->GetGameObject()->ActiveSelf() ? f->Content->GetText() : "";
    }
    int64_t Gold() const { return gm->AccountInfo->GoldBalance; }
    int64_t Coin() const { return gm->AccountInfo->CoinBalance; }

    Platform::GameObject* window = nullptr;
    OanTuTiManager* w = nullptr;
};

}  // namespace MiniGameTest
