// The Mau Binh table over the real hub and an in-memory peer: joining and rebuilding a running
// hand, the arrangement (swap, row swap, the server's row check, Done), the countdown, the seats'
// card rows, leaving, chat and the guards against bad pushes.
#include "MauBinhFixture.h"

#include "core/Utils.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/mau_binh/MauBinhDragCardScript.h"

namespace MauBinhTest {
namespace {

class MauBinhTableTest : public MauBinhFixture {};

TEST_F(MauBinhTableTest, StartConnectsAndShowsTheRoomPicker) {
    OpenTable();
    EXPECT_NE(peer->LastSocket().url.find("/maubinh/hub"), std::string::npos) << peer->LastSocket().url;
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_FALSE(table->IsSeated());
    EXPECT_TRUE(table->IsAllowResort);
    EXPECT_EQ(table->CardSprites.size(), 52u);
    EXPECT_EQ(table->Face(0)->name, "card_bich_a");
    EXPECT_EQ(table->Face(1)->name, "card_bich_2");
    EXPECT_EQ(table->Face(51)->name, "card_ro_k");
    // Drop rectangles come from the scene layout.
    EXPECT_EQ(table->ZoomCardPositions()[7].Lep(), 15);
    EXPECT_EQ(table->ZoomCardPositions()[7].Right(), 127);
    EXPECT_EQ(table->ZoomCardPositions()[7].Top(), -67);
    EXPECT_EQ(table->ZoomCardPositions()[7].Bottom(), -217);
}

TEST_F(MauBinhTableTest, JoiningSeatsEveryoneFromTheOwnPlace) {
    OpenTable();
    // Own place 2: places 3, 0 and 1 sit at seats 1, 2 and 3.
    Json players{{"12:1", Player("12:1", 0, 2)}, {"10:1", Player("10:1", 2, 2)}, {"13:1", Player("13:1", 3, 0)},
                 {"11:1", Player("11:1", 1, 2)}};
    Push("joinGame", Json::array({Session(players), Timer("11:1", 40)}));
    EXPECT_TRUE(table->IsSeated());
    EXPECT_TRUE(table->PanelGame->ActiveSelf());
    EXPECT_FALSE(gm->IsInLobby);
    EXPECT_EQ(Seat(0)->AccountId, "10:1");
    EXPECT_EQ(Seat(1)->AccountId, "13:1");
    EXPECT_EQ(Seat(2)->AccountId, "12:1");
    EXPECT_EQ(Seat(3)->AccountId, "11:1");
    EXPECT_TRUE(Seat(1)->IsDimmed());  // a viewer
    EXPECT_FALSE(Seat(0)->IsDimmed());
    EXPECT_EQ(Seat(3)->Describe(), "11:1 n11:1 900.000, timer 40 s");
    EXPECT_EQ(background->TxtInfo1->GetText(), "Gold table: MB1");
    EXPECT_EQ(background->TxtInfo2->GetText(), "Stake: 5.000 ZUL");
    EXPECT_EQ(background->TxtInfo3->GetText(), "Hand #77");
    EXPECT_EQ(background->TxtGameName->GetText(), "MAU BINH");
    EXPECT_EQ(FlashText(), "Wait for the next hand");
    EXPECT_FALSE(On(table->BtnDone));
    EXPECT_TRUE(Wire().empty());  // not playing: no row check
}

TEST_F(MauBinhTableTest, AloneAtTheTableTheJoinEndsAfterTheToast) {
    OpenTable();
    Push("joinGame", Json::array({Session(Json{{"10:1", Player("10:1", 0, 2)}}), Timer("10:1")}));
    EXPECT_EQ(FlashText(), "Waiting for players");
    EXPECT_EQ(Seat(0)->Describe(), "10:1 n10:1 900.000");  // no timer started
}

TEST_F(MauBinhTableTest, JoiningARunningHandRebuildsItByStep) {
    struct Case {
        int step;
        bool panel;
        bool ownRows;    // seat 0 shows its hand face up
        bool otherRows;  // the other playing seat shows its rows
    };
    for (const auto& c : {Case{1, true, false, true}, Case{2, false, true, true}, Case{3, false, true, true}}) {
        SCOPED_TRACE(c.step);
        OpenTable();
        Json players{{"10:1", Player("10:1", 0, 1, kStraightPairHigh, {{"Money", 7000}})},
                     {"11:1", Player("11:1", 1, 1, kRivalHand, {{"Money", -7000}})}};
        Push("joinGame", Json::array({Session(players, c.step, 30), Timer("11:1")}));
        EXPECT_EQ(Arranging(), c.panel);
        EXPECT_EQ(Wire(), Strings{"CheckChi([" + Join(kStraightPairHigh) + "])"});
        EXPECT_EQ(FlashText(), "");  // playing: no waiting toast
        EXPECT_EQ(Seat(0)->Cards()->IsShown(), c.ownRows);
        EXPECT_EQ(Seat(1)->Cards()->IsShown(), c.otherRows);
        if (c.step == 1) {
            EXPECT_EQ(PanelFaces(), FacesOf(kStraightPairHigh));
            EXPECT_EQ(RowFaces(1), Strings(13, "card_back"));
            // The countdown starts from the elapsed seconds.
            EXPECT_EQ(table->TimeCountdown(), 29);
        } else {
            EXPECT_EQ(RowFaces(0), FacesOf(kStraightPairHigh));
            EXPECT_EQ(RowFaces(1), c.step == 2 ? Strings(13, "card_back") : FacesOf(kRivalHand));
        }
        if (c.step == 3) {  // the final result at once
            EXPECT_EQ(Seat(0)->FlyText(), "+7.000");
            EXPECT_EQ(Seat(1)->FlyText(), "-7.000");
            EXPECT_EQ(Seat(0)->Balance(), 907000);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(MauBinhTableTest, TheCountdownRunsOncePerHandFromItsFirstStep) {
    OpenTable();
    JoinTwo();
    Deal(kStraightPairHigh, 0.1);
    EXPECT_EQ(table->TimeCountdown(), 30);
    RunFor(3);  // the deal opens the panel, which starts the countdown
    ASSERT_TRUE(Arranging());
    const int at = table->TimeCountdown();
    EXPECT_EQ(table->TxtCountDown->GetText(), "Arrange your cards\n<color=red><size=50> " + std::to_string(at) +
                                                  "</size></color> seconds");
    RunFor(1);
    EXPECT_EQ(table->TimeCountdown(), at - 1);
    // Reopening the panel does not start a second countdown.
    table->HidePanelZoom();
    table->ShowPanelCardZoom();
    RunFor(1);
    EXPECT_EQ(table->TimeCountdown(), at - 2);
    RunFor(40);
    EXPECT_EQ(table->TimeCountdown(), 0);
    EXPECT_NE(table->TxtCountDown->GetText().find("> 0</size>"), std::string::npos);
    // A new hand stops it and starts afresh.
    Deal(kStraightPairHigh, 0.1);
    EXPECT_EQ(table->TimeCountdown(), 30);
}

TEST_F(MauBinhTableTest, OpeningThePanelShowsTwentyNineAtOnceThenTwentyEight) {
    OpenTable();
    Json players{{"10:1", Player("10:1", 0, 1, kStraightPairHigh)}, {"11:1", Player("11:1", 1, 1)}};
    Push("joinGame", Json::array({Session(players, 1, 30), Timer()}), 0);
    Step();
    EXPECT_EQ(table->TimeCountdown(), 29);
    RunFor(1.01);
    EXPECT_EQ(table->TimeCountdown(), 28);
}

TEST_F(MauBinhTableTest, TheServersRowCheckFillsThePanel) {
    OpenTable();
    JoinTwo();
    Deal();
    ASSERT_TRUE(Arranging());
    EXPECT_EQ(Wire(), Strings{"CheckChi([" + Join(kStraightPairHigh) + "])"});
    struct Case {
        const char* what;
        std::string who;
        Ints cards;
        Json names;
        int binhlung;
        Strings ranks;  // "" hidden
        bool misSet;
        bool applied;
    };
    const Json precomposed = Json::array({"sảnh", "đôi", "mậu thầu"});
    const Json decomposed = Json::array({"Sa\xCC\x89nh", "\xC4\x90o\xCC\x82i", "MA\xCC\xA3\xCC\x82U THA\xCC\x82\xCC\x80U"});
    const Ints twelve(kRivalHand.begin(), kRivalHand.begin() + 12);
    Ints outOfRange = kRivalHand;
    outOfRange[4] = 52;
    const std::vector<Case> cases = {
        {"own answer", "10:1", kStraightPairHigh, precomposed, 0, {"MauBinh_Sanh", "MauBinh_Doi", "MauBinh_MauThau"}, false, true},
        {"decomposed names", "10:1", kStraightPairHigh, decomposed, 0, {"MauBinh_Sanh", "MauBinh_Doi", "MauBinh_MauThau"}, false, true},
        {"mis-set", "10:1", kSwapped, Json::array({"đôi", "sảnh", "mậu thầu"}), 1, {"MauBinh_Doi", "MauBinh_Sanh", "MauBinh_MauThau"}, true, true},
        {"an unknown name", "10:1", kRivalHand, Json::array({"thùng", "xám", "đôi"}), 0, {"MauBinh_Thung", "", "MauBinh_Doi"}, false, true},
        {"two names", "10:1", kThirdHand, Json::array({"thú", "đôi"}), 0, {"", "", ""}, false, true},
        {"another player's", "11:1", kRivalHand, precomposed, 1, {}, false, false},
        {"twelve cards", "10:1", twelve, precomposed, 1, {}, false, false},
        {"a card out of range", "10:1", outOfRange, precomposed, 1, {}, false, false},
    };
    Ints shown = kStraightPairHigh;
    Strings ranks{"MauBinh_Sanh", "MauBinh_Doi", "MauBinh_MauThau"};
    bool misSet = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table->BtnDone->SetInteractable(false);
        CheckAnswer(c.who, c.cards, c.names, c.binhlung);
        if (c.applied) {
            shown = c.cards;
            ranks = c.ranks;
            misSet = c.misSet;
        }
        EXPECT_EQ(table->CardValues(), shown);
        EXPECT_EQ(PanelFaces(), FacesOf(shown));
        EXPECT_EQ(On(table->BtnDone), c.applied);
        EXPECT_EQ(table->MyPlayer().BaiRac ? MauBinhNewManager::Ordinals(*table->MyPlayer().BaiRac) : Ints{}, shown);
        EXPECT_EQ(MauBinhNewManager::Ordinals(*table->PlayerOf("10:1")->BaiRac), shown);
        for (size_t i = 0; i < 3; ++i) {
            auto* rank = table->ImgRanks[i].Get();
            EXPECT_EQ(rank->GetGameObject()->ActiveSelf() ? rank->SpriteName() : "", ranks[i]) << i;
            if (!ranks[i].empty()) EXPECT_FLOAT_EQ(rank->GetTransform()->LocalPosition().x, 90 - 296);
        }
        EXPECT_EQ(table->ImgBinhLung->GetGameObject()->ActiveSelf(), misSet);
    }
    // Highlights as the server sent them: lit cards white, the others grey.
    Push("checkSortChi", Json::array({"10:1", precomposed, Json::array(), 0, Cards(kStraightPairHigh, {4, 31, 19, 46, 8})}));
    EXPECT_EQ(table->ZoomCards[0]->GetColor().r, 1);
    EXPECT_FLOAT_EQ(table->ZoomCards[5]->GetColor().r, 0.4f);
}

TEST_F(MauBinhTableTest, DraggingSwapsTwoCardsAndSendsTheNewHand) {
    OpenTable();
    JoinTwo();
    Deal();
    CheckAnswer("10:1", kStraightPairHigh, Json::array({"sảnh", "đôi", "mậu thầu"}));
    Wire();
    auto* card2 = table->ZoomCards[2].Get();
    auto* drag = card2->GetComponent<MauBinhDragCardScript>();
    Platform::PointerEventData e;
    drag->OnBeginDrag(e);
    EXPECT_FALSE(On(table->BtnChangeChi));
    EXPECT_FALSE(table->ZoomCards[7]->GetComponent<MauBinhDragCardScript>()->Enabled());
    EXPECT_TRUE(drag->Enabled());
    // Dropped on slot 7.
    card2->GetTransform()->SetLocalPosition({20, -70, 0});
    drag->OnEndDrag(e);
    RunFor(0.5);
    Ints swapped = kStraightPairHigh;
    std::swap(swapped[2], swapped[7]);
    EXPECT_EQ(Wire(), Strings{"CheckChi([" + Join(swapped) + "])"});
    EXPECT_EQ(MauBinhNewManager::Ordinals(table->MyCards), swapped);
    EXPECT_EQ(PanelFaces(), FacesOf(swapped));
    // The server's last order stands until its answer; the row swap stays off meanwhile.
    EXPECT_EQ(table->CardValues(), kStraightPairHigh);
    EXPECT_FALSE(On(table->BtnChangeChi));
    EXPECT_TRUE(table->ZoomCards[7]->GetComponent<MauBinhDragCardScript>()->Enabled());
    EXPECT_EQ(card2->GetTransform()->LocalPosition().x, 15);  // back in its own slot
    // Dropped where it overlaps nothing: back to its slot in 0.4 s, nothing sent.
    drag->OnBeginDrag(e);
    card2->GetTransform()->SetLocalPosition({600, 600, 0});
    drag->OnEndDrag(e);
    RunFor(0.2);
    EXPECT_NE(card2->GetTransform()->LocalPosition().x, 15);
    RunFor(0.3);
    EXPECT_EQ(card2->GetTransform()->LocalPosition().x, 15);
    EXPECT_EQ(card2->GetTransform()->LocalPosition().y, -268);
    EXPECT_TRUE(Wire().empty());
    EXPECT_TRUE(On(table->BtnChangeChi));
}

TEST_F(MauBinhTableTest, TheRowSwapSendsTheServersOrderSwappedAndChangesNothing) {
    OpenTable();
    JoinTwo();
    Deal();
    CheckAnswer("10:1", kStraightPairHigh, Json::array({"sảnh", "đôi", "mậu thầu"}));
    Wire();
    table->BtnChangeChi->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"CheckChi([" + Join(kSwapped) + "])"});
    EXPECT_FALSE(On(table->BtnChangeChi));
    EXPECT_EQ(table->CardValues(), kStraightPairHigh);
    EXPECT_EQ(PanelFaces(), FacesOf(kStraightPairHigh));
    CheckAnswer("10:1", kSwapped, Json::array({"đôi", "sảnh", "mậu thầu"}), 1);
    EXPECT_TRUE(On(table->BtnChangeChi));
    EXPECT_EQ(PanelFaces(), FacesOf(kSwapped));
}

TEST_F(MauBinhTableTest, DoneFinishesTheSeatOnlyWhenTheServerAccepts) {
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        OpenTable();
        JoinTwo();
        Deal();
        CheckAnswer("10:1", kStraightPairHigh, Json::array({"sảnh", "đôi", "mậu thầu"}));
        Wire();
        peer->results["KetThuc"] = accepted;
        table->BtnDone->OnClick().Invoke();
        EXPECT_EQ(Wire(), Strings{"KetThuc([" + Join(kStraightPairHigh) + "])"});
        EXPECT_EQ(Arranging(), !accepted);
        EXPECT_EQ(Seat(0)->OtherEffect(), accepted ? "MbReadyEff" : "MbSortingEff");
        EXPECT_EQ(RowFaces(0), accepted ? FacesOf(kStraightPairHigh) : Strings(13, ""));
        EXPECT_EQ(On(table->BtnReSort), accepted);
        if (accepted) {
            // The arrangement may reopen until the cards are laid down.
            table->BtnReSort->OnClick().Invoke();
            EXPECT_TRUE(Arranging());
            Push("haBai", Json::array({Session(Json{{"10:1", Player("10:1", 0, 1, kStraightPairHigh)},
                                                    {"11:1", Player("11:1", 1, 1, kRivalHand)}}, 2)}));
            EXPECT_FALSE(Arranging());
            EXPECT_FALSE(table->IsAllowResort);
            table->ShowPanelCardZoom();
            EXPECT_FALSE(Arranging());
            EXPECT_FALSE(On(table->BtnReSort));
        }
        TearDown();
        SetUp();
    }
}

// Done pressed while a change waits for the server's check: the order the check answers with is
// the one laid down, and only once.
TEST_F(MauBinhTableTest, DoneDuringAPendingCheckWaitsForItsAnswer) {
    OpenTable();
    JoinTwo();
    DoneDuringASwap();
    EXPECT_EQ(Wire(), Strings{"CheckChi([" + Join(kSwapped) + "])"});
    EXPECT_FALSE(On(table->BtnDone));
    // Another player's answer is not the own check's.
    CheckAnswer("11:1", kRivalHand, Json::array({"thú", "thú", "đôi"}));
    EXPECT_TRUE(Wire().empty());
    CheckAnswer("10:1", kSwapped, Json::array({"đôi", "sảnh", "mậu thầu"}), 1);
    EXPECT_EQ(Wire(), Strings{"KetThuc([" + Join(kSwapped) + "])"});
    // With every check answered Done sends at once.
    table->BtnDone->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"KetThuc([" + Join(kSwapped) + "])"});
    // The next hand forgets a wait whose answer never came.
    table->BtnChangeChi->OnClick().Invoke();
    table->BtnDone->OnClick().Invoke();
    Wire();
    Deal(kRivalHand);
    CheckAnswer("10:1", kRivalHand, Json::array({"sám chi", "thú", "đôi"}));
    Wire();
    table->BtnDone->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"KetThuc([" + Join(kRivalHand) + "])"});
}

