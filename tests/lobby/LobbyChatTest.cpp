// The room picker's chat box (lines, tabs, the 50-line cap, join answers) and a table's quick
// chat (phrase layout, routing to the table's hubs, emoticons).
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "core/FlashMessageManager.h"
#include "lobby/ChatContend.h"
#include "lobby/ChatInGameManager.h"
#include "lobby/EmotionScript.h"
#include "lobby/FastMessageScript.h"
#include "net/hubs/ChatHub.h"
#include "support/FakeHubPeer.h"

using Platform::GameObject;

namespace {

// Table hubs that keep what they are asked to send.
class CardHub final : public ICardGameHub {
public:
    // Kept in call order, so a test can compare the whole sequence and notice a repeated or
    // misplaced message.
    std::vector<std::string> sent;
    void SendMessage(const std::string& message) override { sent.push_back(message); }
    void ExitLobby() override {}
};
// The casino counterpart has a separate interface and its own slot on Core(), which lets a test
// install either hub or both.
class CasinoHub final : public ICasinoHub {
public:
    std::vector<std::string> sent;
    void SendMessage(const std::string& message) override { sent.push_back(message); }
    void ExitGame() override {}
};

// Loads the lobby with known chat thresholds and builds the room picker's box on demand. Text and
// Hint read the box field directly, so a test must call Box() before using them.
class LobbyChatTest : public LobbyFixture {
protected:
    void SetUp() override {
        auto config = EveryGame();
        // These three numbers come back in the refusal hints of the join test: 10000 for the
        // balance, 1 for the VIP points and 7 for the level.
        config->ChatConfig = ChatConfig{.MinMoxAllowChat = 10000, .MinVippointAllowChat = 1, .MinLevelAllowChat = 7};
        LoadLobby(config);
        Core()->ChatChannelCurGame = "game_poker";
    }
    // The box is built on the first call and then reused. Building it late lets a test connect the
    // chat hub beforehand, and the single step gives the new object a frame to start up.
    ChatContend* Box() {
        if (!box) {
            box = ChatContend::Build(GameObject::Create("Picker"));
            Step();
        }
        return box;
    }
    std::string Text() { return box->textchat->GetText(); }
    std::string Hint() { return dynamic_cast<Platform::Text*>(box->inputChatMessage->Placeholder())->GetText(); }
    // Yields an empty string when no toast exists, so a missing toast fails the comparison instead
    // of crashing the test.
    std::string Toast() const { return Core()->Message && Core()->Message->Content ? Core()->Message->Content->GetText() : ""; }
    // Expected texts go through the same translation table, so the tests depend on keys and not on
    // the wording of a language.
    static std::string T(const char* key) { return VerrinLocalization::GetTranslationText(key); }

