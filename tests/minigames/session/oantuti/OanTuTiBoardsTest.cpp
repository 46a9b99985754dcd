// The Oan Tu Ti boards, their REST answers coming from a real HTTP server: the ranking of each
// mode and money kind with its rows and colours, the opponent's statistics with the latest
// choices, and the history panel of the mode played. No phrase texts are loaded: texts read as their keys.

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "OanTuTiFixture.h"
#include "core/VerrinLocalization.h"
#include "minigames/session/oantuti/OanTuTiBXH.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "sandbox/http/HttpSandbox.h"

namespace MiniGameTest {
namespace {

// Serves canned JSON from a local HTTP server and checks what the ranking, statistics and history
// panels show for it. SetUp points the configured endpoints at that server and registers handlers
// that log each request through Ask. A test then presses a button or pushes a match, waits with
// RunUntilReal for the visible effect, and compares Asked() with the requests it expects. Handlers
// run on the server's thread while tests read on their own, so the log and the statistics body are
// touched only under mutex_.
std::string Envelope(json data) { return json{{"c", 0}, {"d", std::move(data)}}.dump(); }

class OanTuTiBoardsTest : public OanTuTiFixture {
protected:
    void SetUp() override {
        OanTuTiFixture::SetUp();
        ASSERT_TRUE(server.Start());
        // The endpoints are replaced once the server has started and before a test presses a
        // button; a failed start leaves SetUp here.
        LoadedConfig::Domain()->OTTGetTopDailyWinners = server.BaseUrl() + "/top";
        LoadedConfig::Domain()->OTTGetTopArena = server.BaseUrl() + "/arena-top";
        LoadedConfig::Domain()->OTTGetStatitics = server.BaseUrl() + "/stats";
        // Makes the handler for one ranking. It logs the board with the kind asked for, such as
        // "daily 1", and answers three rows for kind 1 but one row otherwise, so a change of kind
        // can be seen in the row count.
        auto top = [this](const char* board) {
            return [this, board](const Sandbox::SandboxRequest& r) {
                Ask(std::string(board) + " " + r.QueryValue("betType"));
                json rows = json::array();
                const int n = r.QueryValue("betType") == "1" ? 3 : 1;
                // Each row differs so that a mix-up shows: i = 0 gives profit 375000 and 7 wins of
                // 10, i = 1 gives 250000 and 7 of 9, i = 2 gives 125000 and 7 of 8. The second
                // nickname carries markup on purpose.
                for (int i = 0; i < n; ++i)
                    rows.push_back({{"Position", i + 1}, {"AccountID", 50 + i}, {"Nickname", i == 1 ? "<b>Bold</b>" : "P" + std::to_string(i)},
                                    {"Profit", 125000 * (3 - i)}, {"WinCount", 7}, {"LoseCount", 3 - i}});
                return Sandbox::SandboxAnswer::Text(200, Envelope(rows), "application/json");
            };
        };
        server.AddRoute("POST", "/top", top("daily"));
        server.AddRoute("POST", "/arena-top", top("arena"));
        LoadedConfig::Domain()->OTTGetAccountHistory = server.BaseUrl() + "/history";
        LoadedConfig::Domain()->OTTGetArenaHistory = server.BaseUrl() + "/arena-history";
        // A well-formed answer with an empty list: the panel must open even when there is no
        // history to list.
        auto history = [this](const char* board) {
            return [this, board](const Sandbox::SandboxRequest&) {
                Ask(board);
                return Sandbox::SandboxAnswer::Text(200, Envelope(json::array()), "application/json");
            };
        };
        server.AddRoute("POST", "/history", history("history"));
        server.AddRoute("POST", "/arena-history", history("arena history"));
        server.AddRoute("POST", "/stats", [this](const Sandbox::SandboxRequest& r) {
            // Ask takes mutex_ and releases it before the lock below. The mutex is not recursive,
            // so calling Ask under that lock would deadlock.
            Ask("stats " + r.QueryValue("accountID"));
            std::lock_guard lock(mutex_);
            return Sandbox::SandboxAnswer::Text(200, statistics_, "application/json");
        });
    }
    OanTuTiBXH* Board() const { return w->panelRank->GetComponent<OanTuTiBXH>(); }
    // The rows on screen only: the panel keeps rows it no longer needs as inactive objects, and
    // these are skipped.
    std::vector<OanTuTiLineRank*> Rows() const {
        std::vector<OanTuTiLineRank*> out;
        for (auto* l : Board()->Historycontent->GetGameObject()->GetComponentsInChildren<OanTuTiLineRank>())
            if (l->GetGameObject()->ActiveSelf()) out.push_back(l);
        return out;
    }
    // TotalOne is 12 because the statistics test waits for that text; a total of 1250 with no wins
    // covers both the thousands separator and a zero.
    static std::string Stats(json results) {
        return Envelope({{"TotalMatch", 1250}, {"TotalWin", 0}, {"TotalOne", 12}, {"TotalTwo", 0}, {"TotalThree", 3},
                         {"Results", std::move(results)}});
    }