// Done waiting on a row check whose answer is lost ends its wait at the deadline with the
// no-answer message and can be pressed again; an unreadable answer counts as the answer.
TEST_F(MauBinhTableTest, ALostOrUnreadableCheckAnswerLeavesDoneUsable) {
    Platform::Testing::SetPhrases({{"me12", "No answer in time"}});
    OpenTable();
    JoinTwo();
    DoneDuringASwap();
    Wire();  // the swap's check, never answered
    EXPECT_FALSE(On(table->BtnDone));
    RunFor(MauBinhNewManager::CheckAnswerSeconds + 0.1);
    EXPECT_EQ(ToastText(), "No answer in time");
    EXPECT_TRUE(On(table->BtnDone));
    table->BtnDone->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"KetThuc([" + Join(kStraightPairHigh) + "])"});
    table->BtnChangeChi->OnClick().Invoke();
    table->BtnDone->OnClick().Invoke();
    Wire();
    CheckAnswer("10:1", {1, 2, 3}, Json::array({"x"}));  // unreadable: three cards
    EXPECT_EQ(Wire(), Strings{"KetThuc([" + Join(kStraightPairHigh) + "])"});
}

// The result of a hand that comes after the next hand was dealt changes nothing: the new
// arrangement stays open and its Done still sends.
TEST_F(MauBinhTableTest, TheLastHandsResultAfterTheNextDealLeavesTheArrangementOpen) {
    OpenTable();
    JoinTwo();
    Deal();
    Deal(kRivalHand, 5, 78);
    ASSERT_TRUE(Arranging());
    CheckAnswer("10:1", kRivalHand, Json::array({"sám chi", "thú", "đôi"}));
    Json players{{"10:1", Player("10:1", 0, 1, kStraightPairHigh)}, {"11:1", Player("11:1", 1, 1)}};
    Push("showResult", Json::array({Session(players, 3)}), 1);  // hand 77's, late
    Push("haBai", Json::array({Session(players, 3)}), 0.1);
    EXPECT_TRUE(Arranging());
    Wire();
    table->BtnDone->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"KetThuc([" + Join(kRivalHand) + "])"});
}

