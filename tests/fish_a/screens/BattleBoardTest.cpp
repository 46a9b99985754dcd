// The battle board's order and highlight, and the end-of-battle popup: results at the seat
// corners for a won or lost match, and a draw's 6 s coin sequence on the manual clock.
#include <gtest/gtest.h>

#include <map>

#include "BattleFixture.h"
#include "fish_a/battle/StorageActorCollection.h"
#include "fish_a/screens/InGameUI.h"
#include "platform/engine/core/Transform.h"

namespace {

using namespace ScreenTesting;
using Vurev::BattleUI;
using Vurev::UserInfoRank;

class BattleBoard : public BattleFixture {
protected:
    BattleBoard() {
        end = screens->endGamePopup.Get();
        board = end->battleUI.Get();
        end->sittingIdOf = [this](const std::string& id) -> std::optional<int32_t> {
            auto it = seats.find(id);
            return it == seats.end() ? std::nullopt : std::optional<int32_t>(it->second);
        };
    }
    ~BattleBoard() override { Vurev::StorageActorCollection::Instance().ClearList(); }

    Vurev::InGameUI* TableScreen() const { return dynamic_cast<Vurev::InGameUI*>(screens->inGamePanel.Get()); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const UserInfoRank& u : board->listUser) names.push_back(u.name);
        return names;
    }
    // The results shown: seat corner position -> money label.
    std::map<std::pair<int, int>, std::string> Results() const {
        std::map<std::pair<int, int>, std::string> shown;
        for (Platform::GameObject* child : end->content->Children()) {
            if (child->IsDestroying()) continue;
            auto* view = child->GetComponent<Vurev::TopEndGameInfoView>();
            if (!view) continue;
            const auto at = child->GetTransform()->LocalPosition();
            shown[{static_cast<int>(at.x), static_cast<int>(at.y)}] =
                view->playerCoin->GetText() + (view->winImg->ActiveSelf() ? " badge" : "");
        }
        return shown;
    }

    Vurev::EndGamePopup* end = nullptr;
    BattleUI* board = nullptr;
    std::map<std::string, int32_t> seats;
};

TEST_F(BattleBoard, TheExchangeSortOrdersByPointsAndTheOwnRowIsYellow) {
    struct Case {
        std::vector<int64_t> points;
        std::vector<std::string> order;
    } cases[] = {
        {{1, 2, 1, 2}, {"B", "D", "C", "A"}},
        {{5, 5, 5, 5}, {"A", "B", "C", "D"}},
        {{0, 3, 9, 1}, {"C", "B", "D", "A"}},
    };
    for (const Case& c : cases) {
        std::vector<UserInfoRank> list;
        const char* names[] = {"A", "B", "C", "D"};
        for (size_t i = 0; i < 4; ++i) list.push_back({names[i], names[i], c.points[i]});
        BattleUI::SortByPoints(list);
        std::vector<std::string> order;
        for (const auto& u : list) order.push_back(u.name);
        EXPECT_EQ(order, c.order);
    }
    for (const char* who : {"ann", "tester", "bob"}) board->AddPlayerToLeaderBoard(std::string(who) + ":7", who);
    board->UpdatePointPlayer("tester:7", 50);
    board->UpdatePointPlayer("nobody", 99);  // no entry: only redrawn
    EXPECT_EQ(Names(), (std::vector<std::string>{"tester", "ann", "bob"}));
    EXPECT_EQ(board->userInfoView[0].name->GetText(), "<color=#ffff00ff>tester</color>");
    EXPECT_EQ(board->userInfoView[1].name->GetText(), "ann");
    EXPECT_EQ(board->WhiteLine->GetTransform()->LocalPosition().y,
              Vurev::AppUtils::GetPositonFollowScale(board->listPosSitting[0].x, board->listPosSitting[0].y).y);
    EXPECT_TRUE(board->userInfoView[2].node->ActiveSelf());
    EXPECT_FALSE(board->userInfoView[3].node->ActiveSelf());
    // A drawn winner comes first only against equal points.
    board->UpdatePointPlayer("bob:7", 50);
    board->FillInfoWinEqual("bob:7");
    EXPECT_EQ(Names(), (std::vector<std::string>{"bob", "tester", "ann"}));
    // The match's count-down shows from the table's seconds and hides with 0.
    TableScreen()->SetTimeCount(60);
    EXPECT_TRUE(board->battleTime->GetGameObject()->ActiveSelf());
    EXPECT_EQ(board->battleTime->lbTime->GetText(), "60");
    // On the server clock, down to 0, where it stays shown until the match ends (the board is not
    // on screen here, so the count is read from the label's clock).
    RunFor(30.5);
    EXPECT_EQ(board->battleTime->Remaining(), 30);
    RunFor(31);
    EXPECT_EQ(board->battleTime->Remaining(), 0);
    EXPECT_TRUE(board->battleTime->GetGameObject()->ActiveSelf());
    TableScreen()->CancelBattleCountTime();
    EXPECT_FALSE(board->battleTime->GetGameObject()->ActiveSelf());
    board->ResetInfo();
    EXPECT_TRUE(board->listUser.empty());
    EXPECT_FALSE(board->userInfoView[0].node->ActiveSelf());
}

