// The mini games' event boards (Tai Xiu, Hi-Lo, Bau Cua; Tai Xiu's chest window) while their ranking is awaited: the
// shared spinner shows, goes with the answer, and when no answer comes it tells the player at its
// own deadline; a board hidden while it waits takes its spinner with it. Manual clock, a real HTTP
// server that answers or never does.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "minigames/frame/MiniGameHubFixture.h"
#include "core/FlashMessageManager.h"
#include "minigames/frame/taixiu/LuckyDiceChestEvent.h"
#include "minigames/frame/taixiu/TaixiuBXHEvent.h"
#include "minigames/session/baucua/BauCuaEventManager.h"
#include "minigames/spin/hilo/HiloBXHEvent.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/ToldNotices.h"

namespace {

using nlohmann::json;
using namespace MiniGameTest;
using Platform::GameObject;

struct Board {
    const char* name;
    const char* verb;
    const char* path;
    std::function<Platform::Component*(GameObject* parent)> build;  // the board, hidden
    std::function<void(Platform::Component* board)> askAgain;       // as the player does
    bool failureTold;  // an unreadable answer is told at once (else the spinner's deadline tells)
};

// Tai Xiu's and Hi-Lo's boards and the chest window ask at each showing.
void ShowAgain(Platform::Component* board) {
    board->GetGameObject()->SetActive(false);
    board->GetGameObject()->SetActive(true);
}

// The rows a board draws, as its description ends: "..., N rows".
size_t Rows(const Platform::Component* board) {
    const std::string d = board->Describe();
    const size_t comma = d.rfind(", ");
    return comma == std::string::npos ? 0 : std::stoul(d.substr(comma + 2));
}

// One row as each board's answer writes it (every board reads its own fields of it).
const json kRow = {{"Nickname", "Rong"}, {"TotalBet", 10000}, {"ContinuousCount", 7}, {"Rank", 1}, {"GameSessionID", 1234567},
                   {"Reward", ""}, {"Position", 1}, {"PrizeID", 1}, {"CardWinData", "A"}, {"PrizeValue", 50000},
                   {"FinishedTime", "2025-01-05T21:07:09"}, {"P", 1}, {"N", "Rong"}, {"S", 40}, {"I", 12},
                   {"B", 9000000}, {"V", 12000000}, {"PV", 0}, {"G", 51990}};

const Board kBoards[] = {
    {"Tai Xiu", "GET", "/taixiu", [](GameObject* p) -> Platform::Component* { return TaixiuBXHEvent::Build(p); }, ShowAgain, true},
    {"Hi-Lo", "GET", "/hilo", [](GameObject* p) -> Platform::Component* { return HiloBXHEvent::Build(p); }, ShowAgain, true},
    {"Bau Cua", "POST", "/baucua", [](GameObject* p) -> Platform::Component* { return BauCuaEventManager::Build(p); },
     [](Platform::Component* b) { static_cast<BauCuaEventManager*>(b)->OnClickRank(); }, false},
    {"Tai Xiu chests", "GET", "/chests",
     [](GameObject* p) -> Platform::Component* {
         return LuckyDiceChestEvent::Build(p, {nullptr, nullptr, nullptr, nullptr}, {"gift 1", "gift 2"});
     },
     ShowAgain, true},
};

class EventBoardWaitTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        UseSpinner();
        ASSERT_TRUE(server.Start());
        DomainConfig* d = LoadedConfig::Domain();
        d->GetTopEventLuckyDice = server.BaseUrl() + "/taixiu";
        d->GetTopEventHiLo = server.BaseUrl() + "/hilo";
        d->GetEventRankCrabFish = server.BaseUrl() + "/baucua?EventDate=";
        d->GetTopEventChest = server.BaseUrl() + "/chests";
        GameObject* toast = GameObject::Create("Message");
        auto* flash = toast->AddComponent<FlashMessageManager>();
        flash->Content = GameObject::Create("Text", toast)->AddComponent<Platform::Text>();
        toast->SetActive(false);
        gm->Message = flash;
    }
    void TearDown() override {
        MiniGameHubFixture::TearDown();
        server.Stop();
    }
    enum class Answer { Row, Never, Unreadable };
    // The board's route: one row at once, never an answer, or a text that does not read.
    void Answers(const Board& b, Answer answer) {
        server.ClearHandlers();
        server.AddRoute(b.verb, b.path, [answer, bare = std::string(b.path) == "/baucua"](const Sandbox::SandboxRequest&) {
            const std::string body = answer == Answer::Unreadable ? "<html>busy</html>"
                                     : bare                        ? json::array({kRow}).dump()
                                                                   : json{{"c", 0}, {"d", json::array({kRow})}}.dump();
            Sandbox::SandboxAnswer a = Sandbox::SandboxAnswer::Text(200, body, "application/json");
            a.neverAnswer = answer == Answer::Never;
            return a;
        });
    }
    bool Toasted() const { return gm->Message->GetGameObject()->ActiveSelf(); }
    size_t Asked(const Board& b) const {
        size_t n = 0;
        for (auto& r : server.Requests()) n += r.path == b.path;
        return n;
    }
    bool Spinning() const { return loading->ActiveSelf(); }
    // The board built under a window of its own and shown, with its route answering or not.
    Platform::Component* Open(const Board& b, Answer answer) {
        Answers(b, answer);
        Platform::Component* panel = b.build(GameObject::Create(std::string("Window ") + b.name));
        panel->GetGameObject()->SetActive(true);
        Step();
        return panel;
    }
    void Close(Platform::Component* panel) {
        Platform::Destroy(panel->GetGameObject()->Parent());
        Step();
    }

    Sandbox::HttpSandbox server;
};