TEST_F(MauBinhTableTest, KetThucAcceptedDrawsTheListThatWasSentEvenAfterAMove) {
    OpenTable();
    JoinTwo();
    Deal();
    CheckAnswer("10:1", kStraightPairHigh, Json::array({"sảnh", "đôi", "mậu thầu"}));
    Wire();
    peer->results["KetThuc"] = true;
    Hub()->KetThuc(table->CardValues());
    std::swap(table->MyCards[0], table->MyCards[12]);  // moved meanwhile
    RunFor(0.2);
    EXPECT_EQ(RowFaces(0), FacesOf(kStraightPairHigh));
}

TEST_F(MauBinhTableTest, OtherPlayersFinishingAndLayingDown) {
    OpenTable();
    JoinTwo();
    Deal();
    EXPECT_EQ(Seat(1)->OtherEffect(), "MbSortingEff");
    EXPECT_EQ(Seat(1)->Describe().find("timer 60 s") != std::string::npos, true) << Seat(1)->Describe();  // the owner's
    Json players{{"10:1", Player("10:1", 0, 1, kStraightPairHigh)}, {"11:1", Player("11:1", 1, 1, kRivalHand)}};
    Push("ketThuc", Json::array({"11:1", Session(players, 1)}));
    EXPECT_EQ(Seat(1)->OtherEffect(), "MbReadyEff");
    Push("haBai", Json::array({Session(players, 2)}));
    EXPECT_EQ(Seat(1)->OtherEffect(), "Idle");
    EXPECT_FALSE(Arranging());
    EXPECT_EQ(RowFaces(0), FacesOf(kStraightPairHigh));
    EXPECT_FALSE(On(table->BtnDone));
}

