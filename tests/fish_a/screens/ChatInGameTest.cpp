// The table's chat box: the ring of lines from the server's relay, names cut and coloured, player
// text escaped, the one-second limit of typed lines against quick phrases, emoticons, Enter and
// Control, and a viewer, on the manual clock with a recording sender.
#include <gtest/gtest.h>

#include "fish_a/core/protocol/IGameLogic.h"
#include "fish_a/screens/ChatInGameManager.h"
#include "fish_a/screens/MenuPanel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Vurev::ChatInGameManager;
using Vurev::REQUEST_CODE;
using Vurev::STATUS_SHOW_CHAT;

// Exercises a ChatInGameManager wired by hand from bare nodes, with no server behind it. The
// fixture installs this stub as the game logic the chat asks about viewers, and swaps
// MenuPanel::sender for a recorder, so every request made through it lands in `sent`. Tests call
// the manager directly or tap keys, advance the clock with Step or RunFor, then read two separate
// results: `listContent` and `chatBox` for what is shown, and `sent` or Lines() for what went out.
// A sent line does not appear in the box by itself; only ShowMessenger and ShowMessengerNotify add
// lines here.
class Table : public Vurev::IGameLogic {
public:
    // Read through IsViewer at each call, so a test can change it after the manager has been
    // built.
    bool viewer = false;
    bool IsGameStarted() const override { return true; }
    void LeaveTable() override {}
    int32_t GameType() const override { return 1; }
    bool IsViewer() const override { return viewer; }
    bool IsBadViewer() const override { return false; }
    void SetBadViewer(bool) override {}
    bool LocalSeatIsBadViewer() const override { return false; }
};

class ChatInGameTest : public Platform::Testing::EngineTest {
protected:
    // One recorded request; the parameter table is moved in, so it stays readable after the call
    // that sent it has returned.
    struct Sent {
        REQUEST_CODE code;
        Platform::Realtime::ParameterTable table;
    };

    ChatInGameTest() {
        Vurev::IGameLogic::SetInstance(&table);
        // The recorder captures this fixture and returns true for every request, so no test here
        // covers a refused send.
        Vurev::MenuPanel::sender = [this](REQUEST_CODE code, Vurev::SendRequest::Table t) {
            sent.push_back({code, std::move(t)});
            return true;
        };
        GameObject* node = GameObject::Create("Chat");
        chat = node->AddComponent<ChatInGameManager>();
        chat->chatBox = GameObject::Create("TxtChat", node)->AddComponent<Platform::Text>();
        chat->inputChat = GameObject::Create("InputChat", node)->AddComponent<Platform::InputField>();
        chat->btnChat = GameObject::Create("BtnChat", node)->AddComponent<Platform::Toggle>();
        chat->btnChatIcon = GameObject::Create("BtnIcon", node)->AddComponent<Platform::Toggle>();
        chat->listIconChat = GameObject::Create("ListIcon", node, false);
        chat->bgChatShow = GameObject::Create("BgShow", node, false);
        chat->bgChatHide = GameObject::Create("BgHide", node);
        chat->maskTextChat = GameObject::Create("Mask", node);
        chat->btnClose = GameObject::Create("BtnClose", node);
        chat->quickPhrases = GameObject::Create("QuickPhrases", node);
        Step();
    }
    // Both statics point into this fixture, so they are cleared before its members are destroyed;
    // otherwise a later test could call through a dangling pointer.
    ~ChatInGameTest() override {
        Vurev::MenuPanel::sender = nullptr;
        Vurev::IGameLogic::SetInstance(nullptr);
    }

    // The chat lines sent, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // Parameter 1 of a room chat request is its text. Emoticon requests carry an int32_t under
        // the same key, so they are filtered out by code before the string is read.
        for (const Sent& s : sent)
            if (s.code == REQUEST_CODE::MST_CLIENT_CHAT_IN_ROOM) lines.push_back(*s.table.Get<std::string>(1));
        return lines;
    }
    void Type(const std::string& text) { chat->inputChat->SetText(text); }
    bool InputSelected() const {
        return Platform::EventSystem::Current().CurrentSelectedGameObject() == chat->inputChat->GetGameObject();
    }

    Table table;
    std::vector<Sent> sent;
    ChatInGameManager* chat = nullptr;
};

TEST_F(ChatInGameTest, TheBoxKeepsTheLastFifteenLinesOldestFirst) {
    for (int i = 1; i <= 16; ++i) chat->ShowMessenger("p", "line " + std::to_string(i), false);
    ASSERT_EQ(chat->listContent.size(), 15u);
    const std::string& text = chat->chatBox->GetText();
    // Each line is written with a newline in front of it, the first included, so the text starts
    // with one and has none at the end.
    EXPECT_TRUE(text.starts_with("\n<color=#ffff00ff>p</color>: line 2\n")) << text;
    EXPECT_TRUE(text.ends_with("\n<color=#ffff00ff>p</color>: line 16")) << text;
    EXPECT_EQ(text.find("line 1\n"), std::string::npos);

    chat->ClearAllChat();
    EXPECT_TRUE(chat->listContent.empty());
    EXPECT_EQ(chat->chatBox->GetText(), "");
}

