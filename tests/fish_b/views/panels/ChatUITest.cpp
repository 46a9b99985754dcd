// The room chat box: what a typed line or a fast-chat phrase needs to go, how notices and chat
// lines share the nine shown lines, the colours open and closed, and names and contents that
// carry markup of their own.
#include <gtest/gtest.h>

#include <sstream>

#include "core/Utils.h"
#include "fish_b/views/panels/HudFixture.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/InputField.h"

namespace FishBHud {
namespace {

using Vantora::NOTIFICATION_TYPE;

class ChatTest : public HudFixture {
protected:
    Vantora::ChatUI& Chat() { return *hud->Chat(); }
    bool IsShown(const std::string& path) const { return HudFixture::Shown(path); }
    Platform::InputField* Input() { return At<Platform::InputField>("ChatBox/BoxChat/ImgBackgroundShow/IFChat"); }
    std::string Shown() { return TextAt("ChatBox/BoxChat/markText/TextBox"); }
    // The shown lines without the line break before each.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        std::string text = Shown();
        if (text.empty()) return lines;
        std::istringstream in(text.substr(1));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The chat lines' content and the notices' names, as shown.
    std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        for (const auto& line : Lines()) {
            const size_t open = line.find('>');
            const size_t close = line.find('<', open);
            const std::string name = line.substr(open + 1, close - open - 1);
            tags.push_back(name);
        }
        return tags;
    }
    std::vector<std::string> SentTexts() {
        std::vector<std::string> texts;
        for (const auto& s : network.sent)
            if (const std::string* t = s.table.Get<std::string>(1)) texts.push_back(*t);
        return texts;
    }
};

TEST_F(ChatTest, ATypedLineNeedsThreeCharactersAndASecondSinceTheLastWhileFastChatGoesAtOnce) {
    struct Case {
        const char* typed;
        bool sent;
    };
    const Case cases[] = {
        {"", false}, {"ab", false}, {"abc", true}, {"ơi", false} /* 2 characters in 4 bytes */,
        {"Ơi!", true} /* 3 characters in 5 bytes */,
    };
    for (const auto& c : cases) {
        network.sent.clear();
        RunFor(1.1);
        Input()->SetText(c.typed);
        Chat().SendMessenger();
        EXPECT_EQ(!network.sent.empty(), c.sent) << c.typed;
        // A line that went leaves the input empty; one that did not stays.
        EXPECT_EQ(Input()->GetText(), c.sent ? "" : c.typed) << c.typed;
    }
    // Two valid sends within a second: only the first goes; a fast-chat tap right after goes.
    network.sent.clear();
    RunFor(1.1);
    Input()->SetText("first");
    Chat().SendMessenger();
    RunFor(0.5);
    Input()->SetText("second");
    Chat().SendMessenger();
    Chat().ClickFastChat(3);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"first", "VTR_BTN_FASTCHAT_3"}));
    EXPECT_EQ(Input()->GetText(), "second");
    for (const auto& s : network.sent) EXPECT_EQ(s.code, Vantora::REQUEST_CODE::MST_CLIENT_CHAT_IN_ROOM);
    // Chat goes without the screen test: a fast-chat tap sends on any screen.
    for (auto screen : {Vantora::SCREEN_CODE::OFFLINE, Vantora::SCREEN_CODE::LOBBY, Vantora::SCREEN_CODE::UNSET}) {
        screens.current = screen;
        Chat().ClickFastChat(1);
        EXPECT_EQ(SentTexts().back(), "VTR_BTN_FASTCHAT_1");
    }
    screens.current = Vantora::SCREEN_CODE::INGAME;
    // The send button is the same send.
    RunFor(1.1);
    At<Platform::Button>("ChatBox/BoxChat/ImgBackgroundShow/BtnEnterChat")->OnClick().Invoke();
    EXPECT_EQ(SentTexts().back(), "second");
}