    ChatContend* box = nullptr;
};

TEST_F(LobbyChatTest, TheBoxStartsOnTheRoomTabAndDrawsOnlyThatTabsLines) {
    Box();
    EXPECT_FALSE(box->IsChattingWorld());
    // The first argument selects the world list (true) or the room list (false). A line for the
    // hidden tab is stored but not drawn.
    box->AddInputMessage(false, "<b>Lan</b>: ", "hi");
    box->AddInputMessage(true, "<b>Minh</b>: ", "world line");
    EXPECT_EQ(Text(), "<b>Lan</b>: hi\n");
    ASSERT_EQ(box->TheWorldChatContend.size(), 1u);
    EXPECT_EQ(box->TheWorldChatContend[0].Contend, "world line");

    // The world tab: the text is emptied, the world list joined again, and its history redrawn once.
    box->chatWord->SetIsOn(true);
    EXPECT_TRUE(box->IsChattingWorld());
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(box->TheWorldChatContend.empty());
    box->ReplaceHistory(true, {{"A: ", "one"}, {"B: ", "two"}});
    EXPECT_EQ(Text(), "A: one\nB: two\n");
    EXPECT_EQ(box->LineCount(), 2);
    // A second history in the same activation stores the lines but writes nothing.
    box->ReplaceHistory(true, {{"C: ", "three"}});
    EXPECT_EQ(Text(), "A: one\nB: two\n");
    // Waits just past the fill delay so that late drawing would have happened. The stored list
    // then holds one line and not three, because a history replaces the earlier lines rather than
    // adding to them.
    RunFor(ChatContend::FillWaitSeconds + 0.05);
    EXPECT_EQ(box->TheWorldChatContend.size(), 1u);
    // An empty history empties the list and the text.
    box->ClearHistory(true);
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(box->TheWorldChatContend.empty());
}

TEST_F(LobbyChatTest, FiftyLinesAreKeptOnScreenAndThePivotFollowsTheHeight) {
    Box();
    // Named after the height of the text, not the pivot value: a short text has pivot y 1, a tall
    // one -1.
    const Platform::Vector2 low{0.5f, 1}, high{0.5f, -1};
    box->AddInputMessage(false, "P: ", "0");
    EXPECT_EQ(box->RectChat->Pivot(), low);
    for (int i = 1; i <= 50; ++i) box->AddInputMessage(false, "P: ", std::to_string(i));
    EXPECT_EQ(box->LineCount(), ChatContend::MAX_LINE_COUNT);
    EXPECT_EQ(Text().substr(0, 6), "P: 1\nP");
    EXPECT_EQ(Text().substr(Text().size() - 6), "P: 50\n");
    EXPECT_EQ(box->TheRoomChatContend.size(), 51u);  // the stored list is not capped
    EXPECT_EQ(box->RectChat->Pivot(), high);
}

TEST_F(LobbyChatTest, JoinAnswersSetThePlaceholderAndTheLaterAnswerWins) {
    Box();
    struct Case {
        int32_t status;
        std::string hint;
        bool open;
    };
    // Each refusal has its own hint, three of them with the threshold from the fixture's
    // configuration. An unknown negative code falls back to a general text, whose trailing space
    // is part of the expected string. Both 0 and the positive 3 open the input.
    const Case cases[] = {{-70004, T("me51") + " 7", false},   {-70003, T("me50") + " 1 VP", false},
                          {-70002, T("me-48"), false},         {-70001, T("me50") + " 10000 Zul", false},
                          {-12345, T("me54") + " ", false},    {0, T("chat66"), true},
                          {3, T("chat66"), true}};
    for (const Case& c : cases) {
        box->OnRegisterChatDone(c.status);
        EXPECT_EQ(Hint(), c.hint) << c.status;
        EXPECT_EQ(box->inputChatMessage->Interactable(), c.open) << c.status;
        // The send button stays enabled after a refusal too; only the input field is locked.
        EXPECT_TRUE(box->sendMessage->Interactable()) << c.status;
    }
    // A refusal directly followed by a success must leave the input open, so the earlier answer
    // may not stick.
    box->OnRegisterChatDone(-70003);
    box->OnRegisterChatDone(0);
    EXPECT_TRUE(box->inputChatMessage->Interactable());
}

TEST_F(LobbyChatTest, AnEmptyInputIsRefusedWithAToastAndSpacesAreSent) {
    // The fake peer is declared before the hub connects, and its scope lasts until the end of the
    // test.
    Platform::Testing::FakeHubPeerScope peer;
    Core()->ChatHub->Init("http://chat.test/chatHub");
    // Init returns before the connection is ready, so the test waits for the flag; otherwise a
    // press could meet a hub that is still down.
    ASSERT_TRUE(RunUntil([&] { return Core()->ChatHub->IsInit; }, 1));
    Box();
    box->inputChatMessage->SetText("");
    box->sendMessage->Press();
    EXPECT_EQ(Toast(), T("chat72"));
    // Only a truly empty input is refused here. The table's quick chat differs: it trims its text
    // and sends nothing for blanks.
    box->inputChatMessage->SetText("   ");
    box->sendMessage->Press();
    EXPECT_EQ(box->inputChatMessage->GetText(), "");  // sent, and the box draws nothing itself
    EXPECT_EQ(Text(), "");
}

TEST_F(LobbyChatTest, ALineTypedAfterTheChatServerDroppedTheHubIsKeptAndThePlayerIsTold) {
    Platform::Testing::FakeHubPeerScope peer;
    ChatHub& hub = *Core()->ChatHub;
    hub.Init("http://chat.test/chatHub");
    ASSERT_TRUE(RunUntil([&] { return hub.IsInit; }, 1));
    Box();
    box->inputChatMessage->SetText("hello");
    box->sendMessage->Press();
    EXPECT_EQ(box->inputChatMessage->GetText(), "");
    // Gives the outgoing call time to reach the peer before the count is taken as the baseline for
    // the check at the end.
    Step(0.1);
    const size_t sent = peer->Calls().size();
    EXPECT_GT(sent, 0u);
    // The server drops the hub; it stays down for the session.
    peer->Socket(0).Drop();
    // The drop is noticed with a delay. Pressing send before the flag falls would test a connected
    // hub instead.
    ASSERT_TRUE(RunUntil([&] { return !hub.IsInit; }, 1));
    box->inputChatMessage->SetText("still there?");
    box->sendMessage->Press();
    // The text is cleared only when the line could be handed over, so the player does not lose
    // what was typed.
    EXPECT_EQ(box->inputChatMessage->GetText(), "still there?");
    EXPECT_EQ(Toast(), T("app013"));
    // A late send would arrive during this step and change the count.
    Step(0.1);
    EXPECT_EQ(peer->Calls().size(), sent);
}

class QuickChatTest : public LobbyChatTest {
protected:
    // The base set-up comes first because it loads the lobby and its chat configuration. The
    // measuring hook must be in place before the panel is built and captions are laid out.
    void SetUp() override {
        LobbyChatTest::SetUp();
        // A caption's width is what its text says ("w200" is 190 wide, plus the padding of 10).
        Platform::Text::SetMeasureHook([](const Platform::Text& t, float) {
            // A caption starting with "w" must go on with a number, since std::stof throws
            // otherwise. Other texts measure 40 wide.
            const std::string& s = t.GetText();
            return Platform::Vector2{s.size() > 1 && s[0] == 'w' ? std::stof(s.substr(1)) - 10 : 40.f, 20.f};
        });
        chat = ChatInGameManager::Build(GameObject::Create("Table"), {"smile", "cry"});
    }
    // The hook is static and would otherwise carry over into later tests.
    void TearDown() override { Platform::Text::SetMeasureHook({}); }
    // Puts a recording hub where the quick chat looks for the card table's hub, and returns it so
    // the test can read what arrived.
    CardHub* Card() {
        auto* hub = GameObject::Create("CardHub")->AddComponent<CardHub>();
        Core()->CurGameHub = Platform::Handle<ICardGameHub>(hub);
        return hub;
    }
    CasinoHub* Casino() {
        auto* hub = GameObject::Create("CasinoHub")->AddComponent<CasinoHub>();
        Core()->CurCasinoHub = Platform::Handle<ICasinoHub>(hub);
        return hub;
    }
    // Activation is what lays out the current game's phrases, so CurGame has to be set before this
    // call.
    void Open() {
        chat->GetGameObject()->SetActive(true);
        Step();
    }
    ChatInGameManager* chat = nullptr;
};

TEST_F(QuickChatTest, PhrasesAreLaidOutInRowsFromTheStartCursor) {
    Open();
    for (const auto& b : chat->Pool()) b->GetGameObject()->SetActive(false);
    chat->InitFastMessage();  // the current game (none) has no phrases
    EXPECT_EQ(chat->Cursor(), ChatInGameManager::StartCursor);
    for (const char* p : {"w200", "w300", "w200"}) chat->SpawnMessage(p);
    ASSERT_EQ(chat->Pool().size(), 3u);
    struct Left {
        float x, y, width;
    };
    // The first button spans 20 to 220, and after a gap of 15 the next starts at 235 and ends at
    // 535. A third of width 200 would run from 550 to 750, which no longer fits, so it wraps to x
    // 20 and one row down, 220 - 55 = 165.
    const Left expected[] = {{20, 220, 200}, {235, 220, 300}, {20, 165, 200}};
    for (size_t i = 0; i < 3; ++i) {
        Platform::Transform* rect = chat->Pool()[i]->GetGameObject()->GetTransform();
        EXPECT_EQ(rect->SizeDelta(), (Platform::Vector2{expected[i].width, 50})) << i;
        // The anchored x is the button's centre, so half the width is added to the left edge: 20 +
        // 100 = 120 for the first.
        EXPECT_EQ(rect->AnchoredPosition(), (Platform::Vector2{expected[i].x + expected[i].width / 2, expected[i].y})) << i;
    }
    // Opening again hides the pooled buttons and lays the game's phrases out from the start.
    chat->GetGameObject()->SetActive(false);
    Core()->CurGame = EGame::TLMN;
    Open();
    // Read after opening, because opening can put the built-in chat configuration in place of the
    // fixture's.
    const auto* phrases = GameManager::GameConfig()->ChatConfig->ChatInGameContent.Find(EGame::TLMN);
    ASSERT_TRUE(phrases);
    size_t shown = 0;
    // Active buttons are counted rather than the pool's size, as the pool may keep more buttons
    // than the game has phrases.
    for (const auto& b : chat->Pool()) shown += b->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, phrases->size());
    EXPECT_EQ(chat->Pool()[0]->Content, (*phrases)[0]);
    // The built-in thresholds are in force from now on.
    EXPECT_EQ(GameManager::GameConfig()->ChatConfig->MinMoxAllowChat, ChatConfig::GetDefault().MinMoxAllowChat);
}