TEST_F(ChatInGameTest, NamesAreCutByCharactersColouredAndShownWithoutTheirMarkup) {
    struct Case {
        const char* name;
        std::string nick, content;
        bool own;
        std::string line;
    };
    // Markup is removed first, then the length is counted in characters: up to ten stay whole, and
    // longer names keep eight plus "...". "Trần Thị Hà" has eleven characters, so it becomes "Trần
    // Thị...", while the tagged "Red" counts as three and is not cut. A "<" that opens no tag gets
    // a zero-width space after it, which keeps the text from being read as markup.
    const Case cases[] = {
        {"ten letters stay whole", "ABCDEFGHIJ", "hi", false, "<color=#ffff00ff>ABCDEFGHIJ</color>: hi"},
        {"eleven are cut to eight", "ABCDEFGHIJK", "hi", false, "<color=#ffff00ff>ABCDEFGH...</color>: hi"},
        {"a Vietnamese name is cut by letters, not bytes", "Trần Thị Hà", "chào", false,
         "<color=#ffff00ff>Trần Thị...</color>: chào"},
        {"the own name is orange", "Tester", "hi", true, "<color=#ffa500ff>Tester</color>: hi"},
        {"tags in a name and a line show their letters only", "<b>Bo</b>", "<color=#FF0000FF>[System]</color> gift",
         false, "<color=#ffff00ff>Bo</color>: [System] gift"},
        {"a long tagged name loses its tags before the cut", "<color=#FF0000FF>Red</color>", "hi", false,
         "<color=#ffff00ff>Red</color>: hi"},
        {"a long name is cut after its tags went", "<color=#FF0000FF>Captain Nemo</color>", "hi", false,
         "<color=#ffff00ff>Captain ...</color>: hi"},
        {"a \"<\" that opens no tag stays, escaped", "a<3", "x < y <b>z", false,
         "<color=#ffff00ff>a<\u200B3</color>: x <\u200B y z"},
    };
    for (const Case& c : cases) {
        chat->ShowMessenger(c.nick, c.content, c.own);
        EXPECT_EQ(chat->listContent.back(), c.line) << c.name;
    }
    chat->ShowMessengerNotify("maintenance", true);
    EXPECT_EQ(chat->listContent.back(), "<color=#ff0000ff>maintenance</color>");
    EXPECT_EQ(ChatInGameManager::SetColorText("x", Vurev::COLOR_CHAT::NONE), "x");
    // A value outside the handled colours gives an empty string, unlike NONE, which returns the
    // text unchanged.
    EXPECT_EQ(ChatInGameManager::SetColorText("x", static_cast<Vurev::COLOR_CHAT>(6)), "");
}

TEST_F(ChatInGameTest, TypedLinesWaitASecondQuickPhrasesDoNotAndNothingIsAddedOnSend) {
    // The limit counts from the box waking: a line typed at once waits.
    Type("too soon");
    chat->SendMessenger();
    EXPECT_TRUE(Lines().empty());
    RunFor(1.0, 0.1);

    struct Step {
        double after;
        const char* typed;
        bool sent;
    };
    // "first" goes out at 0.0 s, "second" is refused at 0.5 s and accepted at 1.0 s. Quick phrases
    // are sent at 0.0 and 0.5 s in between, so this also shows that neither a quick phrase nor a
    // refused try restarts the second.
    const Step steps[] = {{0.0, "first", true}, {0.5, "second", false}, {0.5, "second", true}};
    size_t expected = 0;
    for (const Step& s : steps) {
        RunFor(s.after, 0.1);
        Type(s.typed);
        chat->SendMessenger();
        // The bool adds 1 for a line that should go out and 0 for a refused one; the quick phrase
        // below adds its own 1.
        expected += s.sent;
        ASSERT_EQ(Lines().size(), expected) << s.typed;
        // A refused line stays in the input, so the player can send it again without retyping.
        EXPECT_EQ(chat->inputChat->GetText(), s.sent ? "" : s.typed);
        // A quick phrase right after goes at once and leaves the input alone.
        chat->SendFastMessenger("Nice shot!");
        ++expected;
        EXPECT_EQ(Lines().back(), "Nice shot!");
    }
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "Nice shot!", "Nice shot!", "second", "Nice shot!"}));
    // An empty input sends nothing; the box shows only what the server relays.
    RunFor(1.0, 0.1);
    // A full second has passed, so the empty text is the only thing left that can hold this send
    // back.
    Type("");
    chat->SendMessenger();
    EXPECT_EQ(Lines().size(), 5u);
    EXPECT_TRUE(chat->listContent.empty());
}

