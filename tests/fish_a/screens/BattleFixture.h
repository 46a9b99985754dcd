#pragma once
// The fish lobby's battle side on the manual clock: the lobby fixture with two battle bets, every
// battle gate open, battle joins recorded, and message builders for the waiting room.

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "fish_a/battle/CoinScript.h"
#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/model/SyncTimeControl.h"
#include "fish_a/core/model/UpdateTimeForServer.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/BattleUI.h"
#include "fish_a/screens/EndGamePopup.h"
#include "fish_a/screens/ScaleBtnBattle.h"
#include "fish_a/screens/SelectChallengePopup.h"
#include "fish_a/screens/WaitingPanel.h"
#include "fish_a/screens/WaitingPlayer.h"

namespace ScreenTesting {

// Records the battle joins as the frames they would send.
class BattleMode : public RecordingMode {
public:
    void JoinRoomBattle(int32_t battleRoomType, int32_t gameType, int32_t roomType) override {
        Vurev::MenuPanel::Send(Vurev::REQUEST_CODE::MST_CLIENT_JOIN_ROOM,
                               {{1, battleRoomType}, {2, gameType}, {3, roomType}});
    }
};

class BattleFixture : public LobbyFixture {
protected:
    using Response = Platform::Realtime::OperationResponse;
    using StringArray = Platform::Realtime::StringArray;
    using Int32Array = Platform::Realtime::Int32Array;
    using Int64Array = Platform::Realtime::Int64Array;

    BattleFixture() {
        Platform::Destroy(mode->GetGameObject());
        mode = Platform::GameObject::Create("BattleMode")->AddComponent<BattleMode>();
        auto& gates = RivuDazaruApiConfig::Instance().gameData->LockFunction;
        gates.IsOpenBattleRoom1 = gates.IsOpenBattleRoom2 = gates.IsOpenBattleRoom3 = gates.IsOpenBattleRoom4 =
            gates.IsOpenBattleRoom5 = true;
        Vurev::Config::GetInstance()->configSetting->battleBetArray = {1000, 5000, 10000, 50000, 100000};
        MainPlayerInfo::Instance().id = "1001:7";
        MainPlayerInfo::Instance().username = "tester";
        page = Vurev::SelectChallengePopup::getInst();
        carousel = page->scaleBtnChalleng.Get();
        room = dynamic_cast<Vurev::WaitingPanel*>(screens->waitingPanel.Get());
        // The scene's server clock, set by one ping to a server an hour ahead of the device: the
        // count-downs follow it on the manual clock.
        clock = Platform::GameObject::Create("Clock")->AddComponent<Vurev::SyncTimeControl>();
        clock->wallClock = [] { return kDeviceNow; };
        const std::string sent = Vurev::SyncTimeControl::SecondsText(clock->MonotonicSeconds());
        clock->SetReceivePingTime(sent, sent, Vurev::FishTime::Format(kDeviceNow + kHourAhead));
        Step();
    }

    // A waiting-room message of players named after their ids ("P" + id), balances 1000 x n.
    static Response Room(const std::vector<std::string>& ids, int32_t seconds = 10) {
        StringArray names;
        Int64Array money;
        Int32Array vip, avatar;
        for (size_t i = 0; i < ids.size(); ++i) {
            names.push_back("P" + ids[i]);
            money.push_back(1000 * static_cast<int64_t>(i + 1));
            vip.push_back(static_cast<int32_t>(i) + 2);
            avatar.push_back(static_cast<int32_t>(i));
        }
        Response r;
        r.parameters = {{1, names}, {2, money}, {3, seconds}, {4, int64_t{5000}}, {5, vip}, {6, avatar},
                        {7, std::string("42")}, {8, StringArray(ids)}};
        return r;
    }

    std::vector<std::string> CardNames() const {
        std::vector<std::string> names;
        for (Vurev::WaitingPlayer* card : room->Players()) names.push_back(card->usernameLbl->GetText());
        return names;
    }

    Vurev::SelectChallengePopup* page = nullptr;
    Vurev::ScaleBtnBattle* carousel = nullptr;
    Vurev::WaitingPanel* room = nullptr;
    Vurev::SyncTimeControl* clock = nullptr;
    static constexpr double kDeviceNow = 63'850'000'000'000.0;  // milliseconds since 0001-01-01, in 2024
    static constexpr double kHourAhead = 3'600'000.0;
};

}  // namespace ScreenTesting