    // What the server's handlers were asked, in order. The handlers run on the server's thread.
    Strings Asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    void ClearAsked() {
        std::lock_guard lock(mutex_);
        asked_.clear();
    }
    void SetStatistics(std::string body) {
        std::lock_guard lock(mutex_);
        statistics_ = std::move(body);
    }

    Sandbox::HttpSandbox server;

private:
    void Ask(std::string what) {
        std::lock_guard lock(mutex_);
        asked_.push_back(std::move(what));
    }
    mutable std::mutex mutex_;
    Strings asked_;
    std::string statistics_;
};

TEST_F(OanTuTiBoardsTest, TheHistoryButtonOpensThePanelOfThePlayedModeOnceAnswered) {
    // Arena: the arena panel, and only once the answer is there.
    w->btnTournament->OnClick().Invoke();
    Settle();
    w->btnHistory->OnClick().Invoke();
    // Checked straight after the press, before another frame has run: the press alone must not
    // open a panel.
    EXPECT_FALSE(Shown(w->panelHistory));
    EXPECT_FALSE(Shown(w->panelHistoryArena));
    ASSERT_TRUE(RunUntilReal([&] { return Shown(w->panelHistoryArena); }));
    EXPECT_EQ(Asked(), (Strings{"arena history"}));
    EXPECT_FALSE(Shown(w->panelHistory));
    // Closed by hand, or the check below that the solo press leaves the arena panel shut would
    // fail on this one.
    w->panelHistoryArena->SetActive(false);
    // Solo: its own panel.
    w->btnTournament->OnClick().Invoke();
    Settle();
    w->btnHistory->OnClick().Invoke();
    ASSERT_TRUE(RunUntilReal([&] { return Shown(w->panelHistory); }));
    EXPECT_FALSE(Shown(w->panelHistoryArena));
    w->panelHistory->SetActive(false);
    // A request that fails opens none.
    LoadedConfig::Domain()->OTTGetAccountHistory = "http://127.0.0.1:1/history";
    // The two earlier requests must go, since the log is expected to be empty at the end.
    ClearAsked();
    Platform::LogCapture log;
    w->btnHistory->OnClick().Invoke();
    ASSERT_TRUE(RunUntilReal([&] { return log.Contains("Request Error"); })) << log.Joined();
    // Extra time after the logged error, so that a panel opening late would still be caught.
    RunFor(0.5);
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(Shown(w->panelHistory));
    EXPECT_FALSE(Shown(w->panelHistoryArena));
}

// An error page or an error answer opens no empty panel: the player is told instead.
TEST_F(OanTuTiBoardsTest, AHistoryThatCannotBeReadOpensNoPanelAndSaysSo) {
    // Two kinds of failure: an HTTP error whose body is not JSON, and a 200 whose own code "c" is
    // not 0.
    const std::pair<int, std::string> answers[] = {
        {500, "<html><body>Internal Server Error</body></html>"},
        {200, R"({"c":-99,"m":"error","d":null})"},
    };
    int n = 0;
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(body);
        const std::string path = "/broken-history-" + std::to_string(++n);
        LoadedConfig::Domain()->OTTGetAccountHistory = server.BaseUrl() + path;
        // The handler holds its own copies, as it runs on another thread and stays registered
        // after this pass of the loop.
        server.AddRoute("POST", path, [status = status, body = body](const Sandbox::SandboxRequest&) {
            return Sandbox::SandboxAnswer::Text(status, body, status == 200 ? "application/json" : "text/html");
        });
        // ToastText is empty while the toast is hidden, so the wait below cannot be met by the
        // previous case's message.
        w->toast->Hide();
        w->btnHistory->OnClick().Invoke();
        ASSERT_TRUE(RunUntilReal([&] { return !ToastText().empty(); }));
        EXPECT_FALSE(Shown(w->panelHistory));
        EXPECT_EQ(ToastText(), VerrinLocalization::GetTranslationText("me-999002"));
    }
}

TEST_F(OanTuTiBoardsTest, TheRankingListsTheTopOfTheModeAndKindInAlternatingRows) {
    w->btnRank->OnClick().Invoke();
    ASSERT_TRUE(RunUntilReal([&] { return Board()->ShownRows() == 3; }));
    EXPECT_EQ(Asked(), (Strings{"daily 1"}));
    EXPECT_EQ(Text(Board()->txtHeaderTotalWin), "THẮNG/TỔNG");
    EXPECT_EQ(Board()->Historycontent->SizeDelta().y, 120);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const Platform::Color dark = OanTuTiBXH::EvenRow, black{0, 0, 0, 1};
    const std::vector<std::tuple<std::string, std::string, std::string, std::string, Platform::Color>> expected = {
        {"1", "P0", "7/10", "375.000", dark}, {"2", "Bold", "7/9", "250.000", black}, {"3", "P2", "7/8", "125.000", dark}};
    for (size_t i = 0; i < rows.size(); ++i) {
        auto [rank, name, wins, money, colour] = expected[i];
        EXPECT_EQ(Text(rows[i]->txtSTT), rank);
        EXPECT_EQ(Text(rows[i]->txtAccount), name);  // another player's markup is taken out
        EXPECT_EQ(Text(rows[i]->txtWinRate), wins);
        EXPECT_EQ(Text(rows[i]->txtWinMoney), money);
        EXPECT_EQ(rows[i]->GetComponent<Platform::Image>()->GetColor(), colour);
    }
    // Coin: reloaded with kind 2, its button pressed; the rows are reused.
    Board()->btnCoin->OnClick().Invoke();
    // Going from three rows to one shows that the new answer has been applied, not just asked for.
    ASSERT_TRUE(RunUntilReal([&] { return Board()->ShownRows() == 1; }));
    EXPECT_EQ(Asked().back(), "daily 2");
    EXPECT_FALSE(Board()->btnCoin->IsInteractable());
    EXPECT_TRUE(Board()->btnGold->IsInteractable());
    // Passing true counts inactive rows too: one is shown and two are kept hidden.
    EXPECT_EQ(Board()->Historycontent->GetGameObject()->GetComponentsInChildren<OanTuTiLineRank>(true).size(), 3u);  // reused, none added
    // The arena: its own top and caption.
    w->panelRank->SetActive(false);
    w->btnTournament->OnClick().Invoke();
    w->btnRank->OnClick().Invoke();
    // Kind 1 is expected here although coin was the last kind picked before the panel closed.
    ASSERT_TRUE(RunUntilReal([&] { return Asked().back() == "arena 1"; }));
    EXPECT_EQ(Text(Board()->txtHeaderTotalWin), "CÚP THẮNG");
}

TEST_F(OanTuTiBoardsTest, TheStatisticsShowTheOpponentsTotalsAndAsManyLatestChoicesAsThereArePictures) {
    struct Row {
        json results;
        Strings shown;  // the pictures of the images shown, in order
    };
    json twelve = json::array();
    // Values run 1, 2, 3, 1 and so on. Twelve are sent but ten pictures are expected, the first
    // from the "current" set and the others from the "latest" set.
    for (int i = 0; i < 12; ++i) twelve.push_back({{"Value", i % 3 + 1}});
    const std::vector<Row> table = {
        {twelve, {"ott_current_rock", "ott_latest_paper", "ott_latest_scissors", "ott_latest_rock", "ott_latest_paper",
                  "ott_latest_scissors", "ott_latest_rock", "ott_latest_paper", "ott_latest_scissors", "ott_latest_rock"}},
        {json::array({{{"Value", 3}}, {{"Value", 5}}, {{"Value", 1}}, {{"Value", 4}}}),
         {"ott_current_scissors", "ott_latest_coin_down", "ott_latest_rock", "ott_latest_coin_up"}},
        // No choice (0) and values past the pictures hide their image.
        {json::array({{{"Value", 0}}, {{"Value", 2}}, {{"Value", 6}}}), {"ott_latest_paper"}},
    };
    auto* stats = w->battleManager->soiCau.Get();
    for (const Row& r : table) {
        SCOPED_TRACE(r.results.dump());
        // Set before the push, because the push is what leads to the request for statistics.
        SetStatistics(Stats(r.results));
        ClearAsked();
        w->battleManager->GetGameObject()->SetActive(false);
        PushMatch(Match(1, 2, 1));
        // Waits for the request and for its text. The text alone would do only because the end of
        // each pass clears it.
        ASSERT_TRUE(RunUntilReal([&] { return !Asked().empty() && Text(stats->txtTotalRock) == "12"; }));
        // The number of active images is awaited as well: ten, then four, then one over the table.
        ASSERT_TRUE(RunUntilReal([&] {
            size_t n = 0;
            for (auto& h : stats->lsResult) n += h->GetGameObject()->ActiveSelf();
            return n == r.shown.size();
        }));
        // One request for each match shown, with the opponent's whole key and not just the account
        // number.
        EXPECT_EQ(Asked(), (Strings{"stats 40:3"}));
        EXPECT_EQ(Text(stats->txtTotalResult), "0/1.250");
        EXPECT_EQ(Text(stats->txtTotalPaper), "0");
        // Hidden images are skipped but keep their place: in the last case the first is hidden,
        // and the second still shows a "latest" picture.
        Strings shown;
        for (auto& h : stats->lsResult)
            if (h->GetGameObject()->ActiveSelf()) shown.push_back(h->GetSprite()->name);
        EXPECT_EQ(shown, r.shown);
        // Each case answers 12 again, so without this the next pass would take the old text for
        // its own answer.
        stats->txtTotalRock->SetText("");
    }
}

}  // namespace
}  // namespace MiniGameTest
