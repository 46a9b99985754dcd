// The lobby panel: the header only while connected (names cut, VIP name in lower case, the avatar
// out of range back to 0), the viewer's shop when the Gem balance is below the least to shoot,
// the jackpot poll's cadence against a stand-in of the REST call, the idle limit, the play and
// feature buttons behind their switches, the exit question and the offline button.
#include <gtest/gtest.h>

#include <optional>

#include "core/appcore/GameManager.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/OutGameLogicManager.h"
#include "fish_b/views/panels/CountTimeLobby.h"
#include "fish_b/views/panels/LobbyPanel.h"
#include "fish_b/views/panels/LobbyViews.h"
#include "fish_b/views/popups/PopupFixture.h"
#include "net/config/LoadedConfig.h"

namespace FishBPopups {
namespace {

using Vantora::EGameFeatureClient;
using Vantora::LobbyPanel;
using Vantora::ResponseData;

class LobbyPanelTest : public PopupFixture {
protected:
    LobbyPanelTest() {
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;
        LoadedConfig::Set(std::make_shared<GameConfig>());
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        for (const char* name : {"Avatar0", "Avatar1", "Avatar2"})
            gm->AvatarSprites.push_back(Platform::Sprite::Make(name, {64, 64}));
        config = GameObject::Create("Vantora")->AddComponent<Vantora::Darorud2ApiConfig>();
        config->GameData.emplace();
        config->GameData->ClientGameConfig.emplace().GemMinToShot = 100;
        config->GameData->GameFeature.emplace();
        SetFeatures(EGameFeatureClient::OPEN);
        Vantora::OutGameLogicManager::Instance().SetLoggedIn(true);
        LobbyPanel::requestJackpot = [this](LobbyPanel::JackpotAnswer answer) {
            asks.push_back(Clock().Now());
            pending = std::move(answer);
        };
        BuildScene([](GameObject* canvas) { Vantora::LobbyViews::Build(canvas); });
    }
    ~LobbyPanelTest() override {
        Vantora::OutGameLogicManager::Instance().SetLoggedIn(false);
        LobbyPanel::requestJackpot = nullptr;
        GameManager::ResetStatics();
    }
    void SetFeatures(EGameFeatureClient status) {
        auto& f = *config->GameData->GameFeature;
        f.PlaygameStatus = f.UserProfileStatus = f.HistoryPlayStatus = f.RankStatus = f.HelpStatus =
            f.LobbyShopStatus = status;
    }
    // The lobby screen with its panel.
    LobbyPanel* ShowLobby() {
        screens.current = SCREEN_CODE::LOBBY;
        Vantora::View::UIManager::Instance()->ShowScreen(Vantora::UI_SCREEN_CODE::LOBBY);
        Step();
        return Vantora::LobbyViews::Panel();
    }
    std::string Text(LobbyPanel* lobby, const char* path) {
        return lobby->GetGameObject()->Find(path)->GetComponent<Platform::Text>()->GetText();
    }
    void Tap(LobbyPanel* lobby, const char* path) {
        lobby->GetGameObject()->Find(path)->GetComponent<Platform::Button>()->Press();
    }
    double SecondsOf(Platform::Nanos n) const { return Platform::NanosToSeconds(n); }
    void Answer(std::optional<std::string> body, int errorCode = 0) {
        auto answer = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(answer);
        if (!body) return answer(nullptr);
        ResponseData data;
        data.errorCode = errorCode;
        data.statusCodeSardane = 200;
        data.data = *body;
        answer(&data);
    }