TEST_F(ChatInGameTest, EmoticonsOneToEightCloseTheBoxAndSendTheirNumber) {
    Platform::LogCapture log;
    // 1 and 8 are the ends of the valid range, and 0 and 9 lie just outside it.
    for (int icon : {0, 1, 8, 9}) {
        chat->ClickEnter();
        chat->SendChatIcon(icon);
        const bool valid = icon >= 1 && icon <= 8;
        // A refused number leaves the box open, so CheckShow is expected to be the opposite of
        // `valid`.
        EXPECT_EQ(chat->CheckShow(), !valid) << icon;
        if (valid) {
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.back().code, REQUEST_CODE::MST_CLIENT_CHAT_EMOTICON);
            EXPECT_EQ(*sent.back().table.Get<int32_t>(1), icon);
        }
        // Closes the box that a refused number left open, so each pass starts closed; after a
        // valid number it is a second close.
        chat->ClickBtnHide();
    }
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_TRUE(log.Contains("emoticon 9"));
    EXPECT_FALSE(chat->btnChat->IsOn());
}

// The open box's controls show only while it is open: closing it, by Close or by an emoticon, takes
// the emoticon list, the quick phrases and Close away with it, and opening brings them back.
TEST_F(ChatInGameTest, TheOpenBoxsControlsLeaveWithIt) {
    const auto shown = [this] {
        return std::vector<bool>{chat->listIconChat->ActiveSelf(), chat->quickPhrases->ActiveSelf(),
                                 chat->btnClose->ActiveSelf()};
    };
    // The fixture does not build these nodes in the closed state, so one close sets the starting
    // point before the loop.
    chat->ClickBtnHide();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    for (bool byEmoticon : {false, true}) {
        SCOPED_TRACE(byEmoticon ? "emoticon" : "close");
        chat->ClickEnter();
        EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
        if (byEmoticon)
            chat->SendChatIcon(3);
        else
            chat->ClickBtnHide();
        EXPECT_FALSE(chat->CheckShow());
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    }
}

TEST_F(ChatInGameTest, EnterOpensTheBoxThenSendsAndControlEmptiesTheInput) {
    // Gets past the one-second limit that counts from waking; otherwise the Enter that sends
    // "hello" could be refused.
    RunFor(1.0, 0.1);
    auto& input = Platform::Input::Current();
    input.TapKey(Platform::KeyCode::Return);
    Step();
    EXPECT_TRUE(chat->CheckShow());
    EXPECT_TRUE(InputSelected());
    EXPECT_TRUE(chat->btnChat->IsOn());
    // Typing selects the tall box without the emoticon list.
    Step();
    EXPECT_EQ(chat->Layout(), STATUS_SHOW_CHAT::SHOW_NORMAL);
    EXPECT_FALSE(chat->listIconChat->ActiveSelf());

    Type("hello");
    // The same key now sends, because the box is already open; the box and the input's focus must
    // both survive, so the player can go on typing.
    input.TapKey(Platform::KeyCode::Return);
    Step();
    EXPECT_EQ(Lines(), std::vector<std::string>{"hello"});
    EXPECT_TRUE(chat->CheckShow());
    EXPECT_TRUE(InputSelected());

    Type("oops");
    input.PressKey(Platform::KeyCode::LeftControl);
    Step();
    EXPECT_EQ(chat->inputChat->GetText(), "");
    // Control is let go and a frame is run, so the held key has no part in the closing checks
    // below.
    input.ReleaseKey(Platform::KeyCode::LeftControl);
    Step();

    // Closing fades the lines and shows the closed background.
    chat->ClickBtnHide();
    EXPECT_EQ(chat->Layout(), STATUS_SHOW_CHAT::HIDE);
    EXPECT_FLOAT_EQ(chat->chatBox->GetColor().a, 0.5f);
    EXPECT_TRUE(chat->bgChatHide->ActiveSelf());
    EXPECT_FALSE(chat->bgChatShow->ActiveSelf());
}

TEST_F(ChatInGameTest, AViewerReadsButCannotOpenTheBox) {
    table.viewer = true;
    chat->HideChatViewer();
    EXPECT_FALSE(chat->btnChat->GetGameObject()->ActiveSelf());
    // Drops any focus first, so Enter is tested as the key that would open the box rather than
    // send from it.
    Platform::EventSystem::Current().SetSelectedGameObject(nullptr);
    Platform::Input::Current().TapKey(Platform::KeyCode::Return);
    Step();
    EXPECT_FALSE(chat->CheckShow());
    // Turns the toggle on without its callback, then calls the click handler directly, so the
    // handler itself has to refuse a viewer.
    chat->btnChat->SetIsOnWithoutNotify(true);
    chat->ClickBtnChat();
    EXPECT_FALSE(chat->CheckShow());
    chat->ShowMessenger("Shark", "hi", false);
    EXPECT_EQ(chat->listContent.size(), 1u);

    // Seated again: the button is back and an open box stays open.
    table.viewer = false;
    chat->ShowChatNotViewer();
    EXPECT_TRUE(chat->btnChat->GetGameObject()->ActiveSelf());
    chat->ClickEnter();
    // Called a second time with the box open, because returning to a seat must not close a box
    // already in use.
    chat->ShowChatNotViewer();
    EXPECT_TRUE(chat->CheckShow());
}

}  // namespace