TEST_F(QuickChatTest, WhatIsChosenGoesToTheCardHubTheCasinoHubOrBoth) {
    struct Case {
        bool card, casino;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        // Clearing both slots keeps a hub from the previous case from receiving messages.
        Core()->CurGameHub = {};
        Core()->CurCasinoHub = {};
        CardHub* card = c.card ? Card() : nullptr;
        CasinoHub* casino = c.casino ? Casino() : nullptr;
        Core()->CurGame = EGame::TLMN;
        Open();
        // The outer spaces must be gone when the text arrives at the hub.
        chat->IfMessage->SetText("  hello table  ");
        chat->BtnSend->Press();
        EXPECT_FALSE(chat->GetGameObject()->ActiveSelf());
        // Sending closes the panel, so it is opened again before the next choice.
        Open();
        chat->Pool()[0]->GetGameObject()->GetComponent<Platform::Button>()->Press();
        EXPECT_FALSE(chat->GetGameObject()->ActiveSelf());
        Open();
        GameObject* smile = chat->GetGameObject()->Find("PanelEmotion/Emotion_smile");
        smile->GetComponent<Platform::Button>()->Press();
        // An emoticon travels as an ordinary message; the prefix before its name is what marks it.
        EXPECT_EQ(smile->GetComponent<EmotionScript>()->LastSent(), "__<emoticon>smile");
        const std::vector<std::string> expected{"hello table", chat->Pool()[0]->Content, "__<emoticon>smile"};
        if (card) EXPECT_EQ(card->sent, expected);
        if (casino) EXPECT_EQ(casino->sent, expected);
        // Closes the panel explicitly so that the next case starts from a closed one.
        chat->GetGameObject()->SetActive(false);
    }
}

TEST_F(QuickChatTest, ABlankInputSendsNothingButClosesThePanel) {
    // With a hub installed, an empty record shows that the blank was held back and not that there
    // was nowhere to send it.
    CardHub* card = Card();
    for (const char* text : {"", "   \t"}) {
        Open();
        chat->IfMessage->SetText(text);
        chat->BtnSend->Press();
        EXPECT_FALSE(chat->GetGameObject()->ActiveSelf());
        EXPECT_EQ(chat->IfMessage->GetText(), "");
    }
    EXPECT_TRUE(card->sent.empty());
}

}  // namespace