TEST_F(MauBinhTableTest, SeatRowsDrawSlotsOnTheirNamedImages) {
    OpenTable();
    auto* rows = Seat(0)->Cards();
    struct Case {
        int slot;
        const char* row;
        const char* image;
    };
    for (const auto& c : {Case{0, "Chi1", "Card"}, Case{4, "Chi1", "Card (4)"}, Case{5, "Chi2", "Card (9)"},
                          Case{7, "Chi2", "Card (7)"}, Case{9, "Chi2", "Card (5)"}, Case{10, "Chi3", "Card (10)"},
                          Case{12, "Chi3", "Card (12)"}}) {
        SCOPED_TRACE(c.slot);
        auto* image = rows->SlotImage(c.slot);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetGameObject()->Name(), c.image);
        EXPECT_EQ(image->GetGameObject()->Parent()->Name(), c.row);
    }
    // A compare step at row 2 turns "Card (9)" down to "Card (5)" and leaves the others grey.
    JoinTwo();
    std::vector<MauBinh::Card> cards;
    for (int32_t o : kRivalHand) cards.emplace_back(o);
    MauBinh::MauBinhResult entry;
    entry.ResultName = "Sám chi";
    rows->ShowFlipCardSoChi(1, cards, &entry);
    RunFor(1.1);
    for (int slot = 0; slot < 13; ++slot) {
        SCOPED_TRACE(slot);
        const bool compared = slot >= 5 && slot < 10;
        EXPECT_EQ(rows->SlotImage(slot)->GetColor().r, compared ? 1.f : Utils::HexToColor("6B6B6BFF")->r);
    }
    EXPECT_EQ(rows->SlotImage(5)->SpriteName(), table->Face(kRivalHand[5])->name);
    EXPECT_EQ(rows->ResultImage()->SpriteName(), "MauBinh_Sam");
    EXPECT_FLOAT_EQ(rows->ResultImage()->GetTransform()->LocalPosition().y, -23 - 112);
}

