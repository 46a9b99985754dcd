#pragma once
// Fixtures for the voice-chat manager: managers with accounts of their own and recording windows
// on the engine's manual clock with the main-thread queue; and those managers on a manual audio
// device and ping timers against the sandbox voice peer, with a configuration that points at it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/config/LoadedConfig.h"
#include "platform/audio/FileAudioDevice.h"
#include "platform/engine/core/GameObject.h"
#include "platform/net/ManualRepeatingTimer.h"
#include "platform/net/TlsTrust.h"
#include "sandbox/voice/VoicePeer.h"
#include "support/EngineTest.h"
#include "voice/EventProcessor.h"
#include "voice/chat/RecordingChatWindow.h"
#include "voice/chat/VChatAPIConfig.h"
#include "voice/chat/VChatManager.h"

namespace VChatTest {

struct Player {
    VChatManager* manager = nullptr;
    std::unique_ptr<RecordingChatWindow> window;
    AccountModel account;
    std::string UserName() const { return std::to_string(account.PortalID) + "|" + account.Nickname.value_or(""); }
};

// A loaded configuration with voice chat enabled on localhost:port, open to every player.
inline void UseVoiceServer(int port) {
    auto config = std::make_shared<GameConfig>();
    config->DomainConfig = DomainConfig(DomainType::PUBLIC);
    ChatVoiceConfig voice;
    voice.IsEnable = true;
    voice.HostName = "localhost";
    voice.Port = port;
    config->ChatVoiceConfig = voice;
    LoadedConfig::Set(config);
}

// Managers on the engine's manual clock with the main-thread queue, whatever voice server they
// reach: each with an account of its own and a recording window, on the fixture's client options.
class VChatPlayersFixture : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        Platform::GameObject::Create("VoiceEvents")->AddComponent<Voice::EventProcessor>();
        VChatAPIConfig::Reset();
    }
    void TearDown() override {
        for (auto& p : players)
            if (p->manager) Platform::Destroy(p->manager->GetGameObject());
        engine.ProcessDestroys();
        players.clear();
        LoadedConfig::Reset();
        VChatAPIConfig::Reset();
    }
    // The platform services every new manager's voice client runs on.
    virtual Voice::MumbleClientOptions PlayerOptions() = 0;

    // A manager for the account (portal id, nickname), not yet connected.
    Player& MakePlayer(int32_t accountId, int32_t portalId, const std::string& nickname) {
        auto p = std::make_unique<Player>();
        p->account.AccountID = accountId;
        p->account.PortalID = portalId;
        p->account.Nickname = nickname;
        auto* object = Platform::GameObject::Create("VChat " + nickname, nullptr, false);
        auto* m = object->AddComponent<VChatManager>();
        m->ConnectAsyncronously = false;
        m->ClientOptions = PlayerOptions();
        AccountModel account = p->account;
        m->AccountSource = [account] { return std::optional<AccountModel>(account); };
        m->Now = [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)) +
                                 std::chrono::milliseconds(static_cast<int64_t>(engine.Time() * 1000)); };
        p->window = std::make_unique<RecordingChatWindow>(m);
        m->VChatUI = p->window.get();
        object->SetActive(true);
        p->manager = m;
        players.push_back(std::move(p));
        return *players.back();
    }
    // Connects the player and waits until the peer knows every player made so far at its side.
    void Connect(Player& p) {
        p.manager->GetConfig();
        p.manager->OnConnectToServerVoice();
        ASSERT_TRUE(p.manager->Client());
        ASSERT_TRUE(RunUntilReal([&] { return p.manager->Client()->ConnectionSetupFinished(); }));
    }

    std::vector<std::unique_ptr<Player>> players;
};

// The managers on a manual audio device and ping timers, against the sandbox voice peer.
class VChatFixture : public VChatPlayersFixture {
protected:
    void SetUp() override {
        VChatPlayersFixture::SetUp();
        Platform::Audio::FileAudioDevice::Options o;
        o.realtime = false;
        device = std::make_shared<Platform::Audio::FileAudioDevice>(o);
        Platform::Audio::AudioDevice::SetCurrent(device);
        ASSERT_TRUE(peer.Start());
        Platform::Net::TlsTrust::AddTestAuthority(peer.CertificatePem());
        UseVoiceServer(peer.Port());
    }
    void TearDown() override {
        VChatPlayersFixture::TearDown();
        peer.Stop();
        Platform::Net::TlsTrust::ClearTestAuthorities();
        Platform::Audio::AudioDevice::SetCurrent(nullptr);
    }
    Voice::MumbleClientOptions PlayerOptions() override {
        Voice::MumbleClientOptions options;
        options.audioDevice = device;
        options.timerFactory = timers.Factory();
        return options;
    }
    // Every player sees every other.
    void Settle() {
        ASSERT_TRUE(RunUntilReal([&] {
            for (auto& a : players)
                for (auto& b : players)
                    if (a != b && a->manager->Client() && b->manager->Client() &&
                        a->manager->Client()->GetUserSession(b->UserName()) == 0)
                        return false;
            return true;
        }));
    }
    uint32_t SessionOf(const Player& p) { return peer.SessionOf(p.UserName()).value_or(0); }

    std::shared_ptr<Platform::Audio::FileAudioDevice> device;
    Platform::Net::ManualTimers timers;
    Sandbox::VoicePeer peer;
};

}  // namespace VChatTest
