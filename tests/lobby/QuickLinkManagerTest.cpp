// The mini-game launcher: window slots, the auto-spin animation, disabled games, event badges,
// the inbox badge and the floating buttons' clicks.

#include "lobby/LobbyFixture.h"
#include "lobby/ListJackpotButton.h"
#include "lobby/ProfileWindow.h"
#include "lobby/QuickLinkButton.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;

namespace {

// Presses the launcher's real buttons in a loaded lobby, steps the engine and reads the outcome
// from the object tree, the window slots and the profile window. Auto spin, currency and
// configuration are set before the menu is opened, and a later change is checked only after
// closing and opening it again. The menu and the jackpot lists sit under QuickLinkPanel, while the
// two floating buttons sit directly under the canvas. Every test loads the lobby before it calls
// Launcher(), which dereferences the instance unchecked.
class QuickLinkManagerTest : public LobbyFixture {
protected:
    QuickLinkManager& Launcher() { return *QuickLinkManager::Instance(); }
    const std::string kMenu = "Canvas/QuickLinkPanel/PanelMenu/";
};

}  // namespace

TEST_F(QuickLinkManagerTest, WindowSlotsByMiniGameId) {
    LoadLobby(EveryGame());
    GameObject* window = GameObject::Create("LuckyWildWindow", Launcher().GetGameObject());
    Launcher().SetMiniGame(window, EMiniGame::LuckyWild);
    EXPECT_EQ(Launcher().GetMiniGame(EMiniGame::LuckyWild), window);
    // The public field and the lookup by id are two views of one slot.
    EXPECT_EQ(Launcher().LuckyWild.Get(), window);
    EXPECT_EQ(Launcher().GetMiniGame(static_cast<EMiniGame>(102)), nullptr);
    Launcher().SetMiniGame(window, static_cast<EMiniGame>(102));  // no slot: ignored
    // The ignored call must not have put the window into some other slot either.
    EXPECT_EQ(Launcher().GetMiniGame(EMiniGame::MiniPoker), nullptr);
}

TEST_F(QuickLinkManagerTest, OpeningShowsAutoSpinDisabledGamesAndEventBadges) {
    auto config = EveryGame();
    // Two cases that must stay apart: an entry switched off disables its button, whereas a game
    // with no entry at all keeps its button enabled.
    for (auto& entry : *config->GamesAvaiable)
        if (entry.GameId == 105) entry.IsAvaiable = false;                                    // Hi-Lo off
    std::erase_if(*config->GamesAvaiable, [](const GameAvaiableConfig& e) { return e.GameId == 115; });  // no entry
    // The event section is optional and has to exist before a flag can be set in it.
    config->EventConfig.emplace();
    config->EventConfig->EventTaiXiu = true;
    LoadLobby(config);
    SignIn(AccountModel{});
    Core()->BtnQuickLink->SetActive(true);  // as the completed sign-in shows it
    Step();
    // The map is optional as well and shared by the whole program; indexing it then creates the
    // MiniPoker entry.
    GameManager::AutoSlotMiniGames.emplace();
    (*GameManager::AutoSlotMiniGames)[EMiniGame::MiniPoker].IsAutoSlot = true;
    auto* poker = Find(kMenu + "BtnMiniPoker");
    // Tinted red first, so the white found after the second opening proves that the launcher
    // resets the colour.
    poker->GetComponent<Platform::Image>()->SetColor({1, 0, 0, 1});

    Find("Canvas/BtnQuickLink")->GetComponent<Platform::Button>()->Press();
    Step();
    EXPECT_TRUE(Shown("Canvas/QuickLinkPanel/PanelMenu"));
    EXPECT_TRUE(poker->GetComponent<Platform::Animator>()->Enabled());
    EXPECT_TRUE(Find(kMenu + "BtnHiLo")->GetComponent<MiniGameButton>()->IsDisabled());
    EXPECT_FALSE(Find(kMenu + "BtnOTT")->GetComponent<MiniGameButton>()->IsDisabled());  // no entry: stays
    EXPECT_TRUE(Shown(kMenu + "BtnTaiXiu/Event"));  // gold
    EXPECT_FALSE(Shown(kMenu + "BtnHiLo/Event"));

    // A second click closes it; auto spin stopped and coin chosen: no animation, white, no badge.
    Find("Canvas/BtnQuickLink")->GetComponent<Platform::Button>()->Press();
    Step();
    EXPECT_FALSE(Shown("Canvas/QuickLinkPanel/PanelMenu"));
    (*GameManager::AutoSlotMiniGames)[EMiniGame::MiniPoker].IsAutoSlot = false;
    // EventTaiXiu is still true in the configuration, so the badge disappears because of the
    // currency alone.
    Core()->CurrencyId = 0;
    Find("Canvas/BtnQuickLink")->GetComponent<Platform::Button>()->Press();
    Step();
    EXPECT_FALSE(poker->GetComponent<Platform::Animator>()->Enabled());
    Platform::Color white = poker->GetComponent<Platform::Image>()->GetColor();
    EXPECT_FLOAT_EQ(white.g, 1);
    EXPECT_FLOAT_EQ(white.a, 1);
    EXPECT_FALSE(Shown(kMenu + "BtnTaiXiu/Event"));
}