TEST_F(MauBinhTableTest, ACardTurnIsEdgeOnAtHalfASecondThenTheFace) {
    OpenTable();
    JoinTwo();
    auto* image = Seat(1)->Cards()->SlotImage(3);
    Seat(1)->ShowCardHide();
    std::vector<MauBinh::Card> cards;
    for (int32_t o : kThirdHand) cards.emplace_back(o);
    Seat(1)->FlipHandCard(cards);
    RunFor(0.25);
    const float halfway = image->GetTransform()->LocalEulerAngles().y;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 90);
    RunFor(0.24);
    EXPECT_EQ(image->SpriteName(), "card_back");
    RunFor(0.03);
    EXPECT_EQ(image->SpriteName(), table->Face(kThirdHand[3])->name);
    RunFor(0.5);
    EXPECT_NEAR(image->GetTransform()->LocalEulerAngles().y, 0, 0.01);
}

TEST_F(MauBinhTableTest, LeavingTogglesAndTheOwnLeaveReturnsToThePicker) {
    OpenTable();
    JoinTwo();
    table->BtnBack->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"LeaveGame()"});
    EXPECT_FALSE(table->IsLeaveRoom());
    EXPECT_EQ(NotifyText(), "You leave after this hand");
    table->BtnBack->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"UnregisterLeaveRoom()"});
    EXPECT_EQ(NotifyText(), "Leave cancelled");
    EXPECT_TRUE(table->IsLeaveRoom());
    // The last other player leaves: "me7".
    Push("playerLeave", Json::array({"11:1", nullptr}));
    EXPECT_EQ(Seat(1)->AccountId, "");
    EXPECT_EQ(FlashText(), "Waiting for players");
    Push("updateConnectionStatus", Json::array({"10:1", 2}));
    EXPECT_NE(Seat(0)->Describe().find("leaving"), std::string::npos);
    Push("playerLeave", Json::array({"10:1", nullptr}));
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_FALSE(table->IsSeated());
    EXPECT_TRUE(gm->IsInLobby);
}