    GameManager* gm = nullptr;
    Vantora::Darorud2ApiConfig* config = nullptr;
    std::vector<Platform::Nanos> asks;
    LobbyPanel::JackpotAnswer pending;
};

TEST_F(LobbyPanelTest, HeaderShowsOnlyWhileConnected) {
    struct Row {
        bool connected;
        const char* nick;
        int32_t avatar;
        const char* name;   // shown name; empty: untouched
        int32_t avatarAfter;
    };
    const Row rows[] = {
        {false, "Tester", 1, "", 1},
        {true, "Ninechars", 1, "Ninechars", 1},
        {true, "Tenchars10", 2, "Tenchar...", 2},
        {true, "Tester", 3, "Tester", 0},   // one past the last picture
        {true, "Tester", -1, "Tester", 0},
    };
    for (const auto& r : rows) {
        network.connected = r.connected;
        auto& player = Vantora::VantoraMainPlayerInfo::Instance();
        LobbyPanel* lobby = ShowLobby();
        player.nickName = r.nick;
        player.vipName = "VIP Gold";
        player.InGameBalance = 125000;
        player.OutGameBalance = 2500000;
        player.AvatarId = r.avatar;
        Vantora::UIManager::LobbyPanel()->SetupInfo(false);
        const bool shown = *r.name != 0;
        EXPECT_EQ(Text(lobby, "BottomLobby/AvataBox/PlayerName"), r.name) << r.nick;
        EXPECT_EQ(Text(lobby, "TopLobby/Gem/TextGem"), shown ? "125.000" : "0") << r.nick;
        EXPECT_EQ(Text(lobby, "BottomLobby/AvataBox/NameVip"), shown ? "vip gold" : "") << r.nick;
        EXPECT_EQ(player.AvatarId, r.avatarAfter) << r.nick;
        if (shown) {
            auto* image = lobby->GetGameObject()->Find("BottomLobby/AvataBox/ImgContentAvatar/BtnAvatar")->GetComponent<Platform::Image>();
            EXPECT_EQ(image->GetSprite()->name, "Avatar" + std::to_string(r.avatarAfter)) << r.nick;
        }
    }
}

TEST_F(LobbyPanelTest, AViewerWithTooLittleGemIsOfferedTheShopAfterTheLogin) {
    network.connected = true;
    ShowLobby();
    auto& player = Vantora::VantoraMainPlayerInfo::Instance();
    for (auto [gem, viewer] : {std::pair{int64_t{100}, false}, std::pair{int64_t{99}, true}}) {
        player.InGameBalance = gem;
        Vantora::UIManager::LobbyPanel()->SetupInfo(true);
        EXPECT_EQ(Panel()->CheckStatusShowShop(), viewer) << gem;
        EXPECT_EQ(Panel()->CheckShopOpenViewer(), viewer) << gem;
    }
    // A balance refresh never offers it.
    Panel()->HideAllPopup();
    RunFor(kHide);
    Vantora::UIManager::LobbyPanel()->SetupInfo(false);
    EXPECT_FALSE(Panel()->CheckStatusShowShop());
}

TEST_F(LobbyPanelTest, JackpotIsAskedASecondAfterShowingThenFiveSecondsAfterEachAnswer) {
    const Platform::Nanos start = Clock().Now();
    LobbyPanel* lobby = ShowLobby();
    const auto since = [&](size_t i) { return SecondsOf(asks[i] - start); };
    RunFor(0.9);
    EXPECT_TRUE(asks.empty());
    RunFor(0.2);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_NEAR(since(0), 1, 0.05);
    // Answered half a second later: counted up from 10.000.000 over 3 s.
    RunFor(0.5);
    const Platform::Nanos answered = Clock().Now();
    Answer("25000000");
    RunFor(1.5);
    const std::string midway = Text(lobby, "ChooseBtn/JackpotValueText");
    EXPECT_NE(midway, "25.000.000");
    EXPECT_NE(midway, "0");
    RunFor(2);
    EXPECT_EQ(Text(lobby, "ChooseBtn/JackpotValueText"), "25.000.000");
    EXPECT_EQ(asks.size(), 1u);
    RunFor(1.5);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_NEAR(SecondsOf(asks[1] - answered), 5, 1.0 / 50);
    // Unusable answers change nothing; the poll goes on 5 s after each.
    for (auto bad : {std::optional<std::string>{}, std::optional<std::string>{"abc"}, std::optional<std::string>{""},
                     std::optional<std::string>{"26000000 "}}) {
        Answer(bad);
        RunFor(5.05);
        EXPECT_EQ(Text(lobby, "ChooseBtn/JackpotValueText"), "25.000.000");
    }
    ASSERT_EQ(asks.size(), 6u);
    Answer("1", -5);  // a server error code
    RunFor(5.05);
    EXPECT_EQ(Text(lobby, "ChooseBtn/JackpotValueText"), "25.000.000");
    // Hidden: no more asks, and a late answer starts nothing.
    lobby->GetGameObject()->SetActive(false);
    const size_t asked = asks.size();
    Answer("30000000");
    RunFor(12);
    EXPECT_EQ(asks.size(), asked);
    // Shown again: a new poll, a second later, once.
    lobby->GetGameObject()->SetActive(true);
    RunFor(1.1);
    EXPECT_EQ(asks.size(), asked + 1);
}

TEST_F(LobbyPanelTest, IdleLimitDisconnectsAndShowsTheTimeOutOnce) {
    for (int64_t limit : {0, 30}) {
        network.connected = true;
        config->GameData->ClientGameConfig->TimeExistLobby = limit;
        ShowLobby();
        Vantora::UIManager::LobbyPanel()->SetCountTimeInLobby();
        if (limit > 0) {
            RunFor(limit - 0.2);
            EXPECT_TRUE(network.connected) << limit;
            EXPECT_FALSE(Panel()->CheckStatusShowCommandPopup()) << limit;
            RunFor(0.3);
        } else {
            Step();
        }
        EXPECT_FALSE(network.connected) << limit;
        ASSERT_TRUE(Panel()->CheckStatusShowCommandPopup()) << limit;
        EXPECT_EQ(Content(Panel()->Command()), "VTR_TIMEOUT_DISCONNECT") << limit;
        EXPECT_EQ(Panel()->Command()->command, COMMAND_SERVER::DISCONNECT_FROM_CLIENT) << limit;
        // Once: closed (which leaves the game), nothing comes back.
        Panel()->HideCommandPopup();
        RunFor(40);
        EXPECT_FALSE(Panel()->CheckStatusShowCommandPopup()) << limit;
        EXPECT_EQ(screens.shown, std::vector<SCREEN_CODE>{SCREEN_CODE::LOGIN}) << limit;
        screens.shown.clear();
    }
    // Without the game configuration there is nothing to count to.
    config->GameData->ClientGameConfig.reset();
    network.connected = true;
    ShowLobby();
    Vantora::UIManager::LobbyPanel()->SetCountTimeInLobby();
    RunFor(1);
    EXPECT_TRUE(network.connected);
}

TEST_F(LobbyPanelTest, PlayJoinsTheFirstRoomAndClosedFeaturesSendNothing) {
    network.connected = true;
    struct Button {
        const char* path;
        const char* popup;  // the popup the tap opens when its switch is open; empty: none
    };
    const Button buttons[] = {{"ChooseBtn", ""},
                              {"BottomLobby/AvataBox/ImgContentAvatar/BtnAvatar", "Vantora.ProfilePopup"},
                              {"BottomLobby/ListBtn/BtnHistory", "Vantora.HistoryPopup"},
                              {"BottomLobby/ListBtn/BtnRank", "Vantora.RankPopup"},
                              {"BottomLobby/ListBtn/BtnHelp", "Vantora.HelpPopup"},
                              {"BottomLobby/ListBtn/BtnShop", "Vantora.ShopPopup"}};
    struct Status {
        EGameFeatureClient status;
        const char* message;  // the gate's message; empty: passes
    };
    const Status statuses[] = {{EGameFeatureClient::OPEN, ""},
                               {EGameFeatureClient::CLOSE, "VTR_LOCK_FUNTION"},
                               {EGameFeatureClient::COMING_SOON, "VTR_COMMING_SOON"}};
    for (const auto& s : statuses)
        for (const auto& b : buttons) {
            SetFeatures(s.status);
            LobbyPanel* lobby = ShowLobby();
            network.sent.clear();
            Tap(lobby, b.path);
            const bool passes = *s.message == 0;
            const bool join = std::string(b.path) == "ChooseBtn";
            ASSERT_EQ(network.sent.size(), passes && join ? 1u : 0u) << b.path << " " << static_cast<int>(s.status);
            if (passes && join) {
                EXPECT_EQ(network.sent[0].code, Vantora::REQUEST_CODE::MST_CLIENT_JOIN_ROOM);
                EXPECT_EQ(*network.sent[0].table.Get<int32_t>(1), 1);
                EXPECT_TRUE(Active(Panel()->Loading()));
            }
            EXPECT_EQ(Panel()->CheckStatusShowCommandPopup(), !passes) << b.path;
            if (!passes) EXPECT_EQ(Content(Panel()->Command()), s.message) << b.path;
            if (passes && *b.popup) {
                bool open = false;
                for (GameObject* child : Panel()->GetGameObject()->Children())
                    for (auto* c : child->GetComponents<Platform::Component>())
                        open = open || (c->TypeName() == b.popup && child->ActiveSelf());
                EXPECT_TRUE(open) << b.path;
            }
            Panel()->HideAllPopup();
            Panel()->HideLoading();
            RunFor(kHide);
        }
}

TEST_F(LobbyPanelTest, UnderTheStartUpsLoadingWaitNoRoomIsAskedAndTheWaitKeepsItsEnding) {
    // The login not answered yet: the lobby shows under the loading popup. A join or a practice
    // room asked then would enter a room without the login's settings and drop the start-up's
    // own ending of the wait.
    network.connected = true;
    Vantora::OutGameLogicManager::Instance().SetLoggedIn(false);
    LobbyPanel* lobby = ShowLobby();
    network.sent.clear();
    int startUpEnded = 0;
    Panel()->ShowLoading([&] { ++startUpEnded; });
    // Nor does any other button open a popup that would ask under the same wait and take over
    // its ending.
    for (const char* path : {"ChooseBtn", "TopLobby/BtnPlayTry", "BottomLobby/ListBtn/BtnRank", "BottomLobby/ListBtn/BtnHistory",
                             "BottomLobby/ListBtn/BtnShop", "BottomLobby/ListBtn/BtnHelp", "TopLobby/BtnSetting",
                             "TopLobby/Gem/BtnBuyGem", "BottomLobby/AvataBox/ImgContentAvatar/BtnAvatar"})
        Tap(lobby, path);
    EXPECT_TRUE(network.sent.empty());
    EXPECT_TRUE(listRequests.empty());
    RunFor(15.1);
    EXPECT_EQ(startUpEnded, 1);
    EXPECT_FALSE(Active(Panel()->Loading()));
    // The wait ended without the login's answer: a direct tap asks for no room (it would have no
    // seat settings); the player is told, and the message's close leaves the game.
    Tap(lobby, "ChooseBtn");
    EXPECT_TRUE(network.sent.empty());
    ASSERT_TRUE(Panel()->CheckStatusShowCommandPopup());
    EXPECT_EQ(Content(Panel()->Command()), "VTR_NOT_CONNECT_TO_SERVER");
    EXPECT_EQ(Panel()->Command()->command, Vantora::COMMAND_SERVER::KICK_PLAYER);
    // Logged in, the lobby asks again.
    Vantora::OutGameLogicManager::Instance().SetLoggedIn(true);
    Tap(lobby, "ChooseBtn");
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].code, Vantora::REQUEST_CODE::MST_CLIENT_JOIN_ROOM);
}

TEST_F(LobbyPanelTest, BackAsksAndItsOkLeavesTheGame) {
    LobbyPanel* lobby = ShowLobby();
    Tap(lobby, "TopLobby/BtnBack");
    ASSERT_TRUE(Active(Panel()->Confirm()));
    EXPECT_EQ(Content(Panel()->Confirm()), "VTR_EXIT_CONFIRM");
    EXPECT_TRUE(screens.shown.empty());
    RunFor(kShow);
    Press(Panel()->Confirm(), "BtnAccept");
    EXPECT_EQ(screens.shown, std::vector<SCREEN_CODE>{SCREEN_CODE::LOGIN});
}

TEST_F(LobbyPanelTest, OfflineWithoutTheLoginSettingsShowsAMessageAndSendsNothing) {
    network.connected = true;
    LobbyPanel* lobby = ShowLobby();
    network.sent.clear();
    Tap(lobby, "TopLobby/BtnPlayTry");
    EXPECT_TRUE(network.sent.empty());
    EXPECT_TRUE(Panel()->CheckStatusShowCommandPopup());
    EXPECT_FALSE(Active(Panel()->Loading()));
}

}  // namespace
}  // namespace FishBPopups
