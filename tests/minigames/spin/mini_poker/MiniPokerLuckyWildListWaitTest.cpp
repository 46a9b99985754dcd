// Mini Poker's ranking and history lists and Lucky Wild's (the same shape of request) while they
// are awaited: the shared spinner (and Lucky Wild's own loading mark) shows until the answer, a
// lost answer is told at the spinner's deadline, which takes the spinner and the mark away, and an
// answer to an earlier request is not drawn over the latest one. Manual
// clock, a real HTTP server that answers late or never.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/spin/lucky_wild/LuckyWildManager.h"
#include "minigames/spin/lucky_wild/LuckyWildWindow.h"
#include "minigames/spin/lucky_wild/StatisticManager.h"
#include "minigames/spin/mini_poker/MiniPokerManager.h"
#include "minigames/spin/mini_poker/MiniPokerRanking.h"
#include "minigames/spin/mini_poker/MiniPokerWindow.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

using nlohmann::json;
using Platform::GameObject;

std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "?"; }

// One list: its window, how the player asks it, and the column its answer's marker shows in.
struct List {
    const char* name;
    EMiniGame game;
    std::function<void(GameObject* window)> ask;
    std::function<std::string(GameObject* window)> drawn;
    std::function<GameObject*(GameObject* window)> mark;  // the list's own loading mark, if any
};

MiniPokerManager* Poker(GameObject* w) { return w->GetComponent<MiniPokerManager>(); }
LuckyWild::StatisticManager* Statistics(GameObject* w) { return w->GetComponent<LuckyWildManager>()->Statistic.Get(); }
GameObject* NoMark(GameObject*) { return nullptr; }
GameObject* StatisticsMark(GameObject* w) { return Statistics(w)->Loading.Get(); }

const List kLists[] = {
    {"Mini Poker ranking", EMiniGame::MiniPoker,
     [](GameObject* w) { Poker(w)->OnClickRanking(); },
     [](GameObject* w) { return Text(Poker(w)->PanelRanking->Rows[0]->TxtAcc); }, NoMark},
    {"Mini Poker history", EMiniGame::MiniPoker,
     [](GameObject* w) { Poker(w)->OnClickHistory(); },
     [](GameObject* w) { return Text(Poker(w)->PanelHistory->Rows[0]->TxtTimer); }, NoMark},
    {"Lucky Wild ranking", EMiniGame::LuckyWild,
     [](GameObject* w) { w->GetComponent<LuckyWildManager>()->OnClickRank(); },
     [](GameObject* w) { return Text(Statistics(w)->TxtRankName); }, StatisticsMark},
    {"Lucky Wild history", EMiniGame::LuckyWild,
     [](GameObject* w) { w->GetComponent<LuckyWildManager>()->OnClickHistory(); },
     [](GameObject* w) { return Text(Statistics(w)->TxtHistorySession); }, StatisticsMark},
};

class MiniPokerLuckyWildListWaitTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        UseSpinner();
        ASSERT_TRUE(server.Start());
        DomainConfig* d = LoadedConfig::Domain();
        d->GetTopWinnersMiniPoker = Route("/mptop");
        d->GetAccountHistoryMiniPoker = Route("/mphistory");
        d->GetTopAccountLuckyWild = Route("/lwtop");
        d->GetHistoryLuckyWild = Route("/lwhistory");
        windows[EMiniGame::MiniPoker] = MiniPokerWindow::Build(launcher->GetGameObject());
        windows[EMiniGame::LuckyWild] = LuckyWildWindow::Build(launcher->GetGameObject());
        // Shown without the hub: the lists are asked over REST, and a hub left without pings on
        // the fast clock would close the windows.
        for (auto [game, window] : windows) {
            launcher->SetMiniGame(window, game);
            window->SetActive(true);
        }
        Step();
    }
    void TearDown() override {
        MiniGameHubFixture::TearDown();
        server.Stop();
    }
    // Serves `path` (with or without the operation's trailing "/"): the n-th request gets
    // answers[n], a request past them never an answer.
    std::string Route(const std::string& path) {
        for (const std::string p : {path, path + "/"})
            server.AddRoute("GET", p, [this](const Sandbox::SandboxRequest&) {
                std::lock_guard lock(mutex);
                const size_t n = served++;
                const Reply r = n < replies.size() ? replies[n] : Reply{0, -1};
                json row = {{"NickName", std::to_string(r.marker)}, {"Nickname", std::to_string(r.marker)},
                            {"SpinID", r.marker}, {"RoomID", 1}, {"BetValue", 100}, {"PrizeValue", 0},
                            {"CreatedTime", "2025-03-05T21:07:09"}};
                auto a = Sandbox::SandboxAnswer::Text(200, json{{"c", 0}, {"d", json::array({row})}}.dump(), "application/json");
                a.delaySeconds = r.delay;
                a.neverAnswer = r.marker < 0;
                return a;
            });
        return server.BaseUrl() + path;
    }
    struct Reply {
        double delay;
        int marker;  // the rows' nickname and spin id; negative: no answer
    };
    void Replies(std::vector<Reply> r) {
        std::lock_guard lock(mutex);
        replies = std::move(r);
        served = 0;
    }
    size_t Served() {
        std::lock_guard lock(mutex);
        return served;
    }
    bool Spinning() const { return loading->ActiveSelf(); }
    // The spinner and the list's own mark, when it has one, both shown or both gone.
    void ExpectWaitShown(const List& l, GameObject* window, bool shown) const {
        EXPECT_EQ(Spinning(), shown);
        if (GameObject* mark = l.mark(window)) EXPECT_EQ(mark->ActiveSelf(), shown) << "the list's loading mark";
    }

    std::map<EMiniGame, GameObject*> windows;
    Sandbox::HttpSandbox server;
    std::mutex mutex;
    std::vector<Reply> replies;
    size_t served = 0;
};

TEST_F(MiniPokerLuckyWildListWaitTest, ALostAnswerIsToldAtTheSpinnersDeadline) {
    for (const List& l : kLists) {
        SCOPED_TRACE(l.name);
        Platform::Testing::ToldNotices notices;
        Replies({});
        GameObject* w = windows.at(l.game);
        l.ask(w);
        ASSERT_TRUE(RunUntilReal([&] { return Served() >= 1; }));
        ExpectWaitShown(l, w, true);
        RunFor(19.5, 0.1);
        ExpectWaitShown(l, w, true);
        EXPECT_TRUE(notices.texts.empty());
        RunFor(1.5, 0.1);  // the spinner's 20 s: the player is told, the spinner and the mark go
        ExpectWaitShown(l, w, false);
        EXPECT_EQ(notices.texts.size(), 1u);
    }
}

TEST_F(MiniPokerLuckyWildListWaitTest, OnlyTheLatestRequestsAnswerIsDrawnAndItTakesTheSpinnerAway) {
    for (const List& l : kLists) {
        SCOPED_TRACE(l.name);
        Platform::Testing::ToldNotices notices;
        Replies({{0.6, 111}, {0, 222}});  // the first tap's answer comes after the second's
        GameObject* w = windows.at(l.game);
        l.ask(w);
        ASSERT_TRUE(RunUntilReal([&] { return Served() >= 1; }));
        l.ask(w);
        ASSERT_TRUE(RunUntilReal([&] { return l.drawn(w).find("222") != std::string::npos; }));
        ExpectWaitShown(l, w, false);
        SettleReal(1.0);  // the first answer has come by now
        EXPECT_EQ(l.drawn(w).find("111"), std::string::npos) << l.drawn(w);
        EXPECT_NE(l.drawn(w).find("222"), std::string::npos) << l.drawn(w);
        ExpectWaitShown(l, w, false);
        RunFor(25, 0.1);
        EXPECT_TRUE(notices.texts.empty());
    }
}

}  // namespace
}  // namespace MiniGameTest
