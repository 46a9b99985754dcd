/*
 * Carries the game's traffic between server and window. Init opens the connection or, if it is
 * already up, enters the window's mode again; the connection callbacks then keep IsInit and the
 * loading sign up to date. Server events go to the window that exists when they arrive, and are
 * dropped if there is none. Player actions go out through CallOtt, which reduces each reply to a
 * number, and the callbacks show failures or move the window on.
 */
#include "minigames/session/oantuti/OttHub.h"

#include <nlohmann/json.hpp>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/QuickLinkManager.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Log.h"

using namespace Model::OanTuTi;

namespace {

OanTuTiManager* Window() { return OanTuTiManager::Instance.Get(); }

void ShowCode(int32_t code) {
    // A code that arrives after the window has gone is dropped.
    if (auto* w = Window()) w->ShowMessenger(code);
}

void Loading(bool on) {
    auto gm = GameManager::Instance();
    if (!gm) return;
    if (on) gm->ShowLoading();
    else gm->HideLoading();
}

}  // namespace

// Accepts a reply as integer, decimal or text: 3 gives 3, 2.9 is cut to 2 and "-4" gives -4.
// Anything else, text without a leading number included, gives 0. Most callbacks treat only
// negative codes as failures, so 0 passes there, but OttLeaveRoom needs at least 1.
int32_t OttHub::ReplyCode(const Json& result) {
    if (result.is_number_integer()) return result.get<int32_t>();
    if (result.is_number()) return static_cast<int32_t>(result.get<double>());
    if (result.is_string()) {
        try {
            return std::stoi(result.get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

template <class... A>
void OttHub::CallOtt(const char* method, std::function<void(int32_t)> onCode, const A&... args) {
    // With an override set, the method name, arguments and callback go to it and nothing is sent
    // over the connection. The override takes over the duty of calling onCode, with a plain
    // number.
    if (sendOverride) {
        sendOverride(method, Platform::SignalR::Arguments(args...), std::move(onCode));
        return;
    }
    Call(method, [onCode = std::move(onCode)](const Json& result) { onCode(ReplyCode(result)); }, args...);
}

// ---- connection ----

void OttHub::Init() {
    const ::DomainConfig* domain = LoadedConfig::Domain();
    const std::string url = domain ? domain->OttHubUrl.value_or(std::string()) : std::string();
    // Without an address there is nothing to connect to, and IsInit is cleared so that a later
    // Init tries again.
    if (url.empty()) {
        IsInit = false;
        return;
    }
    // The connection is already up, so no second client is made; only the window's mode and money
    // kind are announced again.
    if (IsInit) {
        if (auto* w = Window()) OttEnterMode(w->ModeGame(), w->BetType());
        return;
    }
    // Shown until OnConnected, InitDone or a closed connection takes it away.
    Loading(true);
    InitClient(Name, url);
    RegisterEvents();
}

void OttHub::RegisterEvents() {
    On<std::vector<OttRoomArena>>("ottUpdateRooms", [](std::vector<OttRoomArena> rooms) {
        // Only arena lists are logged, and the first entry decides for the whole list. The empty
        // test must come first, since front() on an empty vector is undefined.
        if (!rooms.empty() && rooms.front().Mode == OTT_MODE::ARENA) Platform::Log::Info("ottUpdateRooms " + Platform::Json::Write(rooms));
        if (auto* w = Window()) w->LoadRoomInfo(rooms);
    });
    On<OttMatch>("ottUpdateMatch", [](OttMatch match) {
        Platform::Log::Info("ottUpdateMatch " + Platform::Json::Write(match));
        if (auto* w = Window()) w->UpdateMatch(match);
    });
    On<OttMessenger>("ottChatMessage", [](OttMessenger line) {
        Platform::Log::Info("ottChatMessage " + Platform::Json::Write(line));
        if (auto* w = Window())
            if (auto* round = w->roundManager.Get()) round->ShowChat(line);
    });
    On<OttMessage>("ottMessage", [](OttMessage message) {
        if (auto* w = Window()) w->ShowMessenger(message);
    });
    On<OttRoomArena>("ottUpdateArena", [](OttRoomArena entry) {
        Platform::Log::Info("ottUpdateArena " + Platform::Json::Write(entry));
        if (auto* w = Window()) w->UpdateArena(entry);
    });
}

void OttHub::EnterTwice() {
    // Without a window this call is left out and only the one below is sent.
    if (auto* w = Window()) OttEnterMode(w->ModeGame(), w->BetType());
    OttEnterMode(OTT_MODE::P2P, BET_TYPE::GOLD);
}

void OttHub::OnConnected() {
    BaseHub::OnConnected();
    Platform::Log::Info(HubName + " MiniHub Connected");
    // From here on Init takes its short path and does not build another client.
    IsInit = true;
    Loading(false);
    EnterTwice();
}

void OttHub::OnReconnected() {
    BaseHub::OnReconnected();
    Platform::Log::Info(HubName + " MiniHub Connected");
    IsInit = true;
    if (auto gm = GameManager::Instance()) gm->OnGameReconnected();
    // The mode is entered again after a reconnect, just as after a first connection, so the
    // window's current choice is announced on the renewed connection.
    EnterTwice();
}

void OttHub::InitDone() { Loading(false); }

void OttHub::OnStateChanged(ConnectionState oldState, ConnectionState newState) {
    BaseHub::OnStateChanged(oldState, newState);  // logs the change
    // A closed connection is final here: the player sees the message, and the window is hidden
    // after CloseSeconds. While reconnecting the window stays open under the loading sign, unless
    // the game manager or the window is missing.
    if (newState == ConnectionState::Closed) {
        ShowCode(static_cast<int32_t>(RESPONSE_CODE::CANT_CONNECT));
        StartCoroutine(AutoClose());
        Loading(false);
    } else if (newState == ConnectionState::Reconnecting) {
        auto gm = GameManager::Instance();
        OanTuTiManager* w = Window();
        if (!gm || !w) {
            StartCoroutine(AutoClose());
            return;
        }
        gm->OnGameReconnecting();
        gm->ShowLoading();
        w->ShowMessenger(static_cast<int32_t>(RESPONSE_CODE::NETWORDK_PROBLEM));
    }
}

Platform::Routine OttHub::AutoClose() {
    co_await Platform::WaitForSeconds(CloseSeconds);
    // Looked up after the wait, because launcher or window may have gone in the meantime. The
    // window is hidden, not destroyed.
    if (auto launcher = QuickLinkManager::Instance())
        if (auto* window = launcher->OTT.Get()) window->SetActive(false);
}

void OttHub::OnMessageServer(const MessageObj& messageObj, int32_t timeOut) {
    Loading(false);
    // Stays null when the message has no parameter list, which differs from an empty list.
    nlohmann::json prms = nullptr;
    if (messageObj.Prms) {
        prms = nlohmann::json::array();
        // An absent parameter becomes null so that the others keep their places: 5, absent, 7
        // gives [5, null, 7]. The last argument of parse turns off exceptions, so bad text gives a
        // discarded value instead of a throw.
        for (const auto& p : *messageObj.Prms) prms.push_back(p.IsAbsent() ? nlohmann::json() : nlohmann::json::parse(p.Text(), nullptr, false));
    }
    if (auto gm = GameManager::Instance())
        gm->ShowMessage(Utils::MappingMessage(messageObj.Code, prms, messageObj.Content.value_or(std::string())), static_cast<float>(timeOut));
}

void OttHub::OnApplicationPause(bool paused) {
    auto launcher = QuickLinkManager::Instance();
    Platform::GameObject* window = launcher ? launcher->OTT.Get() : nullptr;
    if (!window) return;
    // Remembers a pause only if the window was visible at that moment. On return the flag is
    // cleared and the mode entered once more; without the flag nothing is sent.
    if (paused && window->ActiveInHierarchy()) {
        _isPause = true;
        return;
    }
    if (!_isPause) return;
    _isPause = false;
    if (auto* w = Window()) OttEnterMode(w->ModeGame(), w->BetType());
}

// ---- calls ----

void OttHub::OttEnterMode(OTT_MODE mode, BET_TYPE betType) {
    CallOtt("OttEnterMode", [](int32_t code) { if (code < 0) ShowCode(code); }, mode, betType);
}

void OttHub::OttExitMode(OTT_MODE mode, BET_TYPE betType) {
    CallOtt("OttExitMode", [](int32_t code) { if (code < 0) ShowCode(code); }, mode, betType);
}

void OttHub::OttJoinRoom(OTT_MODE mode, BET_TYPE betType, int32_t roomId) {
    // The mode is captured by value because the reply comes after this call has returned. A solo
    // join that succeeds does nothing here, while an arena join moves the window on through
    // JoinPlay.
    CallOtt(
        "OttJoinRoom",
        [mode](int32_t code) {
            if (code < 0) {
                Platform::Log::Warning("OttJoinRoom " + std::to_string(code));
                ShowCode(code);
            } else if (mode == OTT_MODE::ARENA) {
                if (auto* w = Window()) w->JoinPlay();
            }
        },
        mode, betType, roomId);
}

void OttHub::OttLeaveRoom(OTT_MODE mode, BET_TYPE betType, int32_t roomId) {
    CallOtt(
        "OttLeaveRoom",
        [](int32_t code) {
            // Stricter than the other calls: 0 is shown as a message too, and the window leaves
            // the game only from 1 upwards.
            if (code < 1) ShowCode(code);
            else if (auto* w = Window()) w->ExitGame();
        },
        mode, betType, roomId);
}

void OttHub::OttPlay(OTT_MODE mode, OTT_PLAY_RESULT playResult) {
    CallOtt(
        "OttPlay",
        [](int32_t code) {
            if (code < 0) ShowCode(code);
            else if (auto* w = Window()) w->ResultPlay(code);
        },
        mode, playResult);
}

void OttHub::OttChatMessage(OTT_MODE mode, const std::string& content) {
    CallOtt("OttChatMessage", [](int32_t code) { if (code < 0) ShowCode(code); }, mode, content);
}

void OttHub::OttJoinNextArena(BET_TYPE betType, int32_t roomId) {
    CallOtt(
        "OttJoinNextArena",
        [](int32_t code) {
            // The early return keeps the registration panel from opening on a failed request. On
            // success that panel is shown first and JoinPlay follows.
            if (code < 0) {
                ShowCode(code);
                return;
            }
            if (auto* w = Window()) {
                w->ShowRegisterArena();
                w->JoinPlay();
            }
        },
        betType, roomId);
}

std::string OttHub::Describe() const { return std::string(IsInit ? "connected" : "not connected") + (_isPause ? ", paused" : ""); }