TEST_F(MauBinhTableTest, ChatShowsKnownEmotionsAndEverythingElseAsABubble) {
    OpenTable();
    JoinTwo();
    struct Case {
        const char* text;
        const char* bubble;
        const char* emotion;
    };
    for (const auto& c : {Case{"__<emoticon>3", "", "emotion_3"}, Case{"hello", "hello", ""},
                          Case{"__<emoticon>../../secret", "__<emoticon>../../secret", ""},
                          Case{"__<emoticon>99", "__<emoticon>99", ""},
                          Case{"<color=red><size=80>hi</size>", "<color=red><size=80>hi</size>", ""}}) {
        SCOPED_TRACE(c.text);
        Seat(1)->HideChat();
        Push("recieveMessage", Json::array({"11:1", "n11", c.text}));
        EXPECT_EQ(Seat(1)->ChatText(), c.bubble);
        EXPECT_EQ(Seat(1)->EmotionName(), c.emotion);
    }
    RunFor(3.1);
    EXPECT_EQ(Seat(1)->ChatText(), "");
}

TEST_F(MauBinhTableTest, StartGameTimerClearsTheTable) {
    OpenTable();
    JoinTwo();
    Seat(1)->ShowCardHide();
    Seat(1)->ShowWin(100);
    Push("startActionTimer", Json::array({"11:1", 10, Json::array({1000})}));
    EXPECT_EQ(FlashText(), "Wait for the next hand");
    EXPECT_FALSE(Seat(1)->Cards()->IsShown());
    EXPECT_EQ(Seat(1)->MainEffect(), "Idle");
}