TEST_F(ChatTest, NoticesStandAboveChatLinesAndTheNineLinesSplitFourToFiveWhenBothCompete) {
    struct Case {
        int chats, notices;
        int shownNotices, shownChats;
    };
    const Case cases[] = {{3, 3, 3, 3}, {9, 9, 4, 5}, {2, 9, 7, 2}, {8, 3, 3, 6}, {12, 0, 0, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.chats) + " chats, " + std::to_string(c.notices) + " notices");
        Chat().ClearAllChat();
        for (int i = 1; i <= c.notices; ++i) Chat().ShowMessengerNotify(100, "n" + std::to_string(i), NOTIFICATION_TYPE::BIG_FISH);
        for (int i = 1; i <= c.chats; ++i) Chat().ShowMessengerChat("c" + std::to_string(i), "hi", false);
        std::vector<std::string> expected;
        const int keptNotices = std::min(c.notices, 9), keptChats = std::min(c.chats, 9);
        for (int i = c.notices - c.shownNotices + 1; i <= c.notices; ++i) expected.push_back("n" + std::to_string(i));
        for (int i = c.chats - c.shownChats + 1; i <= c.chats; ++i) expected.push_back("c" + std::to_string(i));
        EXPECT_EQ(Tags(), expected);
        EXPECT_EQ(static_cast<int>(Chat().listContentNotify.size()), keptNotices);
        EXPECT_EQ(static_cast<int>(Chat().listContentChat.size()), keptChats);
    }
    // A notice of no known kind still takes its line, empty.
    Chat().ClearAllChat();
    Chat().ShowMessengerNotify(100, "x", NOTIFICATION_TYPE::NONE);
    EXPECT_EQ(Shown(), "\n");
}

TEST_F(ChatTest, NamesTakeTheirColoursOpenAndTheirSeeThroughFormsClosedWhileAJackpotKeepsItsColours) {
    Chat().ShowMessengerChat("Me", "hello", true);
    Chat().ShowMessengerChat("Other", "hi", false);
    Chat().ShowMessengerNotify(1500000, "Lucky", NOTIFICATION_TYPE::TAKE_JACKPOT);
    Chat().ShowMessengerNotify(3000, "Big", NOTIFICATION_TYPE::BIG_FISH);
    struct Case {
        bool open;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {true,
         {"<color=#ffa500ff>Lucky</color> <color=#FBFF00FF>VTR_TAKE_JACKPOT_CHAT</color> <color=#ffa500ff>1.500.000VTR_COIN</color>",
          "<color=#ffa500ff>Big</color> VTR_WIN <color=#ffa500ff>3.000VTR_COIN</color>",
          "<color=#ffa500ff>Me</color>: hello", "<color=#ffff00ff>Other</color>: hi"}},
        {false,
         {"<color=#ffa500ff>Lucky</color> <color=#FBFF00FF>VTR_TAKE_JACKPOT_CHAT</color> <color=#ffa500ff>1.500.000VTR_COIN</color>",
          "<color=#FFA500B3>Big</color> VTR_WIN <color=#FFA500B3>3.000VTR_COIN</color>",
          "<color=#FFA500B3>Me</color>: hello", "<color=#FFFF00B3>Other</color>: hi"}},
    };
    for (const auto& c : cases) {
        c.open ? Chat().ShowChat() : Chat().HideChat();
        EXPECT_EQ(Lines(), c.lines) << c.open;
        EXPECT_FLOAT_EQ(At<Platform::Text>("ChatBox/BoxChat/markText/TextBox")->GetColor().a, c.open ? 1.f : 0.7f);
        EXPECT_EQ(IsShown("ChatBox/BoxChat/ImgBackgroundShow"), c.open);
    }
    // The colour rule itself: open, 0 is bare and 12 and above nothing; closed, a blurred
    // colour moves up five first (11 + 5 gives nothing).
    Chat().ShowChat();
    EXPECT_EQ(Chat().SetColorText("x", Vantora::COLOR_CHAT::NONE, true), "x");
    EXPECT_EQ(Chat().SetColorText("x", static_cast<Vantora::COLOR_CHAT>(12), false), "");
    Chat().HideChat();
    EXPECT_EQ(Chat().SetColorText("x", Vantora::COLOR_CHAT::TAKE_JACKPOT, true), "");
    EXPECT_EQ(Chat().SetColorText("x", Vantora::COLOR_CHAT::RED, true), "<color=#FF0000B3>x</color>");
}