TEST_F(BattleBoard, AWonMatchShowsResultsAtTheFourCornersForSeatedPlayersOnly) {
    seats = {{"a", 2}, {"b", 3}, {"c", 5}, {"d", 7}, {"e", 4}};
    end->ShowEndGame({500, -300, 0, 100, 50, 70}, {"a", "b", "c", "d", "e", "gone"});
    Step();
    EXPECT_TRUE(end->IsShown());
    const auto shown = Results();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.at({-440, -290}), "+" + Vurev::AppUtils::FormatMoney4(500) + " badge");
    EXPECT_EQ(shown.at({440, -290}), Vurev::AppUtils::FormatMoney4(-300));
    EXPECT_EQ(shown.at({440, 250}), Vurev::AppUtils::FormatMoney4(0));
    EXPECT_EQ(shown.at({-440, 250}), "+" + Vurev::AppUtils::FormatMoney4(100) + " badge");
    EXPECT_EQ(Vurev::AppUtils::FormatMoney4(-300).front(), '-');
    screens->HideAllPopup();
    EXPECT_FALSE(end->IsShown());
}

// The end of a match as the table shows it: each result under its player's name, and the board
// at the match's final points (the kills' points may not all have come before the end). A name
// with markup shows its letters on both.
TEST_F(BattleBoard, TheEndOfAMatchNamesEachResultAndPutsTheFinalPointsOnTheBoard) {
    seats = {{"a:7", 2}, {"b:7", 3}};
    const std::string bob = "<color=#FF0000FF>Bob</color>";
    for (const char* who : {"a:7", "b:7"}) board->AddPlayerToLeaderBoard(who, std::string(who).substr(0, 1) == "a" ? "Ann" : bob);
    TableScreen()->ShowEndGamePopup({"Ann", bob}, {1200, 3400}, {-600, 1800}, {"a:7", "b:7"}, false);
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{bob, "Ann"}));
    EXPECT_EQ(board->userInfoView[0].name->GetText(), "Bob");
    EXPECT_EQ(board->listUser[0].point, 3400);
    EXPECT_EQ(board->listUser[1].point, 1200);
    std::map<std::string, std::string> named;  // name -> result
    for (Platform::GameObject* child : end->content->Children()) {
        auto* view = child->GetComponent<Vurev::TopEndGameInfoView>();
        if (view && !child->IsDestroying()) named[view->playerName->GetText()] = view->playerCoin->GetText();
    }
    EXPECT_EQ(named, (std::map<std::string, std::string>{{"Ann", "-600"}, {"Bob", "+1.800"}}));
}

TEST_F(BattleBoard, ADrawSpinsBurstsFliesToTheLastWinnerAndThenShowsTheRememberedSeats) {
    for (const char* who : {"x", "y", "z"}) board->AddPlayerToLeaderBoard(who, who);
    auto& store = Vurev::StorageActorCollection::Instance();
    Platform::GameObject* seatY = Platform::GameObject::Create("SeatY");
    Platform::GameObject* seatZ = Platform::GameObject::Create("SeatZ");
    seatZ->GetTransform()->SetPosition({300, 200, 0});
    store.AddStorageActorCollection(canvas->GetTransform(), "x", "x", 2);
    store.AddStorageActorCollection(seatY->GetTransform(), "y", "y", 3);
    store.AddStorageActorCollection(seatZ->GetTransform(), "z", "z", 7);
    end->ShowEndGameEqual({0, 500, 500}, {"x", "y", "z"});
    Step();
    Platform::GameObject* coin = end->content->Find("Coin");
    ASSERT_NE(coin, nullptr);
    auto* spin = coin->GetComponent<Vurev::CoinScript>();
    EXPECT_TRUE(spin->isRotation);
    RunFor(3.05);
    EXPECT_FALSE(spin->isRotation);
    EXPECT_EQ(Names(), (std::vector<std::string>{"x", "y", "z"}));
    RunFor(1.0);
    // Both winners were put first in turn: the last one ends first.
    EXPECT_EQ(Names(), (std::vector<std::string>{"z", "x", "y"}));
    EXPECT_TRUE(Results().empty());
    RunFor(1.0);
    const auto mid = coin->GetTransform()->Position();
    EXPECT_GT(mid.x, 50);
    EXPECT_LT(mid.x, 250);
    RunFor(1.1);
    const auto shown = Results();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.at({-440, -290}), Vurev::AppUtils::FormatMoney4(0));
    EXPECT_EQ(shown.at({440, -290}), "+" + Vurev::AppUtils::FormatMoney4(500) + " badge");
    EXPECT_EQ(shown.at({-440, 250}), "+" + Vurev::AppUtils::FormatMoney4(500) + " badge");
    EXPECT_TRUE(store.listActor.empty());
}

TEST_F(BattleBoard, ClosingDuringADrawDropsItsLaterSteps) {
    end->ShowEndGameEqual({100}, {"x"});
    RunFor(1);
    end->Hide();
    RunFor(6);
    EXPECT_TRUE(Results().empty());
}

}  // namespace
