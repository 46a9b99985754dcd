#pragma once
// The fish lobby on the manual clock: the screen layer with its lobby screen, the requests the
// lobby sends recorded instead of sent, a play-mode strategy that records connects and joins, the
// server settings of a login with three tier values and every lobby switch open unless a test
// closes one.

#include <string>
#include <utility>
#include <vector>

#include "ScreenFixture.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/screens/MenuPanel.h"
#include "fish_a/screens/SellectNomalRoomPopup.h"

namespace ScreenTesting {

// Records the connects and the normal joins instead of reaching a server.
class RecordingMode : public Vurev::ModeController {
public:
    Action connectFail, connected;
    int connects = 0;
    std::vector<std::string> joins;
    void ConnectToServerLogic(Action fail, Action callback, Action) override {
        ++connects;
        if (Vurev::IScreenManager* screens = Vurev::IScreenManager::getInst()) screens->ShowLoadingScreen(fail, "");
        connectFail = std::move(fail);
        if (!connected) connected = std::move(callback);  // the connection keeps a pending one
    }
    void JoinRoomNormal(int32_t roomType, int32_t gameType, int32_t levelRoom) override {
        Vurev::MenuPanel::Send(Vurev::REQUEST_CODE::MST_CLIENT_JOIN_ROOM,
                               {{1, roomType}, {2, gameType}, {3, levelRoom}});
    }
};

class LobbyFixture : public ScreenFixture {
protected:
    struct Sent {
        Vurev::REQUEST_CODE code;
        Platform::Realtime::ParameterTable table;
    };

    LobbyFixture() {
        Vurev::MenuPanel::sender = [this](Vurev::REQUEST_CODE code, Vurev::SendRequest::Table table) {
            sent.push_back({code, std::move(table)});
            return true;
        };
        mode = Platform::GameObject::Create("Mode")->AddComponent<RecordingMode>();
        auto& gates = RivuDazaruApiConfig::Instance().gameData->LockFunction;
        gates.IsOpenNormal = gates.IsOpenBattle = gates.IsOpenNormalRoom1 = gates.IsOpenNormalRoom2 =
            gates.IsOpenNormalRoom3 = true;
        Vurev::ConfigSetting setting;
        setting.baseMoneyArray = {100, 1000, 10000};
        Vurev::Config::GetInstance(setting);
        menu = Vurev::MenuPanel::instance.Get();
        if (!menu) menu = canvas->Find("Lobby")->GetComponent<Vurev::MenuPanel>();
        picker = menu->sellectNomalRoomPopup.Get();
        picker->request = [this](Vurev::SellectNomalRoomPopup::Answer answer) { polls.push_back(std::move(answer)); };
        screens->ShowScreen(Vurev::SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NONE);
        Step();
        audio->played.clear();
    }
    ~LobbyFixture() override {
        Vurev::MenuPanel::sender = nullptr;
        Vurev::Config::Reset();
    }

    // The codes sent, in order.
    std::vector<int32_t> Codes() const {
        std::vector<int32_t> codes;
        for (const Sent& s : sent) codes.push_back(static_cast<int32_t>(s.code));
        return codes;
    }
    // A REST answer of the jackpot list.
    static Vurev::ResponseData Answer(const std::string& body, int status = 200) {
        Vurev::ResponseData r;
        r.data = body;
        r.statusCodeSardane = status;
        return r;
    }

    std::vector<Sent> sent;
    std::vector<Vurev::SellectNomalRoomPopup::Answer> polls;
    RecordingMode* mode = nullptr;
    Vurev::MenuPanel* menu = nullptr;
    Vurev::SellectNomalRoomPopup* picker = nullptr;
};

}  // namespace ScreenTesting