// Players cannot style everyone's chat: a name shows as typed (its tags as plain characters),
// a line loses its tags, the box's own colours stay.
TEST_F(ChatTest, NamesShowAsTypedAndMarkupInContentsIsRemovedBeforeTheLinesAreBuilt) {
    Chat().ShowChat();
    const std::string name = "<color=red>Coral</color> <size=80>Reef</size>";
    Chat().ShowMessengerChat(name, "<b>big</b> <size=200>text", false);
    Chat().ShowMessengerNotify(500, "<color=#FF0000FF>Shark</color>", NOTIFICATION_TYPE::DOUBLE_FISH);
    const std::string text = Shown();
    for (const char* injected : {"<color=red>", "<size=80>", "<b>", "<size=200>", "<color=#FF0000FF>", "</size>"})
        EXPECT_EQ(text.find(injected), std::string::npos) << injected << " in " << text;
    EXPECT_NE(text.find("<color=#ffff00ff>"), std::string::npos) << text;
    // The line's tags go, the rest of it, its letters' case too, stays as it was sent.
    EXPECT_NE(text.find("<color=#ffff00ff>" + Utils::EscapeRichText(name) + "</color>: big text"), std::string::npos)
        << text;
    EXPECT_NE(text.find(Utils::EscapeRichText("<color=#FF0000FF>Shark</color>")), std::string::npos) << text;
    EXPECT_NE(text.find("VTR_WIN_X2"), std::string::npos) << text;
    // A tag rebuilt from the text around a removed one goes too; a '<' of plain text stays.
    Chat().ShowMessengerChat("Eel", "<<b>b>bold?</b> 1 < 2 and 3 > 2", false);
    EXPECT_NE(Shown().find("<color=#ffff00ff>Eel</color>: bold? 1 < 2 and 3 > 2"), std::string::npos) << Shown();
    // A name without markup keeps its letters as they are.
    Chat().ShowMessengerChat("Tester Fishwright", "Hello room", true);
    EXPECT_NE(Shown().find("<color=#ffa500ff>Tester Fishwright</color>: Hello room"), std::string::npos);
}

TEST_F(ChatTest, EnterOpensTheBoxAndSendsFromTheSelectedInputKeepingItSelected) {
    auto& keys = Platform::Input::Current();
    keys.TapKey(Platform::KeyCode::Return);
    Step();
    EXPECT_TRUE(Chat().isShowBoxChat);
    EXPECT_EQ(Platform::EventSystem::Current().CurrentSelectedGameObject(), Input()->GetGameObject());
    RunFor(1.1);
    Input()->SetText("hey you");
    keys.TapKey(Platform::KeyCode::Return);
    Step();
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"hey you"}));
    EXPECT_EQ(Input()->GetText(), "");
    EXPECT_EQ(Platform::EventSystem::Current().CurrentSelectedGameObject(), Input()->GetGameObject());
}

// While a Control or Command key is held the input is emptied every frame, so a paste or a
// shortcut leaves nothing to send; released, typing stays.
TEST_F(ChatTest, HeldControlOrCommandEmptiesTheInputEveryFrame) {
    auto& keys = Platform::Input::Current();
    using Platform::KeyCode;
    for (KeyCode modifier : {KeyCode::LeftControl, KeyCode::RightControl, KeyCode::LeftCommand, KeyCode::RightCommand}) {
        Input()->SetText("pasted text");
        keys.PressKey(modifier);
        Step();
        EXPECT_EQ(Input()->GetText(), "") << static_cast<int>(modifier);
        Input()->SetText("more");
        Step();
        EXPECT_EQ(Input()->GetText(), "") << "still held";
        keys.ReleaseKey(modifier);
        Step();
        Input()->SetText("typed");
        Step();
        EXPECT_EQ(Input()->GetText(), "typed") << "released";
    }
}

TEST_F(ChatTest, TheToggleOpensAndClosesTheBoxAndTheViewerLayoutHidesOnlyTheToggle) {
    auto* toggle = At<Platform::Toggle>("ChatBox/ToggleChat");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(Chat().isShowBoxChat);
    toggle->SetIsOn(true);
    EXPECT_TRUE(Chat().isShowBoxChat);
    EXPECT_EQ(panel->Find("ChatBox/BoxChat/markText")->GetTransform()->SizeDelta().x, 380);
    toggle->SetIsOn(false);
    EXPECT_FALSE(Chat().isShowBoxChat);
    EXPECT_EQ(panel->Find("ChatBox/BoxChat/markText")->GetTransform()->SizeDelta().x, 430);
    Chat().SetChatUIViewer(false);
    EXPECT_FALSE(IsShown("ChatBox/ToggleChat"));
    EXPECT_TRUE(IsShown("ChatBox"));
}

}  // namespace
}  // namespace FishBHud
