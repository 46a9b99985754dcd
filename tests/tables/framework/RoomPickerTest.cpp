// The room picker: opening on a game's rooms, the leaderboard rows, the guide, review mode, and
// quick play routed by hub, game and money type (the casino tables' replies reach their
// controllers, Poker and XiTo open the buy-in dialog or refuse, other card games ask their hub).
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"

namespace TableTest {
namespace {

using Strings = std::vector<std::string>;

class RoomPickerTest : public TableFixture {
protected:
    ButtonRoom* Room(const char* panel, int index) {
        return Find(std::string("ChooseRoom/Panel/") + panel + "/Room" + std::to_string(index))->GetComponent<ButtonRoom>();
    }
    static AccountGameProfile Profile(std::string name, int64_t wins, std::optional<std::string> avatar, int verify) {
        AccountGameProfile p;
        p.Nickname = std::move(name);
        p.TotalMoneyWins = wins;
        p.Avatar = std::move(avatar);
        p.VerifyTypeID = verify;
        return p;
    }
    // The names of the shown rank rows, in order.
    Strings ShownRanks() {
        Strings names;
        for (auto& item : picker->LeaderBoardItems)
            if (item->GetGameObject()->ActiveSelf()) names.push_back(item->TxtName->GetText());
        return names;
    }
};

// The picker's spare buttons (more buttons than the game has rooms) do not show blank: a button
// shows once it holds a room, and Init leaves the spare ones as they are, hidden.
TEST_F(RoomPickerTest, SpareRoomButtonsStayHidden) {
    picker->Init(EGame::Poker, 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Shown("ChooseRoom/Panel/PanelRoomVip/Room" + std::to_string(i)), i <= 3) << i;
    picker->BtnRoomNormal->Press();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Shown("ChooseRoom/Panel/PanelRoomNormal/Room" + std::to_string(i)), i <= 2) << i;
}

TEST_F(RoomPickerTest, InitShowsTheGamesRoomsOfTheMoneyTypeWithTitleGuideAndTabs) {
    EXPECT_EQ(gm->UserState, GameManager::EUserState::NotChooseRoom) << "set when the picker's scene starts";

    // A button beyond the configured rooms keeps what it had.
    Room("PanelRoomVip", 4)->SetEventChooseRoom(777, 1, false);
    picker->Init(EGame::Poker, 1);
    EXPECT_TRUE(Shown("ChooseRoom/Panel"));
    EXPECT_EQ(picker->TxtGameName->GetText(), "POKER");
    EXPECT_TRUE(Shown("ChooseRoom/Panel/BtnGuide"));
    EXPECT_TRUE(Shown("ChooseRoom/Panel/PanelRoomVip"));
    EXPECT_FALSE(Shown("ChooseRoom/Panel/PanelRoomNormal"));
    EXPECT_TRUE(Shown("ChooseRoom/Panel/PanelLeaderBoard/ImgGold"));
    EXPECT_FALSE(Shown("ChooseRoom/Panel/PanelLeaderBoard/ImgCoin"));
    EXPECT_TRUE(picker->IsLeaderBoardVip());
    EXPECT_EQ(Room("PanelRoomVip", 1)->Describe(), "room 1000 type 1");
    EXPECT_EQ(Room("PanelRoomVip", 2)->text->GetText(), "5K");
    EXPECT_EQ(Room("PanelRoomVip", 4)->Value(), 777);

    // A locked room: dimmed and deaf.
    ButtonRoom* locked = Room("PanelRoomVip", 3);
    EXPECT_FALSE(locked->btn->Interactable());
    EXPECT_FLOAT_EQ(locked->img->GetColor().a, 0.4f);
    EXPECT_FLOAT_EQ(locked->text->GetColor().a, 0.4f);
    locked->btn->Press();
    EXPECT_FALSE(dialog->IsOpen());

    // The coin tab re-opens the picker on the coin rooms; a second Init rebinds rather than adds.
    picker->Init(EGame::Poker, 1);
    picker->BtnRoomNormal->Press();
    EXPECT_FALSE(Shown("ChooseRoom/Panel/PanelRoomVip"));
    EXPECT_TRUE(Shown("ChooseRoom/Panel/PanelRoomNormal"));
    EXPECT_EQ(Room("PanelRoomNormal", 1)->Describe(), "room 100 type 0");
    EXPECT_EQ(picker->BtnRoomNormal->OnClick().ListenerCount(), 1u);
    picker->BtnRoomVip->Press();
    EXPECT_TRUE(Shown("ChooseRoom/Panel/PanelRoomVip"));

    // A game without a guide hides the button; names shared by two games, and none.
    picker->Init(EGame::XiTo, 0);
    EXPECT_FALSE(Shown("ChooseRoom/Panel/BtnGuide"));
    EXPECT_EQ(picker->TxtGameName->GetText(), "");
    EXPECT_EQ(ChooseRoomManager::ConvertGameName(EGame::XocXoc), "Sedie");
    EXPECT_EQ(ChooseRoomManager::ConvertGameName(EGame::Sedie), "Sedie");
    EXPECT_EQ(ChooseRoomManager::ConvertGameName(EGame::TLMN), "Tiến lên");
    picker->Init(EGame::TLMN, 1);
    EXPECT_EQ(picker->TxtGameName->GetText(), "TIẾN LÊN");
}

TEST_F(RoomPickerTest, AGameWithoutConfiguredRoomsConfiguresNoButton) {
    picker->Init(EGame::Poker, 1);
    for (EGame game : {EGame::Sedie, EGame::Catte}) {
        picker->Init(game, 1);
        EXPECT_EQ(Room("PanelRoomVip", 1)->Value(), 1000) << "left from Poker";
    }
    config->ListRoomNormal.reset();
    picker->Init(EGame::Poker, 0);
    EXPECT_TRUE(Shown("ChooseRoom/Panel/PanelRoomNormal"));
    EXPECT_EQ(Room("PanelRoomNormal", 1)->Value(), 0);
}

TEST_F(RoomPickerTest, ReviewModeForcesPremiumAndRemovesTheTabsCoinRoomsLeaderboardAndGuideButtons) {
    config->InReview = 1;
    canvas->SetActive(false);
    canvas->SetActive(true);  // the picker becomes active again under review
    picker->Init(EGame::Poker, 0);
    EXPECT_TRUE(Shown("ChooseRoom/Panel/PanelRoomVip"));
    EXPECT_EQ(Room("PanelRoomVip", 1)->RoomType(), 1);
    Step();
    for (const char* gone : {"ChooseRoom/Panel/Tabs", "ChooseRoom/Panel/PanelRoomNormal",
                             "ChooseRoom/Panel/PanelLeaderBoard/BtnLeaderBoard", "ChooseRoom/Panel/BtnGuide"})
        EXPECT_EQ(Find(gone), nullptr) << gone;
    picker->Init(EGame::Baccarat, 0);  // still works without them
    EXPECT_TRUE(Shown("ChooseRoom/Panel/PanelRoomVip"));
}

TEST_F(RoomPickerTest, LanguageChangeRetranslatesTitleAndOpenGuide) {
    picker->Init(EGame::Baccarat, 1);
    picker->BtnGuide->Press();
    EXPECT_EQ(picker->TxtGuide->GetText(), "One\n\nTwo\n\nThree");
    SetPhrases({{"na15", "Bài Baccarat"}, {"ca222", "Một"}});
    VerrinLocalization::OnLocalizationChanged.Raise();
    EXPECT_EQ(picker->TxtGameName->GetText(), "BÀI BACCARAT");
    EXPECT_EQ(picker->TxtGuide->GetText(), "Một\n\nTwo\n\nThree");
    // A closed guide stays closed.
    picker->PanelGuide->SetActive(false);
    VerrinLocalization::OnLocalizationTextLoaded.Raise();
    EXPECT_FALSE(picker->PanelGuide->ActiveSelf());
    EXPECT_EQ(ChooseRoomManager::GuideText(EGame::XiTo), "Comming soon!");
}

TEST_F(RoomPickerTest, LeaderboardRowsFillInRankOrderAndAFaultyRowStopsTheFilling) {
    picker->Init(EGame::Poker, 1);
    EXPECT_TRUE(ShownRanks().empty());
    std::vector<AccountGameProfile> fifteen;
    for (int i = 1; i <= 15; ++i) fifteen.push_back(Profile("P" + std::to_string(i), 1234567, std::to_string(i % 10), i));
    picker->MappingLeaderBoard(fifteen);
    ASSERT_EQ(ShownRanks().size(), 10u);
    EXPECT_EQ(ShownRanks().front(), "P1");
    EXPECT_EQ(ShownRanks().back(), "P10");
    const LeaderBoardItem* third = picker->LeaderBoardItems[2].Get();
    EXPECT_EQ(third->TxtValue->GetText(), "1.23M");
    EXPECT_EQ(third->ImgVerify->GetSprite(), third->SprNotVerify);
    EXPECT_EQ(picker->LeaderBoardItems[3]->ImgVerify->GetSprite(), picker->LeaderBoardItems[3]->SprVerify);

    // A new request hides the rows; an avatar that is no number stops at its row.
    picker->GetLeaderBoard();
    EXPECT_TRUE(ShownRanks().empty());
    EXPECT_FALSE(picker->IsLeaderBoardVip());
    EXPECT_TRUE(Shown("ChooseRoom/Panel/PanelLeaderBoard/ImgCoin"));
    picker->MappingLeaderBoard(std::vector{Profile("A", 1, std::nullopt, 0), Profile("B", 2, " 3 ", 0),
                                           Profile("C", 3, "x", 0), Profile("D", 4, "1", 0)});
    EXPECT_EQ(ShownRanks(), (Strings{"A", "B"}));
    picker->MappingLeaderBoard(std::nullopt);
    EXPECT_EQ(ShownRanks(), (Strings{"A", "B"}));
}

TEST_F(RoomPickerTest, TheLeaderboardSlidesInAndOut) {
    picker->Init(EGame::Poker, 1);
    auto* panel = picker->PanelLeaderBoard->GetTransform();
    auto* arrow = picker->ImgLeaderBoardArrow->GetTransform();
    EXPECT_FLOAT_EQ(panel->LocalPosition().x, ChooseRoomManager::LeaderBoardOutX);
    picker->BtnShowFullLeaderBoard->Press();
    RunFor(0.25);
    EXPECT_FLOAT_EQ(panel->LocalPosition().x, ChooseRoomManager::LeaderBoardInX);
    EXPECT_FLOAT_EQ(arrow->LocalScale().x, -1);
    EXPECT_TRUE(picker->IsShowFull());
    picker->BtnShowFullLeaderBoard->Press();
    RunFor(0.25);
    EXPECT_FLOAT_EQ(panel->LocalPosition().x, ChooseRoomManager::LeaderBoardOutX);
    EXPECT_FLOAT_EQ(arrow->LocalScale().x, 1);
}

// Quick play, by the hubs set, the current game and the money type.
TEST_F(RoomPickerTest, PlayNowRoutesByHubGameAndMoneyType) {
    ConnectCardHub();
    ConnectCasinoHub();
    struct Case {
        bool casino, card;
        EGame game;
        uint8_t type;
        Strings wire;     // what goes on the hubs
        Strings tables;   // what the table controllers received
        std::string dialog;
    };
    const Case cases[] = {
        {true, true, EGame::Baccarat, 1, {"EnterRoom(1000,1)"}, {"baccarat 1000 1: 0 room 7"}, "closed"},
        {true, false, EGame::Blackjack, 0, {"EnterRoom(1000,0)"}, {"blackjack 1000 0: 0 room 7"}, "closed"},
        {true, false, EGame::Sedie, 1, {"EnterRoom(1000,1)"}, {"sedie 1000 1: 0 room 7"}, "closed"},
        {true, false, EGame::NewRoulette, 1, {"EnterRoom(1000,1)"}, {"roulette 1000 1: 0 room 7"}, "closed"},
        {true, false, EGame::NewSicbo, 1, {"EnterRoom(1000,1)"}, {"sicbo 1000 1: 0 room 7"}, "closed"},
        {true, false, EGame::DragonTiger, 1, {"EnterRoom(1000,1)"}, {"dragontiger 1000 1: 0 room 7"}, "closed"},
        {true, false, EGame::Catte, 1, {"EnterRoom(1000,1)"}, {"catte 1000 1: 0 room 7"}, "closed"},
        // A casino hub set for a game outside the table list: nothing at all, not even Poker's dialog.
        {true, true, EGame::Poker, 1, {}, {}, "closed"},
        {true, true, EGame::TLMN, 1, {}, {}, "closed"},
        // No casino hub: the card games.
        {false, true, EGame::TLMN, 1, {"PlayNow(1000,1)"}, {}, "closed"},
        {false, true, EGame::MauBinh, 0, {"PlayNow(1000,0)"}, {}, "closed"},
        {false, true, EGame::Poker, 1, {}, {}, "buy-in NONE 20.000 to 200.000, chosen 110.000"},
        {false, true, EGame::XiTo, 0, {}, {}, "buy-in XITO_LOBBY 10.000 to 150.000, chosen 80.000"},
        {false, true, EGame::Poker, 2, {}, {}, "closed"},
        {false, false, EGame::TLMN, 1, {}, {}, "closed"},
    };
    const auto casinoHub = gm->CurCasinoHub;
    const auto cardHub = gm->CurGameHub;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.game)) + " money type " + std::to_string(c.type));
        gm->CurCasinoHub = c.casino ? casinoHub : Platform::Handle<ICasinoHub>();
        gm->CurGameHub = c.card ? cardHub : Platform::Handle<ICardGameHub>();
        gm->CurGame = c.game;
        dialog->Hide();
        picker->PlayNow(1000, c.type);
        EXPECT_EQ(Wire(), c.wire);
        EXPECT_EQ(journal.Take(), c.tables);
        EXPECT_EQ(dialog->Describe(), c.dialog);
        EXPECT_EQ(ToastText(), "");
    }
}

