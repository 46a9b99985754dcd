// The launcher's jackpot list (polling, rooms, rows) and the per-game jackpot displays it feeds,
// against the HTTP sandbox on the manual clock.
#include <gtest/gtest.h>

#include <mutex>

#include "LobbyFixture.h"
#include "core/TextNumberHelper.h"
#include "lobby/JackpotElement.h"
#include "lobby/JackpotListManager.h"
#include "lobby/LayoutKit.h"
#include "platform/json/Json.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/SandboxSeen.h"

namespace {

using Platform::GameObject;

SlotJackpotModel Fund(int32_t game, int32_t room, int64_t fund) { return {game, "", room, fund}; }

class JackpotListTest : public LobbyFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        for (const char* path : {"/jp", "/fish"})
            server.AddRoute("GET", path, [this](const Sandbox::SandboxRequest&) {
                std::lock_guard lock(mutex);
                return Sandbox::SandboxAnswer::Text(status, body, "application/json");
            });
        auto config = EveryGame();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->GetListJackpot = server.BaseUrl() + "/jp";
        config->DomainConfig->GetListFishingJackpot = server.BaseUrl() + "/fish";
        LoadLobby(config);
    }
    void TearDown() override { JackpotListManager::OnGetSlotJackpotSuccess.Clear(); }

    void Answer(std::string text, int code = 200) {
        std::lock_guard lock(mutex);
        body = std::move(text);
        status = code;
    }
    static std::string Envelope(const std::vector<SlotJackpotModel>& list) {
        return R"({"c": 0, "d": )" + Platform::Json::Write(list) + "}";
    }

    // A hidden list under its own root, with rows for `games`.
    JackpotListManager* List(LIST_JACKPOT_TYPE type, std::vector<int32_t> games, bool tabs) {
        auto* panel = LayoutKit::Node("PanelList", GameObject::Create("Overlay"), false);
        std::vector<JackpotListManager::Row> rows;
        for (int32_t g : games) rows.push_back({g, "Game " + std::to_string(g)});
        list = JackpotListManager::Build(panel, type, rows, tabs);
        return list;
    }
    GameObject* Panel() const { return list->GetGameObject(); }
    // The games of the shown rows, top to bottom, with their numbers.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        GameObject* content = Panel()->Find("Content");
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            GameObject* row = content->GetChild(i);
            if (!row->ActiveSelf()) continue;
            out.push_back(row->Name() + " " + row->Find("TxtJackpot")->GetComponent<Platform::Text>()->GetText());
        }
        return out;
    }
    Platform::Button* Tab(int room) const {
        return Panel()->Find("BtnRoom" + std::to_string(room))->GetComponent<Platform::Button>();
    }
    // Frames with the clock still until the sandbox has seen `n` requests and every answer has come
    // in (or 5 s of wall time have passed, to show that no more came).
    size_t Requests(size_t n) {
        auto& http = engine.Service<Platform::Http::HttpClient>();
        RunUntilReal([&] { return server.Requests().size() >= n && http.InFlight() == 0; }, 5);
        for (int i = 0; i < 3; ++i) Step(0);
        return server.Requests().size();
    }
    // Frames with the clock still until every request made so far has been answered.
    void Settle(size_t n) { Requests(n); }
    std::string WhatWasSeen() const override { return Platform::Testing::RequestsSeen(server); }

    Sandbox::HttpSandbox server;
    std::mutex mutex;
    std::string body = R"({"c": 0, "d": []})";
    int status = 200;
    JackpotListManager* list = nullptr;
};

TEST_F(JackpotListTest, PollsAtOnceAfterFiveAndEveryTenSecondsOnlyWhileShown) {
    List(LIST_JACKPOT_TYPE::SLOT, {201}, true);
    Core()->CurrencyId = 2;
    Panel()->SetActive(true);
    EXPECT_EQ(list->RoomId(), 3);
    EXPECT_EQ(Requests(1), 1u);  // at 0 s
    EXPECT_EQ(server.Requests()[0].QueryValue("CurrencyID"), "2");
    RunFor(4.9);
    EXPECT_EQ(Requests(2), 1u);
    RunFor(0.2);
    EXPECT_EQ(Requests(2), 2u);  // at 5 s
    RunFor(9.8);
    EXPECT_EQ(Requests(3), 2u);
    RunFor(0.2);
    EXPECT_EQ(Requests(3), 3u);  // at 15 s

    // Hidden: no polls at all; shown again: room 3 and a fetch at once.
    Panel()->SetActive(false);
    RunFor(40);
    EXPECT_EQ(Requests(4), 3u);
    list->ChangeRoom(1);
    EXPECT_EQ(Requests(4), 4u);
    Panel()->SetActive(true);
    EXPECT_EQ(list->RoomId(), 3);
    EXPECT_EQ(Requests(5), 5u);
}