TEST_F(EventBoardWaitTest, ABoardWaitingForItsRankingShowsTheSpinnerUntilItsAnswerOrItsDeadline) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.name);
        Platform::Testing::ToldNotices notices;
        Platform::Component* panel = Open(b, Answer::Never);
        ASSERT_TRUE(RunUntilReal([&] { return Asked(b) >= 1; }));
        EXPECT_TRUE(Spinning());
        RunFor(19.5, 0.1);
        EXPECT_TRUE(Spinning());
        EXPECT_TRUE(notices.texts.empty());
        RunFor(1.5, 0.1);  // the spinner's own 20 s: the player is told, the board usable again
        EXPECT_FALSE(Spinning());
        EXPECT_EQ(notices.texts.size(), 1u);
        EXPECT_EQ(Rows(panel), 0u);
        Close(panel);
    }
}

TEST_F(EventBoardWaitTest, AnAnswerOrHidingTheBoardTakesTheSpinnerAwayAndNothingIsTold) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.name);
        Platform::Testing::ToldNotices notices;
        Platform::Component* panel = Open(b, Answer::Row);
        ASSERT_TRUE(RunUntilReal([&] { return Rows(panel) == 1 && !Spinning(); }));
        RunFor(25, 0.1);
        EXPECT_TRUE(notices.texts.empty());

        Answers(b, Answer::Never);  // asked again, and closed before any answer
        b.askAgain(panel);
        Step();
        ASSERT_TRUE(Spinning());
        panel->GetGameObject()->SetActive(false);
        EXPECT_FALSE(Spinning());
        RunFor(25, 0.1);
        EXPECT_TRUE(notices.texts.empty());
        Close(panel);
    }
}

TEST_F(EventBoardWaitTest, AnAnswerThatDoesNotReadEndsTheWaitWithAMessage) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.name);
        Platform::Testing::ToldNotices notices;
        Platform::Component* panel = Open(b, Answer::Unreadable);
        ASSERT_TRUE(RunUntilReal([&] { return Asked(b) >= 1; }));
        SettleReal(0.3);
        EXPECT_EQ(Spinning(), !b.failureTold);
        EXPECT_EQ(Toasted(), b.failureTold);
        RunFor(21, 0.1);
        EXPECT_FALSE(Spinning());
        EXPECT_EQ(notices.texts.size(), b.failureTold ? 0u : 1u);  // the spinner's deadline told it
        EXPECT_EQ(Rows(panel), 0u);
        Close(panel);
    }
}

}  // namespace