TEST_F(MauBinhTableTest, GuardsAgainstBadPushes) {
    OpenTable();
    Platform::LogCapture log;
    // A join without the own player leaves the picker up.
    Push("joinGame", Json::array({Session(Json{{"11:1", Player("11:1", 0, 2)}}), Timer()}));
    EXPECT_FALSE(table->IsSeated());
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    // A place outside 0..3 gets no seat; an avatar out of range shows avatar 0.
    gm->AvatarSprites = {Platform::Sprite::Make("avatar0", {1, 1}), Platform::Sprite::Make("avatar1", {1, 1})};
    Json players{{"10:1", Player("10:1", 0, 2)}, {"11:1", Player("11:1", 7, 2)}, {"12:1", Player("12:1", 1, 2)}};
    players["12:1"]["Account"]["Avatar"] = "1";
    players["10:1"]["Account"]["Avatar"] = "x";
    Push("joinGame", Json::array({Session(players), Timer()}));
    EXPECT_TRUE(table->IsSeated());
    for (size_t i = 0; i < 4; ++i) EXPECT_NE(Seat(i)->AccountId, "11:1");
    EXPECT_EQ(Seat(1)->AccountId, "12:1");
    auto avatar = [&](size_t i) { return Seat(i)->GetGameObject()->Find("BasicPlayer/Avatar")->GetComponent<Platform::Image>()->SpriteName(); };
    EXPECT_EQ(avatar(0), "avatar0");
    EXPECT_EQ(avatar(1), "avatar1");
    // A session without the own key keeps the last own record.
    Push("updateGameSession", Json::array({"12:1", Session(Json{{"12:1", Player("12:1", 1, 1)}})}));
    EXPECT_EQ(table->MyPlayer().AccountId, "10:1");
    EXPECT_TRUE(log.Contains("keeping the last own record"));
    // A deal of twelve cards: no turn and no panel; the check is still sent.
    Json dealt{{"10:1", Player("10:1", 0, 1, Ints(kStraightPairHigh.begin(), kStraightPairHigh.begin() + 12))},
               {"12:1", Player("12:1", 1, 1)}};
    Wire();
    Push("startGame", Json::array({Session(dealt, 1, 30)}), 5);
    EXPECT_FALSE(Arranging());
    EXPECT_EQ(RowFaces(0), Strings(13, "card_back"));
    EXPECT_EQ(Wire(), Strings{"CheckChi([" + Join(Ints(kStraightPairHigh.begin(), kStraightPairHigh.begin() + 12)) + "])"});
    // Rows never draw a short or out-of-range hand.
    Seat(1)->Cards()->MapHandCard(Ints{1, 2, 3});
    Seat(1)->Cards()->MapHandCard(Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 60});
    EXPECT_EQ(RowFaces(1), Strings(13, "card_back"));
}

