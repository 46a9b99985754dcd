// The three card hubs' calls on a recording transport: the wire name and each argument's JSON
// value and type, nothing sent while disconnected, and the awaited "KetThuc".
#include <functional>
#include <type_traits>

#include "CardsShowdownFixture.h"

namespace CardsShowdownTest {
namespace {

// Pins the exact parameter types at compile time, which a call alone would not, since integers
// convert silently. Poker bets need 64 bits: the 3,000,000,000 sent below is above the 32-bit
// limit of 2,147,483,647, while Ba Cay's 2,000,000,000 still fits.
static_assert(std::is_same_v<decltype(&PokerHub::Bet), void (PokerHub::*)(int64_t, Poker::PokerActions)>);
static_assert(std::is_same_v<decltype(&ThreeCardHub::Bet), void (ThreeCardHub::*)(int32_t)>);

class CardHubCallsTest : public CardsShowdownFixture {
protected:
    // The base set-up comes first because it creates the game manager and scene that the tables
    // are added to. Nothing connects here, so a test can also run with all three hubs offline.
    void SetUp() override {
        CardsShowdownFixture::SetUp();
        poker = AddTable<RecordingPoker>("poker");
        mauBinh = AddTable<RecordingMauBinh>("maubinh");
        baCay = AddTable<RecordingBaCay>("bacay");
    }
    // Enter clears the wire and the journal after connecting, so what a test reads afterwards
    // comes from its own calls.
    void ConnectAll() {
        Enter(PokerClient(), *poker, "http://tables.test/poker/hub");
        Enter(MauBinhClient(), *mauBinh, "http://tables.test/maubinh/hub");
        Enter(BaCayClient(), *baCay, "http://tables.test/bacay/hub");
    }
    RecordingPoker* poker = nullptr;
    RecordingMauBinh* mauBinh = nullptr;
    RecordingBaCay* baCay = nullptr;
};

// One call paired with what it must put on the wire. The call takes the fixture as an argument, so
// the same list serves both the connected and the disconnected test.
struct CallCase {
    const char* label;
    std::function<void(CardHubCallsTest&)> call;
    const char* method;
    Json arguments;
};

std::vector<CallCase> Cases() {
    const std::vector<int32_t> hand{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Enums travel as their numbers, Raise as 4 and Fold as 5. A card list is a single argument,
    // so it sits inside the outer argument array. `method` is the wire name, which can differ from
    // the C++ one: FlipCard sends "Flip".
    return {
        {"poker bet", [](auto& t) { t.PokerClient()->Bet(3'000'000'000, Poker::PokerActions::Raise); }, "Bet",
         Json::array({3'000'000'000LL, 4})},
        {"poker fold", [](auto& t) { t.PokerClient()->Bet(0, Poker::PokerActions::Fold); }, "Bet", Json::array({0, 5})},
        {"poker auto", [](auto& t) { t.PokerClient()->RegisterAuto(Poker::PokerAuto::CheckOrFold); }, "RegisterAuto",
         Json::array({1})},
        {"poker flip", [](auto& t) { t.PokerClient()->FlipCards(); }, "FlipCards", Json::array()},
        {"maubinh check", [hand](auto& t) { t.MauBinhClient()->CheckChi(hand); }, "CheckChi",
         Json::array({Json(hand)})},
        {"maubinh start", [](auto& t) { t.MauBinhClient()->StartGame(); }, "StartGame", Json::array()},
        {"bacay bet", [](auto& t) { t.BaCayClient()->Bet(2'000'000'000); }, "Bet", Json::array({2'000'000'000})},
        {"bacay bet others", [](auto& t) { t.BaCayClient()->BetOthers("31:1", 2000); }, "BetOthers",
         Json::array({"31:1", 2000})},
        {"bacay accept", [](auto& t) { t.BaCayClient()->AcceptBet("31:1", true); }, "AcceptBet",
         Json::array({"31:1", true})},
        {"bacay chicken", [](auto& t) { t.BaCayClient()->FeedChicken(); }, "FeedChicken", Json::array()},
        {"bacay flip", [](auto& t) { t.BaCayClient()->FlipCard(); }, "Flip", Json::array()},
        {"bacay sell", [](auto& t) { t.BaCayClient()->SellOwner(false); }, "SellOwner", Json::array({false})},
        {"bacay buy", [](auto& t) { t.BaCayClient()->BuyOwner(); }, "BuyOwner", Json::array()},
    };
}

TEST_F(CardHubCallsTest, EachCallSendsItsWireNameAndArgumentTypes) {
    ConnectAll();
    for (const auto& c : Cases()) {
        c.call(*this);
        // Runs a moment for delivery, then takes and clears the recorded messages, so each case
        // sees only its own.
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << c.label;
        EXPECT_EQ(sent[0].target, c.method) << c.label;
        EXPECT_FALSE(sent[0].invocationId) << c.label << ": a one-way send";
        EXPECT_EQ(sent[0].arguments, c.arguments) << c.label;
        // Stops the test on a different argument count, because the loop below indexes both lists
        // by the expected count.
        ASSERT_EQ(sent[0].arguments.size(), c.arguments.size()) << c.label;
        for (size_t i = 0; i < c.arguments.size(); ++i)
            EXPECT_EQ(std::string(sent[0].arguments[i].type_name()), c.arguments[i].type_name()) << c.label << " #" << i;
    }
}

TEST_F(CardHubCallsTest, WhileDisconnectedNothingIsSentAndTheMethodIsLogged) {
    Platform::LogCapture log;
    for (const auto& c : Cases()) {
        c.call(*this);
        EXPECT_TRUE(Wire().empty()) << c.label;
        EXPECT_TRUE(log.Contains(std::string("Hub error: ") + c.method)) << c.label;
        // Several cases share the name "Bet"; without clearing, an earlier line would satisfy a
        // later case.
        log.Clear();
    }
    // The awaited call is checked apart from the one-way list, with no connection to answer it.
    MauBinhClient()->KetThuc({1, 2, 3});
    EXPECT_TRUE(Wire().empty());
    EXPECT_TRUE(log.Contains("Hub error: KetThuc"));
}

// KetThuc answered true, false or with an error, the caller's list changed while waiting.
TEST_F(CardHubCallsTest, KetThucFinishesTheLocalSeatWithTheListAsSentOnlyWhenAccepted) {
    ConnectAll();
    struct Answer {
        const char* label;
        std::function<void(Platform::Testing::FakeHubPeer::FakeSocket&, const std::string&)> answer;
        Strings journal;
    };
    const std::vector<Answer> answers = {
        {"true", [](auto& s, auto& id) { s.Complete(id, true); }, {"seat0 SortFinish 5,6,7,8,9,0,1,2,3,4,10,11,12"}},
        {"false", [](auto& s, auto& id) { s.Complete(id, false); }, {}},
        {"failed", [](auto& s, auto& id) { s.CompleteWithError(id, "not your turn"); }, {}},
    };
    for (const auto& a : answers) {
        // Built anew for each answer, because the swap below changes it.
        std::vector<int32_t> cards{5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 10, 11, 12};
        MauBinhClient()->KetThuc(cards);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << a.label;
        EXPECT_EQ(sent[0].target, "KetThuc");
        EXPECT_EQ(sent[0].arguments, Json::array({Json(cards)}));
        ASSERT_TRUE(sent[0].invocationId) << a.label << ": awaited";
        // Exchanges 5 and 12 after sending. The journal must still start with 5 and end with 12,
        // so the seat finishes with the list as sent and not with the caller's current one.
        std::swap(cards[0], cards[12]);  // the player moves cards meanwhile
        // Replies on the socket the call came from, with its own id, which is how the answer finds
        // the waiting call.
        a.answer(peer->Socket(sent[0].socket), *sent[0].invocationId);
        RunFor(0.2);
        EXPECT_EQ(journal.Take(), a.journal) << a.label;
        // A refusal or an error answer must leave the hub initialised, just as an accepted one
        // does.
        EXPECT_TRUE(MauBinhClient()->IsInit) << a.label;
    }
}

}  // namespace
}  // namespace CardsShowdownTest
