/*
 * Checks how the chat hub routes pushed lines, system texts, notifications and histories to the
 * screens, and which channels it joins on connecting. Fake screens write what they receive into a
 * Journal, so one ordered list shows both the receiver and the sequence. Some tests call the hub's
 * handlers directly, while others go through an in-process core hub server. For the latter,
 * PointChatAt must set the address before Init, since Init opens no connection without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/IGameManagerServices.h"
#include "core/Utils.h"
#include "net/hubs/ChatHub.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Log.h"
#include "sandbox/hubs/CoreHubServer.h"

namespace NetTest {
namespace {

using Sandbox::CoreHubServer;
using Strings = std::vector<std::string>;

// The screens that show chat, each writing what it is handed into one shared list.
struct Journal {
    Strings lines;
};
// Takes both world and room traffic; the prefix of each journal entry tells them apart.
class FakeChatBox : public Platform::Component, public IChatBox {
public:
    Journal* journal = nullptr;
    void AddInputMessage(bool world, const std::string& name, const std::string& text) override {
        journal->lines.push_back(std::string(world ? "world " : "room ") + name + "|" + text);
    }
    void OnRegisterChatDone(int32_t status) override { journal->lines.push_back("box joined " + std::to_string(status)); }
    // Folds the whole history into one entry with a semicolon after each line, so two lines read
    // "world history a|b;c|d;".
    void ReplaceHistory(bool world, std::vector<ChatMessageContend> lines) override {
        std::string all;
        for (auto& l : lines) all += l.NickName + "|" + l.Contend + ";";
        journal->lines.push_back(std::string(world ? "world history " : "room history ") + all);
    }
    void ClearHistory(bool world) override { journal->lines.push_back(world ? "world cleared" : "room cleared"); }
};
// The tables' room picker, holding its chat box on a child object.
class FakeRoomPicker : public Platform::Component, public IRoomPicker {
public:
    // Held by handle, not by raw pointer, because a test destroys the box's object while the
    // picker lives on.
    Platform::Handle<FakeChatBox> box;
    IChatBox* ChatContend() const override { return box.Get(); }
};
class FakeTaixiuChat : public Platform::Component, public ITaixiuChat {
public:
    Journal* journal = nullptr;
    void AddInputMessage(const std::string& name, const std::string& text) override {
        journal->lines.push_back("taixiu " + name + "|" + text);
    }
    void OnRegisterChatDone(int32_t status) override {
        journal->lines.push_back("taixiu joined " + std::to_string(status));
    }
    // Notes just the number of lines, because this screen is handed the plain ChatMessage records.
    void StartInputMessage(std::vector<ChatMessage> list) override {
        journal->lines.push_back("taixiu history " + std::to_string(list.size()));
    }
    void Clear() override { journal->lines.push_back("taixiu cleared"); }
};
class FakeNotifyBar : public Platform::Component, public INotifyBar {
public:
    Journal* journal = nullptr;
    void GetNotify(const std::vector<NotifyModel>& list) override {
        for (auto& n : list) journal->lines.push_back("notify " + std::to_string(n.GameID) + " " + n.Message);
    }
};

// The app core as the chat hub asks it: the current game's channel.
class CurrentGame : public IGameManagerServices {
public:
    // An empty channel stands for being outside a game.
    std::string channel;
    std::string CurGameChatChannel() const override { return channel; }
};

ChatMessage Line(const char* channel, int64_t account, const char* nick, const char* text, int32_t level) {
    ChatMessage m;
    m.ChanelId = channel;
    m.AccountId = account;
    m.NickName = nick;
    m.Content = text;
    m.Level = level;
    return m;
}
// The expected text is built with the Utils helpers, so the tests check which screen gets a line
// and not the exact colour markup.
std::string Shown(int level, const char* nick, int64_t account, const char* text) {
    return Utils::MakeNickNameColor(level, nick, account) + "|" + Utils::ReplaceMessage(level, text);
}

class ChatHubTest : public HubFixture {
protected:
    // The game services are installed before the hub component is added, so the hub can ask for
    // the current channel from the start.
    void SetUp() override {
        HubFixture::SetUp();
        IGameManagerServices::Install(&game);
        hub = core->AddComponent<ChatHub>();
    }
    // Both the installed services and ConnectedEvent outlive a test. The services point at this
    // fixture's game member, and a subscriber may hold references to a test's local variables, so
    // both are cleared before the next test runs.
    void TearDown() override {
        IGameManagerServices::Install(nullptr);
        ChatHub::ConnectedEvent.Clear();
        HubFixture::TearDown();
    }
    // The screens, each on its own object (under `parent` when given).
    template <class T>
    T* Screen(const char* name, Platform::GameObject* parent = nullptr) {
        // The journal pointer has to be set before the hub reaches the screen, because the fakes
        // use it unchecked.
        T* s = Platform::GameObject::Create(name, parent)->AddComponent<T>();
        s->journal = &journal;
        return s;
    }
    // The room picker with its chat box; the box is the one returned.
    FakeChatBox* RoomPickerChatBox() {
        auto* picker = Platform::GameObject::Create("ChooseRoomManager")->AddComponent<FakeRoomPicker>();
        // The box becomes a child of the picker's object, so hiding the picker also hides the box.
        picker->box = Screen<FakeChatBox>("ChatContend", picker->GetGameObject());
        return picker->box.Get();
    }
    // Replaces the whole loaded configuration with one that holds a public domain and this chat
    // address.
    void PointChatAt(const std::string& url) {
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->ChatHubUrl = url;
        LoadedConfig::Set(config);
    }

    CurrentGame game;
    Journal journal;
    // Belongs to the core object it was added to; the fixture must not delete it.
    ChatHub* hub = nullptr;
};

// World and room lines share one chat box, while the Tai Xiu channel has its own screen.
// "poker_lobby" is neither of the two named channels and so counts as a room.
TEST_F(ChatHubTest, PushesReachTheScreenOfTheirChannel) {
    auto* box = RoomPickerChatBox();
    Screen<FakeTaixiuChat>("TaixiuChat");
    Screen<FakeNotifyBar>("NotifyBar");
    const auto world = ChatHub::WorldChannel, room = "poker_lobby", taixiu = ChatHub::TaiXiuChannel;

    // Every line of a push, in order, each on its channel's screen.
    hub->OnReceiveMessage(std::vector<ChatMessage>{Line(world, 1, "An", "hello", 2), Line(room, 2, "Binh", "hi", 0),
                                                   Line(taixiu, 3, "Chi", "tai!", 5)});
    // An empty list and an absent one both leave the journal untouched.
    hub->OnReceiveMessage(std::vector<ChatMessage>{});
    hub->OnReceiveMessage(std::nullopt);
    // A system text belongs to no channel and is shown three times: room, world, then Tai Xiu.
    hub->OnSystemMessage("Server restarts soon");
    hub->OnNotifyMessage(std::vector<NotifyModel>{{1, 43, "Big win at Baccarat"}, {2, 0, "Welcome"}});
    hub->OnNotifyMessage(std::nullopt);
    // System lines use level 1000, the name "ib3" and account -1. Their text is expected
    // unchanged, without the ReplaceMessage step that players' lines go through.
    const std::string system = Utils::MakeNickNameColor(1000, "ib3", -1) + "|Server restarts soon";
    EXPECT_EQ(journal.lines, (Strings{"world " + Shown(2, "An", 1, "hello"), "room " + Shown(0, "Binh", 2, "hi"),
                                      "taixiu " + Shown(5, "Chi", 3, "tai!"), "room " + system, "world " + system,
                                      "taixiu " + system, "notify 43 Big win at Baccarat", "notify 0 Welcome"}));

    // Histories: the notification channel's is dropped; an empty one clears.
    journal.lines.clear();
    hub->OnListLastMessages(std::vector<ChatMessage>{Line(ChatHub::NotifyChannel, 1, "x", "y", 0)},
                            ChatHub::NotifyChannel);
    hub->OnListLastMessages(std::vector<ChatMessage>{Line(world, 1, "An", "one", 1), Line(world, 2, "Binh", "two", 1)},
                            world);
    hub->OnListLastMessages(std::nullopt, room);
    hub->OnListLastMessages(std::vector<ChatMessage>{Line(taixiu, 3, "Chi", "x", 0)}, taixiu);
    hub->OnListLastMessages(std::vector<ChatMessage>{}, taixiu);
    EXPECT_EQ(journal.lines, (Strings{"world history " + Shown(1, "An", 1, "one") + ";" + Shown(1, "Binh", 2, "two") + ";",
                                      "room cleared", "taixiu history 1", "taixiu cleared"}));

    // A hidden chat box draws no pushed line, but still takes its channel's answers and history.
    journal.lines.clear();
    box->GetGameObject()->SetActive(false);
    hub->OnReceiveMessage(std::vector<ChatMessage>{Line(world, 1, "An", "unseen", 0)});
    // The status reaches the box as the server gave it, including negative codes.
    hub->OnRegisterChatDone(world, -70004);
    hub->OnListLastMessages(std::nullopt, world);
    EXPECT_EQ(journal.lines, (Strings{"box joined -70004", "world cleared"}));
}

// Goes through the states a room picker can be in: missing, hidden, shown, and left without its
// box. The table's own box is on view throughout and must stay unused, while the Tai Xiu screen
// gets its lines in every state.
TEST_F(ChatHubTest, RoomAndSystemLinesAreDrawnOnlyByTheRoomPickersChatBox) {
    // A table's own chat box is on view; the room picker's is not there, then hidden, then shown.
    ASSERT_TRUE(Screen<FakeChatBox>("TableChat")->IsActiveAndEnabled());
    Screen<FakeTaixiuChat>("TaixiuChat");
    // Sends one line for each kind of channel and one system text, so every round can be compared
    // with the same expected lists.
    auto push = [&] {
        hub->OnReceiveMessage(std::vector<ChatMessage>{Line("poker_lobby", 2, "Binh", "hi", 0)});
        hub->OnReceiveMessage(std::vector<ChatMessage>{Line(ChatHub::WorldChannel, 1, "An", "hello", 2)});
        hub->OnReceiveMessage(std::vector<ChatMessage>{Line(ChatHub::TaiXiuChannel, 3, "Chi", "tai!", 5)});
        hub->OnSystemMessage("Server restarts soon");
    };
    const std::string system = Utils::MakeNickNameColor(1000, "ib3", -1) + "|Server restarts soon";
    const Strings taixiuOnly{"taixiu " + Shown(5, "Chi", 3, "tai!"), "taixiu " + system};

    push();
    EXPECT_EQ(journal.lines, taixiuOnly) << "no room picker";

    // The picker's box writes into a journal of its own.
    FakeChatBox* pickerBox = RoomPickerChatBox();
    // With a separate journal, a line drawn by the wrong box shows up in the wrong list; one
    // shared journal would hide the mix-up.
    Journal pickerJournal;
    pickerBox->journal = &pickerJournal;
    // Hides the parent and leaves the box's own active flag alone, so the hub has to take the
    // whole hierarchy into account.
    pickerBox->GetGameObject()->Parent()->SetActive(false);
    journal.lines.clear();
    push();
    EXPECT_EQ(journal.lines, taixiuOnly) << "room picker hidden";
    EXPECT_TRUE(pickerJournal.lines.empty());

    pickerBox->GetGameObject()->Parent()->SetActive(true);
    journal.lines.clear();
    push();
    EXPECT_EQ(journal.lines, taixiuOnly) << "the table's box is never handed pushed lines";
    EXPECT_EQ(pickerJournal.lines, (Strings{"room " + Shown(0, "Binh", 2, "hi"), "world " + Shown(2, "An", 1, "hello"),
                                            "room " + system, "world " + system}));

    // A picker whose box is gone: nothing is drawn, the table's box is not taken instead.
    pickerJournal.lines.clear();
    journal.lines.clear();
    Platform::Destroy(pickerBox->GetGameObject());
    // Runs a frame after Destroy, so the box is gone before the next push.
    Step();
    push();
    EXPECT_EQ(journal.lines, taixiuOnly) << "room picker's box destroyed";
    EXPECT_TRUE(pickerJournal.lines.empty());
}

// The order of the joins is part of the check: first the notification channel, then the current
// game's room. No room is joined when the game reports an empty channel.
TEST_F(ChatHubTest, ConnectingJoinsTheNotificationChannelThenTheGamesRoom) {
    Sandbox::CoreHubOptions options;
    options.path = "/chatHub";
    CoreHubServer server(Scenario(R"({"methods":[{"method":"registerChat","result":{"c":0}}]})"), options);
    // No address: no connection.
    hub->Init();
    EXPECT_FALSE(hub->_hub);
    PointChatAt(server.Url());

    Strings order;
    ChatHub::ConnectedEvent.Subscribe([&] { order.push_back("connected event"); });
    // This box has no room picker around it and still gets the join answers below. The picker rule
    // applies to pushed lines, not to answers.
    Screen<FakeChatBox>("ChatContend");
    // Must be set before Init, as the second join takes its channel from here.
    game.channel = "poker_lobby";
    hub->Init();
    ASSERT_TRUE(WaitFor([&] { return server.Invocations("registerChat").size() == 2; }));
    const auto joins = server.Invocations("registerChat");
    // Compares the raw JSON, so the key names, their order and the explicit null message are all
    // fixed.
    EXPECT_EQ(joins[0].arguments.dump(), R"([{"ChannelID":"f66a5e8d-2db7-4e5a-8720-8c6b8c430cd0","Message":null}])");
    EXPECT_EQ(joins[1].arguments[0]["ChannelID"], "poker_lobby");
    EXPECT_EQ(order, Strings{"connected event"});
    ASSERT_TRUE(WaitFor([&] { return journal.lines.size() == 2; }));
    // Both joins are answered with status 0, and the answer for the notification channel is
    // reported to the box as well.
    EXPECT_EQ(journal.lines, (Strings{"box joined 0", "box joined 0"}));

    // Outside a game only the notification channel is joined.
    server.CloseAll();
    // The second Init has to wait until the hub has noticed the close and reset IsInit.
    ASSERT_TRUE(WaitFor([&] { return !hub->IsInit; }));
    game.channel.clear();
    hub->Init();
    // Two joins came from the first connection, so a total of three means one new join. Settle
    // leaves time for an unwanted fourth.
    ASSERT_TRUE(WaitFor([&] { return server.Invocations("registerChat").size() == 3; }));
    Settle();
    EXPECT_EQ(server.Invocations("registerChat").size(), 3u);
}

TEST_F(ChatHubTest, CallsAndPushesOverTheHub) {
    // The first registerChat rule answers joins of "game_taixiu" with -70003; the general rule
    // below it answers the other joins with 0.
    CoreHubServer server(Scenario(R"({"methods":[
        {"method":"registerChat","arguments":[{"ChannelID":"game_taixiu","Message":null}],"result":{"c":-70003}},
        {"method":"registerChat","result":{"c":0}},
        {"method":"sendMessage","result":null},
        {"method":"unregisterChat","result":null}]})"));
    PointChatAt(server.Url());
    RoomPickerChatBox();
    Screen<FakeTaixiuChat>("TaixiuChat");

    Platform::LogCapture log;
    // The text is not kept for later: after connecting, the server sees just the one message sent
    // below.
    hub->SendMessage("lost", ChatHub::WorldChannel);  // typed while disconnected
    EXPECT_TRUE(log.Contains("Hub error: sendMessage"));

    hub->Init();
    ASSERT_TRUE(WaitFor([&] { return hub->IsInit; }));
    hub->RegisterChat(ChatHub::TaiXiuChannel);
    // An empty channel name sends nothing, which is why the server counts one unregisterChat and
    // not two.
    hub->UnregisterChat("");
    hub->UnregisterChat("poker_lobby");
    hub->SendMessage("xin chào", ChatHub::WorldChannel);
    // The message is sent after both unregister calls, so once it has arrived the count of those
    // calls can be checked.
    ASSERT_TRUE(WaitFor([&] { return server.Invocations("sendMessage").size() == 1; }));
    EXPECT_EQ(server.Invocations("sendMessage")[0].arguments.dump(),
              R"([{"ChannelID":"b25d20c1-0904-4731-ae97-299b0de149e2","Message":"xin chào"}])");
    EXPECT_EQ(server.Invocations("unregisterChat").size(), 1u);
    // One answer is for the automatic notification join and one for the Tai Xiu join. No game
    // channel is set, so there is no room join.
    ASSERT_TRUE(WaitFor([&] { return journal.lines.size() == 2; }));
    EXPECT_EQ(journal.lines, (Strings{"box joined 0", "taixiu joined -70003"}));

    // Records arrive under their short keys, 64-bit ids exact.
    journal.lines.clear();
    // Going by the expected lines, "i" is the channel, "a" the account, "n" the name, "c" the text
    // and "v" the level. Account 9007199254740993 is 2^53 + 1 and would change if it passed
    // through a double.
    server.Push("receiveMessage",
                {{{{"i", ChatHub::WorldChannel}, {"a", 9007199254740993}, {"n", "An"}, {"c", "one"}, {"v", 1}},
                  {{"i", ChatHub::WorldChannel}, {"a", 2}, {"n", "Binh"}, {"c", "two"}, {"v", 0}}}});
    ASSERT_TRUE(WaitFor([&] { return journal.lines.size() == 2; }));
    EXPECT_EQ(journal.lines, (Strings{"world " + Shown(1, "An", 9007199254740993, "one"),
                                      "world " + Shown(0, "Binh", 2, "two")}));
}

}  // namespace
}  // namespace NetTest
