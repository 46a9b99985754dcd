// The `portal` program runs the jackpot road against the HTTP sandbox with the demo scenario and
// the sandbox chat hub: the ticker's default text, then the big-win announcements the hub pushes
// after sign-in, then the launcher's jackpot list on room 3 and on room 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DemoSandbox.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The shown rows of the slot jackpot list in a screen, top to bottom, with their numbers.
std::vector<std::string> JackpotRows(const std::string& screen) {
    std::vector<std::string> rows;
    const size_t list = screen.find("PanelListSlotJackpot [JackpotListManager");
    if (list == std::string::npos) return rows;
    const size_t end = screen.find("PanelListFishingJackpot", list);
    for (size_t at = screen.find("[JackpotListEntry game ", list); at < end;
         at = screen.find("[JackpotListEntry game ", at + 1)) {
        const size_t game = at + std::string("[JackpotListEntry game ").size();
        const size_t number = screen.find("TxtJackpot [Text \"", at) + std::string("TxtJackpot [Text \"").size();
        rows.push_back(screen.substr(game, screen.find(']', game) - game) + " " +
                       screen.substr(number, screen.find('"', number) - number));
    }
    return rows;
}

std::string Win(const std::string& label, const std::string& name, const std::string& verb, const std::string& amount) {
    return "<color=yellow><b><i>" + label + "</i></b></color> <color=cyan>" + name + "</color> " + verb +
           " <color=yellow>" + amount + " Zul</color>";
}

TEST(JackpotRoad, TheTickerRunsTheAnnouncementsAndTheListShowsTheRooms) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
    Platform::Testing::DemoSandbox demo;
    std::string error;
    ASSERT_TRUE(demo.Start({{"chat.json", "/chatHub"}}, &error)) << error;
    auto run = demo.Run(PORTAL_PROGRAM, "jackpots", "jackpots.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = Platform::Testing::ScreenDumps(run.out);
    ASSERT_EQ(dumps.size(), 4u) << run.out;

    // Before sign-in: the default text alone on the bar.
    const std::string welcome = "<color=yellow>Welcome to the portal. Have fun and good luck!</color>";
    EXPECT_TRUE(Has(dumps[0], "NotifyEntry0 [Text \"" + welcome + "\"]")) << dumps[0];
    EXPECT_FALSE(Has(dumps[0], "NotifyEntry1"));

    // After the push: every well-formed item once, running or still queued; the malformed item
    // is gone, the first item runs first after the default text.
    const std::string& ticker = dumps[1];
    const std::string texts[] = {
        Win("(Phuc Sinh)", "PlayerOne", "won", "1.500.000"), Win("(Phuc Sinh)", "PlayerTwo", "won", "2.000"),
        Win("(Phuc Sinh)", "LuckyLan", "hit the jackpot", "25.000.000"),
        "<color=yellow>Maintenance at 02:00, for 30 minutes; thank you</color>",
        Win("(Gold Kingdom)", "Minh", "won", "880.000"),
    };
    for (const std::string& text : texts) {
        const size_t at = ticker.find("\"" + text + "\"");
        ASSERT_NE(at, std::string::npos) << text << "\n" << ticker;
        EXPECT_EQ(ticker.find("\"" + text + "\"", at + 1), std::string::npos) << text;
    }
    EXPECT_TRUE(Has(ticker, "NotifyEntry1 [Text \"" + texts[0] + "\"]")) << ticker;
    EXPECT_FALSE(Has(ticker, "Broken"));

    // The list: room 3 in the answer's order, the game without a room-3 fund hidden; then room 1.
    EXPECT_TRUE(Has(dumps[2], "PanelListSlotJackpot [JackpotListManager room 3]")) << dumps[2];
    EXPECT_EQ(JackpotRows(dumps[2]), (std::vector<std::string>{"207 50.120.000", "205 61.250.000", "201 52.480.000"}));
    EXPECT_TRUE(Has(dumps[3], "PanelListSlotJackpot [JackpotListManager room 1]")) << dumps[3];
    EXPECT_EQ(JackpotRows(dumps[3]),
              (std::vector<std::string>{"203 734.500", "207 618.200", "201 527.300", "205 505.900"}));

    // Two fetches of the slot funds in the player's currency, none of the fishing funds.
    int slot = 0, fishing = 0;
    for (const auto& r : demo.http.Requests()) {
        slot += r.path == "/api/GameAPI/GetListJackpot" && r.QueryValue("CurrencyID") == "1";
        fishing += Has(r.path, "GetAllJackpotValueFishingGame");
    }
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(fishing, 0);
}

}  // namespace