TEST_F(QuickLinkManagerTest, InboxAndHistoryOpenTheProfileWindow) {
    LoadLobby(EveryGame());
    // One window serves both pages, so the pointer taken here stays good for the inbox and the
    // history checks.
    ProfileWindow* profile = QuickLinkLoader::Instance()->ProfileInstance();
    Launcher().ShowInboxCount(0);
    EXPECT_FALSE(Shown(kMenu + "BtnHomThu/NotifyInbox"));
    Launcher().ShowInboxCount(3);
    EXPECT_EQ(Find(kMenu + "BtnHomThu/NotifyInbox/TxtInbox")->GetComponent<Platform::Text>()->GetText(), "3");

    // Opened directly, without the floating button, so that the press below can be seen to close
    // it.
    Find("Canvas/QuickLinkPanel/PanelMenu")->SetActive(true);
    Find(kMenu + "BtnHomThu")->GetComponent<Platform::Button>()->Press();
    Step();
    EXPECT_FALSE(Shown("Canvas/QuickLinkPanel/PanelMenu"));
    EXPECT_EQ(profile->CurrentPage(), ProfileWindow::Page::Inbox);
    Launcher().ActiveLichSu();
    EXPECT_EQ(profile->CurrentPage(), ProfileWindow::Page::History);
}

TEST_F(QuickLinkManagerTest, JackpotButtonTogglesTheList) {
    LoadLobby(EveryGame());
    SignIn(AccountModel{});
    Core()->BtnListJackPot->SetActive(true);
    Step();
    auto* button = Find("Canvas/BtnListJackPot")->GetComponent<Platform::Button>();
    button->Press();
    // Time for the opening to finish, so that the scale checked below is its end value of 1.
    RunFor(0.3);
    EXPECT_TRUE(Shown("Canvas/QuickLinkPanel/PanelListSlotJackpot"));
    // The lobby's own jackpot panel gives way while the list is open and comes back when it
    // closes.
    EXPECT_FALSE(Shown("Canvas/PanelGameSelect/SlotJackpot"));
    EXPECT_FLOAT_EQ(Find("Canvas/QuickLinkPanel/PanelListSlotJackpot")->GetTransform()->LocalScale().x, 1);
    button->Press();
    RunFor(0.3);
    EXPECT_FALSE(Shown("Canvas/QuickLinkPanel/PanelListSlotJackpot"));
    EXPECT_TRUE(Shown("Canvas/PanelGameSelect/SlotJackpot"));

    // Hiding the button forgets the open list: the next press opens again.
    button->Press();
    RunFor(0.3);
    Core()->BtnListJackPot->SetActive(false);
    EXPECT_FALSE(Find("Canvas/BtnListJackPot")->GetComponent<ListJackpotButton>()->IsShow());
}

TEST_F(QuickLinkManagerTest, HidingTheLauncherHidesTheSpinWindows) {
    LoadLobby(EveryGame());
    GameObject* poker = GameObject::Create("MiniPokerWindow", Launcher().GetGameObject());
    GameObject* bauCua = GameObject::Create("BauCuaWindow", Launcher().GetGameObject());
    Launcher().SetMiniGame(poker, EMiniGame::MiniPoker);
    Launcher().SetMiniGame(bauCua, EMiniGame::BauCua);
    Launcher().GetGameObject()->SetActive(false);
    // Both windows are children of the hidden launcher, so ActiveInHierarchy would be false for
    // either. ActiveSelf shows which one was switched off itself: MiniPoker was, BauCua was not.
    EXPECT_FALSE(poker->ActiveSelf());
    EXPECT_TRUE(bauCua->ActiveSelf());
}