TEST_F(RoomPickerTest, ARefusedRoomReachesTheTableWithTheRoomAskedForAndAReplyWithoutATableIsDropped) {
    ConnectCasinoHub(-20023);
    gm->CurGame = EGame::Baccarat;
    picker->Init(EGame::Baccarat, 1);
    Room("PanelRoomVip", 2)->btn->Press();
    EXPECT_EQ(Wire(), (Strings{"EnterRoom(5000,1)"}));
    EXPECT_EQ(journal.Take(), (Strings{"baccarat 5000 1: -20023 room 7"}));
    engine.Destroy(engine.FindObjectOfType<RecordingBaccarat>());
    Step();
    picker->PlayNow(1000, 1);
    EXPECT_EQ(Wire(), (Strings{"EnterRoom(1000,1)"}));
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(RoomPickerTest, PokerAndXiToBuyInLimits) {
    struct Case {
        EGame game;
        int32_t room;
        uint8_t type;
        int64_t gold, coin;
        std::string dialog;  // "closed" when the toast shows instead
        std::string toast;
    };
    const Case cases[] = {
        {EGame::Poker, 1000, 1, 150'000, 0, "buy-in NONE 20.000 to 150.000, chosen 85.000", ""},
        {EGame::Poker, 1000, 1, 500'000, 0, "buy-in NONE 20.000 to 200.000, chosen 110.000", ""},
        {EGame::Poker, 1000, 1, 20'000, 9'000'000, "closed", "You need at least 20.000 ZUL to do this."},
        {EGame::Poker, 1000, 0, 9'000'000, 150'000, "buy-in NONE 20.000 to 150.000, chosen 85.000", ""},
        {EGame::Poker, 1000, 0, 9'000'000, 20'000, "closed", "You need at least 20.000 XU to do this."},
        {EGame::XiTo, 1000, 1, 10'001, 0, "buy-in XITO_LOBBY 10.000 to 10.001, chosen 10.000", ""},
        {EGame::XiTo, 1000, 1, 10'000, 0, "closed", "You need at least 10.000 ZUL to do this."},
        // Room values whose minimum and cap leave 32 bits: the dialog's minimum is clamped.
        {EGame::Poker, 200'000'000, 1, 5'000'000'000, 0,
         "buy-in NONE 2.147.483.647 to 5.000.000.000, chosen 3.600.000.000", ""},
        {EGame::Poker, 200'000'000, 1, 3'000'000'000, 0, "closed", "You need at least 4.000.000.000 ZUL to do this."},
    };
    ConnectCardHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " gold " + std::to_string(c.gold) + " coin " + std::to_string(c.coin));
        gm->CurGame = c.game;
        gm->AccountInfo->GoldBalance = c.gold;
        gm->AccountInfo->CoinBalance = c.coin;
        dialog->Hide();
        gm->Message->GetGameObject()->SetActive(false);
        picker->PlayNow(c.room, c.type);
        EXPECT_EQ(dialog->Describe(), c.dialog);
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_TRUE(Wire().empty());
    }
}

// A seat asked of a card hub (quick play, the buy-in's agree) is a wait the player sees: the table
// opening or the hub's lobby notice answers it; with neither, the player is told at the deadline
// and stays on the picker.
TEST_F(RoomPickerTest, ASeatAskedOfACardHubIsAnsweredOrToldAtItsDeadline) {
    SetPhrases({{"me12", "No answer in time"}});
    ConnectCardHub()->ListenMessage({});
    gm->IsInLobby = true;
    enum class Answer { None, TableOpens, LobbyNotice };
    struct Case {
        EGame game;
        bool buyIn;  // through the buy-in dialog's agree
        Answer answer;
        std::string toast;  // once the deadline has passed
    };
    const Case cases[] = {
        {EGame::TLMN, false, Answer::None, "No answer in time"},
        {EGame::TLMN, false, Answer::TableOpens, ""},
        {EGame::TLMN, false, Answer::LobbyNotice, "Room full"},
        {EGame::Poker, true, Answer::None, "No answer in time"},
        {EGame::Poker, true, Answer::TableOpens, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.game)) + " answer " + std::to_string(static_cast<int>(c.answer)));
        gm->CurGame = c.game;
        gm->Message->GetGameObject()->SetActive(false);
        picker->Init(c.game, 1);
        picker->PlayNow(1000, 1);
        if (c.buyIn) dialog->BtnAgree->Press();
        const Strings wire = Wire();
        EXPECT_EQ(std::count_if(wire.begin(), wire.end(), [](const std::string& w) { return w.rfind("PlayNow(", 0) == 0; }), 1)
            << ::testing::PrintToString(wire);
        EXPECT_TRUE(picker->AwaitingSeat());
        if (c.answer == Answer::TableOpens) picker->Hide();
        if (c.answer == Answer::LobbyNotice) Push("message", {"Room full", 30});
        RunFor(ChooseRoomManager::SeatDeadline - 0.5);
        EXPECT_EQ(ToastText(), c.answer == Answer::LobbyNotice ? c.toast : "") << "before the deadline";
        RunFor(1);
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_FALSE(picker->AwaitingSeat());
        dialog->Hide();
    }
}

}  // namespace
}  // namespace TableTest
