// The open button against the sandbox voice peer: offline (greyed, captioned so) until the voice
// server takes the player in and again once the connection is lost; for a player the server did
// not register, a call still rings on it, and its tap says why nothing can be answered.

#include "ChatWindowFixture.h"

#include "platform/audio/FileAudioDevice.h"
#include "platform/net/ManualRepeatingTimer.h"
#include "platform/net/TlsTrust.h"
#include "sandbox/voice/VoicePeer.h"

namespace ChatWindowTest {
namespace {

class OpenButtonTest : public ChatWindowFixture {
protected:
    void SetUp() override {
        ChatWindowFixture::SetUp();
        Platform::Audio::FileAudioDevice::Options o;
        o.realtime = false;
        device = std::make_shared<Platform::Audio::FileAudioDevice>(o);
        ASSERT_TRUE(peer.Start());
        Platform::Net::TlsTrust::AddTestAuthority(peer.CertificatePem());
        auto config = std::make_shared<GameConfig>(*LoadedConfig::Get());
        config->ChatVoiceConfig->HostName = "localhost";
        config->ChatVoiceConfig->Port = peer.Port();
        LoadedConfig::Set(config);
        manager->ConnectAsyncronously = false;
        manager->ClientOptions.audioDevice = device;
        manager->ClientOptions.timerFactory = timers.Factory();
    }
    void TearDown() override {
        ChatWindowFixture::TearDown();
        peer.Stop();
        Platform::Net::TlsTrust::ClearTestAuthorities();
    }
    void Connect() {
        manager->GetConfig();
        manager->OnConnectToServerVoice();
        ASSERT_TRUE(manager->Client());
        ASSERT_TRUE(RunUntilReal([&] { return manager->Client()->ConnectionSetupFinished(); }));
        for (int i = 0; i < 5; ++i) Step();  // the client's events reach the window
    }
    std::shared_ptr<Platform::Audio::FileAudioDevice> device;
    Platform::Net::ManualTimers timers;
    Sandbox::VoicePeer peer;
};

TEST_F(OpenButtonTest, TheButtonShowsTheChatOfflineUntilConnectedAndAfterTheConnectionIsLost) {
    EXPECT_TRUE(window->OfflineShown());
    EXPECT_FALSE(window->ButtonEnabled());
    Connect();
    ASSERT_TRUE(RunUntilReal([&] { return window->ButtonEnabled(); }));
    EXPECT_FALSE(window->OfflineShown());
    peer.RemoveUser(*peer.SessionOf("3|me"));  // the server drops the connection
    ASSERT_TRUE(RunUntilReal([&] { return window->OfflineShown(); }));
    EXPECT_FALSE(window->ButtonEnabled());
}

TEST_F(OpenButtonTest, AnUnregisteredPlayersCallRingsOnAButtonThatSaysWhyItCannotBeAnswered) {
    peer.SetUnregistered("3|me");
    Connect();
    EXPECT_FALSE(window->ButtonEnabled());
    const uint32_t bob = peer.AddScriptedUser("3|bob");
    ASSERT_TRUE(RunUntilReal([&] { return manager->Client()->GetUserSession("3|bob") != 0; }));
    peer.CallPlayers(bob);
    ASSERT_TRUE(RunUntilReal([&] { return window->CallBadgeShown(); }));
    EXPECT_TRUE(window->ButtonEnabled());
    window->OnClickOpenChat();
    EXPECT_FALSE(window->WindowShown());
    EXPECT_EQ(window->ToastText(), "You have not register");
    EXPECT_TRUE(window->CallBadgeShown());
}

}  // namespace
}  // namespace ChatWindowTest