// An own "playerLeave" that never comes after "LeaveGame" is told, and the player is back at the
// room picker as the push would have taken them.
TEST_F(MauBinhTableTest, AnOwnLeaveThatNeverComesIsToldAndGoesBackToThePicker) {
    Platform::Testing::SetPhrases({{"me12", "No answer in time"}});
    OpenTable();
    JoinTwo();
    table->BtnBack->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"LeaveGame()"});
    RunFor(TableLeave::DeadlineSeconds + 1);
    EXPECT_EQ(ToastText(), "No answer in time");
    EXPECT_TRUE(table->IsLeaveRoom());
    EXPECT_FALSE(table->IsSeated());
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_TRUE(gm->IsInLobby);
}

// A hand's start that comes before the join is kept and dealt once the table is joined, when it is
// newer than the join (the hand joined at a later step, or a later hand); an earlier hand's is not.
TEST_F(MauBinhTableTest, AStartPushedBeforeTheJoinIsDealtOnceJoined) {
    struct Case {
        const char* name;
        int hand;  // the early start's hand, none when 0
        bool dealt;
    } cases[] = {{"the hand joined", 77, true}, {"a later hand", 78, true}, {"an earlier hand", 76, false}, {"none", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTable();
        if (c.hand) {
            Json players{{"10:1", Player("10:1", 0, 1, kStraightPairHigh)}, {"11:1", Player("11:1", 1, 1)}};
            Json session = Session(players, 1, 30);
            session["CurrentGameLoopId"] = c.hand;
            Push("startGame", Json::array({session}));
            EXPECT_FALSE(table->IsSeated());
        }
        JoinTwo();
        ASSERT_TRUE(table->IsSeated());
        EXPECT_EQ(table->Session->GameSessionStep == 1, c.dealt);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace MauBinhTest