TEST_F(JackpotListTest, RowsFollowTheFilteredAnswerInItsOrder) {
    List(LIST_JACKPOT_TYPE::SLOT, {201, 203, 205}, true);
    Panel()->SetActive(true);
    Settle(1);  // the empty answer of the first fetch touches no row
    EXPECT_TRUE(Rows().empty());

    list->FillData({Fund(205, 3, 5000), Fund(203, 1, 7), Fund(201, 3, 1200000), Fund(999, 3, 1)});
    RunFor(1.1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Row205 5.000", "Row201 1.200.000"}));

    // A filtered answer without items (rooms 1 and 2 only) keeps what the rows show.
    list->FillData({Fund(203, 1, 9), Fund(201, 2, 8)});
    RunFor(1.1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Row205 5.000", "Row201 1.200.000"}));

    // Every row matched: the answer's order; a smaller fund is shown at once.
    list->FillData({Fund(201, 3, 1000), Fund(203, 3, 3000), Fund(205, 3, 6000)});
    EXPECT_EQ(Rows()[0], "Row201 1.000");
    RunFor(1.1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Row201 1.000", "Row203 3.000", "Row205 6.000"}));
}

TEST_F(JackpotListTest, TheRoomTabsAndALateAnswerFollowTheSelectedRoom) {
    List(LIST_JACKPOT_TYPE::SLOT, {201, 203}, true);
    Answer(Envelope({Fund(201, 3, 300), Fund(203, 3, 330), Fund(203, 1, 110), Fund(201, 1, 100)}));
    Panel()->SetActive(true);
    // The first fetch (room 3) is still out when room 1 is chosen: it is drawn for room 1.
    Tab(1)->Press();
    EXPECT_EQ(list->RoomId(), 1);
    const std::vector<std::string> roomOne{"Row203 110", "Row201 100"};
    Settle(1);
    // The numbers count up to the answer's on the engine clock.
    EXPECT_TRUE(RunUntil([&] { return Rows() == roomOne; }, 3)) << testing::PrintToString(Rows());

    struct Case {
        int room;
        bool tab1, tab2, tab3;
    };
    for (const Case& c : {Case{2, true, false, true}, Case{3, true, true, false}, Case{1, false, true, true},
                          Case{7, false, true, true}}) {
        list->ChangeRoom(c.room);
        EXPECT_EQ(list->RoomId(), c.room);
        EXPECT_EQ(Tab(1)->Interactable(), c.tab1) << c.room;
        EXPECT_EQ(Tab(2)->Interactable(), c.tab2) << c.room;
        EXPECT_EQ(Tab(3)->Interactable(), c.tab3) << c.room;
    }
}

TEST_F(JackpotListTest, BadAnswersAndTransportFailuresChangeNothing) {
    List(LIST_JACKPOT_TYPE::SLOT, {201}, true);
    Answer(Envelope({Fund(201, 3, 4200)}));
    Panel()->SetActive(true);
    Settle(1);
    // The number counts up to the answer's on the engine clock.
    ASSERT_TRUE(RunUntil([&] { return Rows() == std::vector<std::string>{"Row201 4.200"}; }, 3))
        << testing::PrintToString(Rows());
    const std::pair<int, std::string> bad[] = {
        {200, R"({"c": 0})"},                        // no data
        {200, R"({"c": 0, "d": {"GameID": 201}})"},  // data of the wrong shape
        {200, R"([{"GameID": 201, "RoomID": 3, "JackpotFund": 1}])"},
        {200, R"({"c": 0, "d": [{"GameID": "x", "RoomID": 3}]})"},
        {200, "not json"},
        {500, "<html>error</html>"},
    };
    size_t n = 1;
    for (const auto& [code, text] : bad) {
        Answer(text, code);
        list->GetListJackpot();
        Settle(++n);
        RunFor(1.1);
        EXPECT_EQ(Rows(), (std::vector<std::string>{"Row201 4.200"})) << text;
    }
    list->OnGetListJackpotSuccess(std::nullopt);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Row201 4.200"}));
}

TEST_F(JackpotListTest, AFishingListStaysOnRoomOneAndReadsTheBareArray) {
    List(LIST_JACKPOT_TYPE::FISHING, {301, 302}, false);
    Answer(Platform::Json::Write(std::vector<SlotJackpotModel>{Fund(302, 2, 20), Fund(302, 1, 2000), Fund(301, 1, 1000)}));
    Panel()->SetActive(true);
    EXPECT_EQ(list->RoomId(), 1);
    list->ChangeRoom(2);
    EXPECT_EQ(list->RoomId(), 1);
    const std::vector<std::string> roomOne{"Row302 2.000", "Row301 1.000"};
    Settle(1);
    // The numbers count up to the answer's on the engine clock.
    EXPECT_TRUE(RunUntil([&] { return Rows() == roomOne; }, 3)) << testing::PrintToString(Rows());
    Settle(2);
    for (const auto& r : server.Requests()) EXPECT_EQ(r.path, "/fish");
}

// ---- the per-game displays fed by a list without tabs ----

class JackpotFeedTest : public JackpotListTest {
protected:
    JackpotElement* Element(int32_t game, GameObject* parent) {
        auto* go = LayoutKit::Node("Element" + std::to_string(game), parent, false);
        for (int room = 1; room <= 3; ++room)
            LayoutKit::AddText(go, "TxtJackpot" + std::to_string(room), "")->GetGameObject()->AddComponent<TextNumberHelper>();
        auto* element = go->AddComponent<JackpotElement>();
        element->GameId = game;
        go->SetActive(true);
        return element;
    }
    static std::string Shown(JackpotElement* e, int room) {
        return e->GetGameObject()->Find("TxtJackpot" + std::to_string(room))->GetComponent<Platform::Text>()->GetText();
    }
    static int64_t Value(JackpotElement* e, int room) {
        return e->GetGameObject()->Find("TxtJackpot" + std::to_string(room))->GetComponent<TextNumberHelper>()->GetValue();
    }
};

TEST_F(JackpotFeedTest, ShownDisplaysJumpNineTenthsAndCountTheRestOverTenSeconds) {
    List(LIST_JACKPOT_TYPE::SLOT, {}, false);
    GameObject* screen = GameObject::Create("Screen");
    JackpotElement* kingdom = Element(201, screen);
    Step();
    EXPECT_EQ(Value(kingdom, 1), 500000);
    EXPECT_EQ(Value(kingdom, 2), 5000000);
    EXPECT_EQ(Value(kingdom, 3), 50000000);

    list->OnGetListJackpotSuccess(std::vector<SlotJackpotModel>{
        Fund(201, 1, 600000), Fund(201, 2, 4000000), Fund(201, 4, 9), Fund(203, 3, 90000000)});
    // Nine tenths at once (the count's first step follows in the same frame).
    EXPECT_GE(Value(kingdom, 1), 590000);
    EXPECT_LE(Value(kingdom, 1), 590000 + 10000 / 200);
    EXPECT_EQ(Shown(kingdom, 2), "4.000.000");  // lower: at once
    EXPECT_EQ(Value(kingdom, 3), 50000000);     // another game's fund
    RunFor(9.9);
    EXPECT_LT(Value(kingdom, 1), 600000);
    RunFor(0.2);
    EXPECT_EQ(Shown(kingdom, 1), "600.000");

    // Hidden, a display misses the answers; shown again it takes the next one.
    kingdom->GetGameObject()->SetActive(false);
    EXPECT_FALSE(JackpotListManager::OnGetSlotJackpotSuccess.HasSubscribers());
    list->OnGetListJackpotSuccess(std::vector<SlotJackpotModel>{Fund(201, 1, 700000)});
    kingdom->GetGameObject()->SetActive(true);
    EXPECT_EQ(Value(kingdom, 1), 600000);
    list->OnGetListJackpotSuccess(std::vector<SlotJackpotModel>{Fund(201, 3, 50000000)});
    EXPECT_EQ(Shown(kingdom, 3), "50.000.000");
}

TEST_F(JackpotFeedTest, DisplaysShownOrHiddenDuringARaiseAreSafe) {
    List(LIST_JACKPOT_TYPE::SLOT, {}, false);
    GameObject* screen = GameObject::Create("Screen");
    JackpotElement* first = Element(201, screen);
    JackpotElement *second = nullptr, *later = nullptr;
    // A handler between the first display and the second hides the second and shows a third.
    JackpotListManager::OnGetSlotJackpotSuccess.Subscribe(first, [&](const std::vector<SlotJackpotModel>&) {
        second->GetGameObject()->SetActive(false);
        later->GetGameObject()->SetActive(true);
    });
    second = Element(201, screen);
    later = Element(201, screen);
    later->GetGameObject()->SetActive(false);
    list->OnGetListJackpotSuccess(std::vector<SlotJackpotModel>{Fund(201, 1, 1000000)});
    EXPECT_GE(Value(first, 1), 950000);
    EXPECT_EQ(Value(second, 1), 500000);
    EXPECT_EQ(Value(later, 1), 500000);  // added during the raise: from the next one on
    list->OnGetListJackpotSuccess(std::vector<SlotJackpotModel>{Fund(201, 1, 1000000)});
    EXPECT_GE(Value(later, 1), 950000);
    EXPECT_EQ(Value(second, 1), 500000);
}

TEST_F(JackpotFeedTest, AFeedListPollsButDrawsNoRows) {
    List(LIST_JACKPOT_TYPE::SLOT, {201}, false);
    Answer(Envelope({Fund(201, 3, 4200)}));
    Panel()->SetActive(true);
    Settle(1);
    RunFor(1.1);
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
