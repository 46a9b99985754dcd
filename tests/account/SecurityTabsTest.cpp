// The security window's further tabs in the lobby scene, against scripted answers of the sandbox:
// the confirmed contacts with their change and cancel forms, SMS Plus, the safe and game blocking.

#include "account/BaoMatDangNhap.h"
#include "account/BlockGame.h"
#include "account/HeaderBaoMat.h"
#include "account/PanelDongBang.h"
#include "account/SMSPlusPanel.h"
#include "account/SecurityFixture.h"
#include "core/AmountInput.h"
#include "core/Utils.h"
#include "support/Phrases.h"

namespace {

// Each test starts signed in with status 7 and the security tab open, with no SMS Plus service, an
// empty safe and no games. Paths passed to the helpers are relative to the security window, which
// Tab puts in front.
class SecurityTabsTest : public SecurityFixture {
protected:
    static std::string Tab(const std::string& rest) { return std::string(kWin) + "/" + rest; }

    // The base loads the lobby first. The three answers are scripted before SignIn and
    // OpenSecurity, so that whatever those two fetch already meets them.
    void SetUp() override {
        SecurityFixture::SetUp();
        Answer(&DomainConfig::GetSMSInfo, "plusstate", R"({"c":0,"d":[]})");
        Answer(&DomainConfig::GetStockAccount, "stock", R"({"c":0,"d":{"UserName":"secure","StockBalance":0}})");
        Answer(&DomainConfig::GetListGame, "games", R"({"c":0,"d":[]})");
        SignIn(Account(7, 7));
        OpenSecurity();
    }
    // The Step gives the tab just opened a frame to run before a test uses its controls.
    void OpenTab(const char* button) {
        Press(Tab(std::string("Header/") + button));
        Step();
    }
    Platform::InputField& Input(const std::string& path) { return *Field(Tab(path)); }
    // Presses and waits for the answer to land.
    void Send(const std::string& button, const std::string& part) {
        // Counted before the press, so the same button can be sent repeatedly: with one request
        // already made, it waits for the second.
        const size_t before = Requests(part);
        PressAndWait(Tab(button), part, before + 1);
    }
    BaoMatDangNhap& SmsPlus() { return *Find(Tab("PanelBaoMatDangNhap"))->GetComponent<BaoMatDangNhap>(); }
    PanelDongBang& Lock() { return *Find(Tab("PanelKetAnToan/PanelDongBang"))->GetComponent<PanelDongBang>(); }
    BlockGame& Blocking() { return *Find(Tab("PanelQuanLiGame"))->GetComponent<BlockGame>(); }
    HeaderBaoMat& Header() { return *Find(Tab("Header"))->GetComponent<HeaderBaoMat>(); }
    // Waits for a total of one stock request, so a second call in the same test passes that wait
    // at once.
    void OpenLock() {
        OpenTab("BtnKetAnToan");
        ASSERT_TRUE(UntilRequests("/test/stock", 1));
        Press(Tab("PanelKetAnToan/PanelChoose/BtnDongBang"));
        Step();
    }
};

// The name stays empty, so these games are told apart by their id alone.
GameInfo Game(int32_t id, bool enable) { return {.GameID = id, .Type = 0, .Name = "", .Enable = enable}; }

// The status lines' outcome colours: the theme's green for a success, its red for a failure.
const Platform::Color kSuccess{0x2E / 255.f, 0xCC / 255.f, 0x71 / 255.f, 1};
// Colour channels run from 0 to 1, so the byte 0xE7, 231, becomes about 0.906.
const Platform::Color kFailure{0xE7 / 255.f, 0x4C / 255.f, 0x3C / 255.f, 1};

}  // namespace

// Only an entry with ServiceID 1 counts as registered: the one with ServiceID 2 and minimum 5
// gives the unregistered view and leaves the minimum field empty. A failed query selects no view
// at all, which is kept apart from "not registered".
TEST_F(SecurityTabsTest, SmsPlusShowsTheViewOfTheServersState) {
    const struct {
        const char* answer;
        const char* view;
        const char* minimum;
    } cases[] = {
        {R"({"c":0,"d":[{"ServiceID":1,"MinAmount":1000000}]})", "view=registered", "1.000.000"},
        {R"({"c":0,"d":[]})", "view=not registered", ""},
        {R"({"c":0,"d":[{"ServiceID":2,"MinAmount":5}]})", "view=not registered", ""},
        {R"({"c":-1})", "no view", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Answer(&DomainConfig::GetSMSInfo, "plusstate", c.answer);
        // Leaving for the information tab makes the next opening a fresh one, which asks for the
        // state again. The count is taken between the two, so it covers just that opening.
        OpenTab("BtnThongTin");
        const size_t before = Requests("/test/plusstate");
        OpenTab("BtnBaoMatDangNhap");
        ASSERT_TRUE(UntilRequests("/test/plusstate", before + 1));
        EXPECT_EQ(SmsPlus().Describe(), c.view);
        EXPECT_EQ(Input("PanelBaoMatDangNhap/PanelCancelRegister/InputMinAmount").GetText(), c.minimum);
    }
    // Read after the loop, so it belongs to the last row, the one answered with -1.
    EXPECT_EQ(Text(Tab("PanelBaoMatDangNhap/Notify")), Utils::MappingMessage(-1));
}

// One SMS Plus form is taken through update, code request, cancel and registration. The order
// matters: the counts and the view left by one part are what the next one starts from.
TEST_F(SecurityTabsTest, SmsPlusSendsThePlainMinimumAndClearsTheCode) {
    Answer(&DomainConfig::GetSMSInfo, "plusstate", R"({"c":0,"d":[{"ServiceID":1,"MinAmount":1000000}]})");
    Answer(&DomainConfig::SMSPlusUpdateService, "plusupdate", R"({"c":0})");
    Answer(&DomainConfig::SMSPlusCancelService, "pluscancel", R"({"c":-1003,"p":[1,5]})");
    Answer(&DomainConfig::SMSPlusCreateService, "pluscreate", R"({"c":0})");
    OpenTab("BtnBaoMatDangNhap");
    ASSERT_TRUE(UntilRequests("/test/plusstate", 1));
    const std::string view = "PanelBaoMatDangNhap/PanelCancelRegister/";

    // The grouped minimum goes unedited as the plain number.
    Input(view + "InputOtp").SetText("161616");
    Send(view + "BtnSMSPlusUpdateService", "/test/plusupdate");
    EXPECT_EQ(LastBody("/test/plusupdate")["MinAmount"], 1000000);
    EXPECT_EQ(LastBody("/test/plusupdate")["Otp"], "161616");
    EXPECT_EQ(Text(Tab("PanelBaoMatDangNhap/Notify")), Phrase("se51"));
    EXPECT_EQ(SmsPlus().notify->GetColor(), kSuccess);
    EXPECT_EQ(Input(view + "InputOtp").GetText(), "");
    // A minimum that is no amount is refused here.
    for (const char* bad : {"abc", "12a", "-5", ""}) {
        SCOPED_TRACE(bad);
        Input(view + "InputMinAmount").SetText(bad);
        Press(Tab(view + "BtnSMSPlusUpdateService"));
        // There is no request to wait for, since the form refuses the text itself; one frame is
        // enough.
        Step();
        EXPECT_EQ(Text(Tab("PanelBaoMatDangNhap/Notify")), Phrase("me-60"));
        EXPECT_EQ(SmsPlus().notify->GetColor(), kFailure);
    }
    // The single request is the accepted update above, so none of the four bad texts reached the
    // server.
    EXPECT_EQ(Requests("/test/plusupdate"), 1u);
    // The code asks service 16; the code sent is told as a success, a refused ask as a failure.
    Press(Tab(view + "BtnGetOtp"));
    ASSERT_TRUE(UntilRequests("/test/sms", 1));
    EXPECT_EQ(LastBody("/test/sms")["ServiceID"], 16);
    // The text is polled for, so the check does not depend on the form having handled the answer
    // in the frame in which the request was counted.
    ASSERT_TRUE(Until([&] { return Text(Tab("PanelBaoMatDangNhap/Notify")) == Phrase("se76"); }));
    EXPECT_EQ(SmsPlus().notify->GetColor(), kSuccess);
    Answer(&DomainConfig::GetSmsOtp, "sms", R"({"c":-1003})");
    Press(Tab(view + "BtnGetOtp"));
    ASSERT_TRUE(UntilRequests("/test/sms", 2));
    // The line still holds the success of the first ask until this answer is handled, so the
    // colour may be read only once the new text is there.
    ASSERT_TRUE(Until([&] { return Text(Tab("PanelBaoMatDangNhap/Notify")) == Utils::MappingMessage(-1003); }));
    EXPECT_EQ(SmsPlus().notify->GetColor(), kFailure);

    // A refused cancel: its text, the code cleared, the view stays.
    Input(view + "InputOtp").SetText("1");
    Send(view + "BtnUnRegister", "/test/pluscancel");
    // The "p" array supplies the numbers in the text, so the expected message has to be built with
    // the same 1 and 5.
    EXPECT_EQ(Text(Tab("PanelBaoMatDangNhap/Notify")), Utils::MappingMessage(-1003, nlohmann::json::array({1, 5})));
    EXPECT_EQ(Input(view + "InputOtp").GetText(), "");
    EXPECT_EQ(SmsPlus().Describe(), "view=registered");

    // Registering from the unregistered view: minimum 0, no code; back lands on the registered view.
    SmsPlus().BackSuccess(false);
    // The view is switched by hand because the refused cancel left the player registered.
    EXPECT_EQ(SmsPlus().Describe(), "view=not registered");
    Send("PanelBaoMatDangNhap/PanelRegister/BtnSMSRegister", "/test/pluscreate");
    // The whole body is compared, so an extra field such as a code would fail here.
    EXPECT_EQ(LastBody("/test/pluscreate"), nlohmann::json({{"MinAmount", 0}}));
    EXPECT_EQ(SmsPlus().Describe(), "view=registration done");
    Press(Tab("PanelBaoMatDangNhap/PanelSuccessRegister/BtnBack"));
    // Checked straight after the press, without waiting for a state request.
    EXPECT_EQ(SmsPlus().Describe(), "view=registered");
}

// Two layers are checked in turn: Parse decides whether a text is a number at all, then the safe's
// form decides whether that number is acceptable and which message a refusal gets.
TEST_F(SecurityTabsTest, AmountsAreWholeNumbersWithOptionalGrouping) {
    const struct {
        const char* text;
        // An empty optional means "no amount", which keeps it apart from a real 0. Negative
        // numbers do parse, as "-5" gives -5; turning them down is left to the form.
        std::optional<int64_t> value;
    } cases[] = {{"", std::nullopt},     {"-5", -5},          {"0", 0},
                 {"abc", std::nullopt},  {"1.000", 1000},     {"1,000,000", 1000000},
                 {"12345678901234567890", std::nullopt},      {"9.223.372.036.854.775.807", INT64_MAX},
                 {"-", std::nullopt},    {"1 000", std::nullopt},
                 // A separator groups exactly three digits; anything else is no amount.
                 {"1.5", std::nullopt},  {"1,50", std::nullopt},  {"1.0000", std::nullopt},
                 {".500", std::nullopt}, {"500.", std::nullopt},  {"1..000", std::nullopt},
                 {"1234.567", std::nullopt},                      {"-1.000", -1000},
                 {"1.000,000", 1000000}, {"12.345", 12345},       {"+5", std::nullopt}};
    // In "1234.567" the group before the separator has four digits, so it is no amount, while
    // "1.000,000" passes because the two separators may be mixed. INT64_MAX is still read exactly;
    // the twenty-digit text exceeds it and yields nothing instead of a wrapped value.
    for (const auto& c : cases) EXPECT_EQ(AmountInput::Parse(c.text), c.value) << c.text;

    OpenLock();
    const struct {
        const char* text;
        // A null message marks an accepted text. Zero is among them, and an empty field gets a
        // message of its own, different from the one for malformed or negative amounts.
        const char* message;
    } checks[] = {{"", "me-999000"}, {"-5", "me-600"}, {"0", nullptr}, {"abc", "me-600"}, {"1.000", nullptr},
                  {"12345678901234567890", "me-600"}, {"1.5", "me-600"}};
    for (const auto& c : checks) {
        SCOPED_TRACE(c.text);
        // Cleared for each row because an accepted amount writes nothing: "0" comes right after
        // "-5" and would otherwise still show that refusal.
        Lock().notify->SetText("");
        Lock().moxSealValueInput->SetText(c.text);
        EXPECT_EQ(Lock().CheckBalanceInput(Lock().moxSealValueInput).has_value(), c.message == nullptr);
        EXPECT_EQ(Lock().notify->GetText(), c.message ? Phrase(c.message) : "");
    }
}

// The balances are followed through one chain: 1000 free and 0 locked, then 900 and 100, 950 and
// 50, and finally 1000 and 0. Each part relies on the balances and the view the one before it
// left.
TEST_F(SecurityTabsTest, TheSafeShowsPlaceholdersUntilTheRecordArrivesThenLocksAndReleases) {
    // Dropping the stored record recreates the moment before the first stock answer.
    Core()->StockAccount.reset();
    Core()->AccountInfo->GoldBalance = 1000;
    Answer(&DomainConfig::GetStockAccount, "stock", R"({"c":0,"d":{"UserName":"secure","StockBalance":0,"GoldBalance":1000}})");
    OpenTab("BtnKetAnToan");
    // OpenLock is not used here, since it waits for the stock request and the placeholders could
    // be gone by then. For the same reason they are read before anything waits.
    Press(Tab("PanelKetAnToan/PanelChoose/BtnDongBang"));
    EXPECT_EQ(Lock().Describe(), "lock view");
    EXPECT_EQ(Lock().valueMoxSeal->GetText(), PanelDongBang::kPlaceholder);
    EXPECT_EQ(Lock().accountName->GetText(), PanelDongBang::kPlaceholder);
    ASSERT_TRUE(Until([&] { return Lock().accountName->GetText() == "secure"; }));
    EXPECT_EQ(Lock().valueMoxSeal->GetText(), "0");
    EXPECT_EQ(Lock().valueMox->GetText(), "1.000");

    // Locking 100: the server's balances go everywhere.
    Answer(&DomainConfig::LockBalance, "lock",
           R"({"c":0,"d":{"Balance":900,"Stock":100}})");
    // The handler captures this local by reference, so it has to be unsubscribed before the test
    // ends. The later check asks for at least one redraw and leaves the exact number open.
    int redraws = 0;
    const uint64_t sub = GameManager::OnGetAccountInfo.Subscribe(&Lock(), [&] { ++redraws; });
    Lock().moxSealValueInput->SetText("100");
    Send("PanelKetAnToan/PanelDongBang/PanelSealMox/BtnSealMox", "/test/lock");
    // The amount travels as a string, unlike the SMS Plus minimum, which is sent as a number.
    EXPECT_EQ(LastBody("/test/lock")["Amount"], "100");
    EXPECT_EQ(Lock().moxSealValueInput->GetText(), "");
    EXPECT_EQ(Lock().notify->GetText(), Phrase("se49"));
    EXPECT_EQ(Lock().notify->GetColor(), kSuccess);
    // "Balance" lands in both the account and the stock record, and "Stock" in the record's locked
    // part. If one copy were missed, the header and the safe would disagree.
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 900);
    EXPECT_EQ(Core()->StockAccount->GoldBalance, 900);
    EXPECT_EQ(Core()->StockAccount->StockBalance, 100);
    EXPECT_EQ(Lock().valueMox->GetText(), "900");
    EXPECT_EQ(Lock().valueMoxSeal->GetText(), "100");
    EXPECT_GE(redraws, 1);
    GameManager::OnGetAccountInfo.Unsubscribe(sub);

    // Release: a code is needed; the switch hides the old message.
    Lock().openSealMox->SetIsOn(true);
    EXPECT_EQ(Lock().Describe(), "release view");
    EXPECT_FALSE(Lock().notify->GetGameObject()->ActiveSelf());
    Lock().moxOpenSealValueInput->SetText("50");
    Press(Tab("PanelKetAnToan/PanelDongBang/PanelOpenSealMox/BtnOpenSealMox"));
    // The amount is filled in and the code is not, so an empty code gives the same message as an
    // empty amount.
    EXPECT_EQ(Lock().notify->GetText(), Phrase("me-999000"));
    EXPECT_EQ(Lock().notify->GetColor(), kFailure);

    // Two steps: the server asks for the code, the confirmation answers the balances.
    Answer(&DomainConfig::UnLockBalance, "release1", R"({"c":-1019})");
    Answer(&DomainConfig::ConfirmUnLockBalance, "release2", R"({"c":0,"d":{"Balance":950,"Stock":50}})");
    Lock().otpInput->SetText("171717");
    // One press runs both steps: the first request carries the amount, its -1019 makes the form
    // send the confirmation with the code. The wait is therefore on the second request.
    Send("PanelKetAnToan/PanelDongBang/PanelOpenSealMox/BtnOpenSealMox", "/test/release2");
    EXPECT_EQ(LastBody("/test/release1")["Amount"], "50");
    EXPECT_EQ(LastBody("/test/release2")["OTP"], "171717");
    EXPECT_EQ(Lock().otpInput->GetText(), "");
    EXPECT_EQ(Lock().notify->GetText(), Phrase("se50"));
    EXPECT_EQ(Lock().notify->GetColor(), kSuccess);
    // 900 plus the released 50 gives 950, and the locked part falls from 100 to 50.
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 950);
    EXPECT_EQ(Core()->StockAccount->StockBalance, 50);
    // Direct: the first answer already carries the balances.
    Answer(&DomainConfig::UnLockBalance, "release1", R"({"c":0,"d":{"Balance":1000,"Stock":0}})");
    Lock().moxOpenSealValueInput->SetText("50");
    // The previous release emptied the code field, and without a code the press would stop at the
    // form.
    Lock().otpInput->SetText("171717");
    Send("PanelKetAnToan/PanelDongBang/PanelOpenSealMox/BtnOpenSealMox", "/test/release1");
    // Still the one confirmation from the two-step release: a first answer of code 0 ends the
    // matter without a second request.
    EXPECT_EQ(Requests("/test/release2"), 1u);
    EXPECT_EQ(Core()->StockAccount->StockBalance, 0);
    EXPECT_EQ(Lock().valueMox->GetText(), "1.000");
    // A refusal of the first step reaches the form.
    Answer(&DomainConfig::UnLockBalance, "release1", R"({"c":-600})");
    Lock().moxOpenSealValueInput->SetText("50");
    Lock().otpInput->SetText("171717");
    Send("PanelKetAnToan/PanelDongBang/PanelOpenSealMox/BtnOpenSealMox", "/test/release1");
    EXPECT_EQ(Lock().notify->GetText(), Utils::MappingMessage(-600));
    // The direct release had already brought this to 0, and a refusal must not alter it.
    EXPECT_EQ(Core()->StockAccount->StockBalance, 0);
}

// The player moves to another tab while the safe's answer travels: its outcome, done or refused,
// still reaches them, as a toast.
TEST_F(SecurityTabsTest, ASafeAnswerAfterThePlayerLeftTheTabReachesThemAsAToast) {
    // Both outcomes are played because each has its own text: the success phrase of the lock, or
    // the message mapped from the refusal code.
    const struct {
        const char* answer;
        std::string told;
    } rows[] = {{R"({"c":0,"d":{"Balance":900,"Stock":100}})", Phrase("se49")},
                {R"({"c":-600})", Utils::MappingMessage(-600)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        OpenLock();
        Answer(&DomainConfig::LockBalance, "lock", row.answer);
        // Requests add up over the rows, so the second one has to wait for a second lock request.
        const size_t before = Requests("/test/lock");
        Lock().moxSealValueInput->SetText("100");
        Press(Tab("PanelKetAnToan/PanelDongBang/PanelSealMox/BtnSealMox"));
        // The tab is changed right after the press, with no wait in between, so that the answer
        // finds the safe's view already hidden.
        OpenTab("BtnQuanLiGame");
        ASSERT_TRUE(UntilRequests("/test/lock", before + 1));
        // With the view inactive its notice line cannot be seen, which leaves the toast as the way
        // to tell the player.
        EXPECT_FALSE(Lock().GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(Toast(), row.told);
    }
}

// A lock whose answer does not come: past the shared deadline the player is told; the answer that
// comes after all still counts.
TEST_F(SecurityTabsTest, ASafeAnswerThatDoesNotComeEndsInTheDeadlinesMessage) {
    // Gives the deadline message a known text that the toast can be compared with.
    Platform::Testing::SetPhrases({{"me12", "No answer in time."}});
    OpenLock();
    Answer(&DomainConfig::LockBalance, "lock", R"({"c":0,"d":{"Balance":900,"Stock":100}})");
    // The hold must be in place before the press, or the answer would go out at once.
    HoldNext("lock");
    Lock().moxSealValueInput->SetText("100");
    Press(Tab("PanelKetAnToan/PanelDongBang/PanelSealMox/BtnSealMox"));
    // Time is advanced only after the request is known to be held, so that the wait measured next
    // is spent on an open request.
    ASSERT_TRUE(Until([&] { return Held("lock"); }));
    // The deadline is bracketed: no message after 19, and the message there after 2 more, at 21.
    RunFor(19);
    EXPECT_NE(Toast(), "No answer in time.");
    RunFor(2);
    EXPECT_EQ(Toast(), "No answer in time.");
    Release("lock");
    ASSERT_TRUE(UntilRequests("/test/lock", 1));
    EXPECT_EQ(Lock().notify->GetText(), Phrase("se49"));
    // The balance of the late answer is stored, so the deadline message informs the player without
    // dropping the request.
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 900);
}

// The lists are handed to ShowGames directly on one tab object, and its line objects are reused
// between cases. The order of the table is therefore part of the test: the five-game list has to
// come before the shorter ones that follow it.
TEST_F(SecurityTabsTest, BlockingReadsTheLatestAnswerOnly) {
    OpenTab("BtnQuanLiGame");
    BlockGame& tab = Blocking();
    const struct {
        std::vector<GameInfo> games;
        std::vector<bool> switches;  // set on the shown lines in order; empty: as served
        const char* blocked;
        // Counts the line objects held, not those visible: it grows from 3 to 5 and stays at 5
        // when three games are served again.
        size_t lines;
    } cases[] = {
        {{Game(1, true), Game(7, false), Game(9, true)}, {}, "7", 3},
        {{Game(1, true), Game(7, false), Game(9, true)}, {true, false, false}, "7,9", 3},
        {{Game(1, true), Game(7, true), Game(9, true)}, {}, "", 3},
        // An unnamed game keeps the server's state.
        {{Game(1, true), Game(3, false), Game(9, false)}, {}, "3,9", 3},
        {{Game(1, false), Game(7, false), Game(9, false), Game(13, false), Game(15, false)},
         {true, true, true, true, true}, "", 5},
        // Three after five: the two lines left over are ignored.
        {{Game(1, true), Game(7, true), Game(9, true)}, {}, "", 5},
        {{Game(1, true), Game(7, false), Game(9, true)}, {}, "7", 5},
    };
    for (const auto& c : cases) {
        tab.ShowGames(c.games);
        size_t shown = 0;
        for (auto& line : tab.lsGame) shown += line->GetGameObject()->ActiveSelf();
        // The second index moves on only for visible lines, so hidden ones use up no switch. A
        // switch that is on leaves the game open: true, false, false on games 1, 7 and 9 yields
        // "7,9".
        for (size_t i = 0, s = 0; i < tab.lsGame.size() && s < c.switches.size(); ++i)
            if (tab.lsGame[i]->GetGameObject()->ActiveSelf()) tab.lsGame[i]->isBlock->SetIsOn(c.switches[s++]);
        tab.GameBlock();
        // Compared as a whole string, so ids from an earlier case that were not cleared would show
        // up here.
        EXPECT_EQ(tab.lsGameBlock, c.blocked) << c.games.size();
        EXPECT_EQ(tab.lsGame.size(), c.lines);
        // After the five-game list two lines are left over; were they still visible, the count
        // would be 5 for 3 games.
        EXPECT_LE(shown, c.games.size());
    }
    EXPECT_EQ(BlockGame::ContainerHeight(4), 140);
    EXPECT_EQ(BlockGame::ContainerHeight(5), 200);
    // The last list has three games, yet the panel has the height for five lines, matching the
    // five objects still held.
    EXPECT_EQ(tab.panelGameBlock->GetTransform()->SizeDelta().y, 200);
}

// Game 7 is the one served as not enabled and no switch is touched, so each confirmation sends
// just that id.
TEST_F(SecurityTabsTest, BlockingConfirmColoursTheLineAndClearsTheCode) {
    Answer(&DomainConfig::GetListGame, "games",
           R"({"c":0,"d":[{"GameID":1,"Enable":true},{"GameID":7,"Enable":false},{"GameID":9,"Enable":true}]})");
    OpenTab("BtnQuanLiGame");
    ASSERT_TRUE(UntilRequests("/test/games", 1));
    EXPECT_EQ(Blocking().lsGame.size(), 3u);
    // Code 1 counts as a success just as 0 does elsewhere, and an answer that is not JSON gets the
    // general failure text.
    const struct {
        const char* answer;
        Platform::Color colour;
        std::string text;
    } cases[] = {{R"({"c":1})", kSuccess, Phrase("se51")}, {R"({"c":-1003})", kFailure, Utils::MappingMessage(-1003)},
                 {"<html>", kFailure, Phrase("me11")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Answer(&DomainConfig::ConfirmBlockGame, "block", c.answer);
        Input("PanelQuanLiGame/InputOtp").SetText("181818");
        Send("PanelQuanLiGame/BtnConfirm", "/test/block");
        EXPECT_EQ(LastBody("/test/block")["GameIDs"], "7");
        EXPECT_EQ(LastBody("/test/block")["Otp"], "181818");
        EXPECT_EQ(Blocking().notify->GetText(), c.text);
        EXPECT_EQ(Blocking().notify->GetColor(), c.colour);
        // The code is cleared after failures too, which is why each row types it again.
        EXPECT_EQ(Input("PanelQuanLiGame/InputOtp").GetText(), "");
    }
    Press(Tab("PanelQuanLiGame/BtnGetOtp"));
    ASSERT_TRUE(UntilRequests("/test/sms", 1));
    // Blocking asks for its code under service 18; SMS Plus uses 16 and the change of mobile 15.
    EXPECT_EQ(LastBody("/test/sms")["ServiceID"], 18);
}

TEST_F(SecurityTabsTest, ContactsTabFollowsTheAccount) {
    const struct {
        int32_t status;
        // Status 5 shows both contacts, 1 only the mobile and 3 only the Tavlo app.
        bool phone, tavlo;
    } rows[] = {{5, true, true}, {1, true, false}, {3, false, true}};
    Answer(&DomainConfig::GetSMSInfo, "plusstate", R"({"c":0,"d":[{"ServiceID":1,"MinAmount":5}]})");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.status);
        // The account is changed while the information tab is open, so the contacts tab is opened
        // anew for each status.
        OpenTab("BtnThongTin");
        SignIn(Account(r.status, r.status));
        OpenTab("BtnSMSPlus");
        EXPECT_EQ(Shown(Tab("PanelSMSPlus/PanelMain/PhoneObj")), r.phone);
        EXPECT_EQ(Shown(Tab("PanelSMSPlus/PanelMain/VeskObj")), r.tavlo);
        EXPECT_EQ(Text(Tab("PanelSMSPlus/PanelMain/TxtAccountName")), "secure");
    }
    auto& toggle = *Find(Tab("PanelSMSPlus/PanelMain/ToggleOTP"))->GetComponent<Platform::Toggle>();
    // The switch follows the SMS Plus state, which arrives with an answer of its own, so it may
    // turn on some time after the tab is shown.
    ASSERT_TRUE(Until([&] { return toggle.IsOn(); }));
    // A failed state query changes nothing.
    Answer(&DomainConfig::GetSMSInfo, "plusstate", R"({"c":-1})");
    const size_t before = Requests("/test/plusstate");
    // Raising the account event makes the open tab query the state again without signing in anew.
    GameManager::OnGetAccountInfo.Raise();
    ASSERT_TRUE(UntilRequests("/test/plusstate", before + 1));
    // Reading the failed query as "not registered" would have turned the switch off.
    EXPECT_TRUE(toggle.IsOn());
    // A refresh to an unprotected status sends the window to its information tab.
    SignIn(Account(2, 2));
    EXPECT_FALSE(Shown(Tab("PanelSMSPlus")));
    // The header's stored choice and the visible panel are both checked, so neither can move
    // without the other.
    EXPECT_EQ(Header().kindShow, HeaderBaoMat::KindShowPanel::ThongTin);
    EXPECT_TRUE(Shown(kInfo));
}

// The form goes through an unreadable answer, a refusal, a failed connection and a success in
// turn, staying open until the last.
TEST_F(SecurityTabsTest, ChangingTheMobileReportsEveryOutcome) {
    SignIn(Account(5, 5));
    OpenTab("BtnSMSPlus");
    Press(Tab("PanelSMSPlus/PanelMain/PhoneObj/BtnChangePhone"));
    Step();
    const std::string form = "PanelSMSPlus/PanelChangeMobile/";
    EXPECT_FALSE(Shown(Tab("PanelSMSPlus/PanelMain")));
    EXPECT_EQ(Text(Tab(form + "TxtPhoneNum")), "0901234567");
    Press(Tab(form + "BtnGetOtp"));
    ASSERT_TRUE(UntilRequests("/test/sms", 1));
    EXPECT_EQ(LastBody("/test/sms")["ServiceID"], 15);

    Input(form + "InputNewMobile").SetText("0909999999");
    Input(form + "InputOtp").SetText("151515");
    const struct {
        const char* answer;
        std::string text;
    } failures[] = {{"<html>", Phrase("me11")}, {R"({"c":-1003,"p":[1,5]})", Utils::MappingMessage(-1003, nlohmann::json::array({1, 5}))}};
    for (const auto& f : failures) {
        SCOPED_TRACE(f.answer);
        Answer(&DomainConfig::ChangeMobile, "changemobile", f.answer);
        Send(form + "BtnChange", "/test/changemobile");
        EXPECT_EQ(Text(Tab(form + "Notify")), f.text);
        EXPECT_TRUE(Shown(Tab(form)));
    }
    // The fields were typed once, before the loop, and this is the body of the second attempt: a
    // failure therefore keeps the input for another try.
    EXPECT_EQ(LastBody("/test/changemobile"),
              nlohmann::json({{"OldMobile", "0901234567"}, {"NewMobile", "0909999999"}, {"Otp", "151515"}}));
    // A failed request.
    GameManager::GameConfig()->DomainConfig->ChangeMobile = "http://127.0.0.1:1/closed";
    Field(Tab(form + "Notify"));
    // Emptied so that the failure text awaited next can come only from this attempt.
    Find(Tab(form + "Notify"))->GetComponent<Platform::Text>()->SetText("");
    // Send cannot be used here: the request goes to a closed port, so the sandbox never counts it
    // and the wait has to be on the text.
    Press(Tab(form + "BtnChange"));
    ASSERT_TRUE(Until([&] { return Text(Tab(form + "Notify")) == Phrase("me11"); }));

    // Accepted: back on the main view only after the refresh, which shows the new mobile.
    Answer(&DomainConfig::ChangeMobile, "changemobile", R"({"c":0})");
    // The changed account must be served before the form is sent, because acceptance triggers the
    // fetch that reads it.
    AccountModel changed = Account(5, 5);
    changed.Mobile = "0909999999";
    Serve(changed);
    Send(form + "BtnChange", "/test/changemobile");
    ASSERT_TRUE(Until([&] { return !Shown(Tab(form)); }));
    EXPECT_TRUE(Shown(Tab("PanelSMSPlus/PanelMain")));
    EXPECT_EQ(Text(Tab("PanelSMSPlus/PanelMain/PhoneObj/TxtPhoneNum")), "0909999999");
}

TEST_F(SecurityTabsTest, CancellingABindingLandsOnTheInformationTab) {
    // Status 5 has both contacts bound, so the Tavlo entry with its cancel button is on the main
    // view.
    SignIn(Account(5, 5));
    OpenTab("BtnSMSPlus");
    Press(Tab("PanelSMSPlus/PanelMain/VeskObj/BtnCancelTavlo"));
    Step();
    const std::string form = "PanelSMSPlus/PanelCancelTavlo/";
    EXPECT_EQ(Text(Tab(form + "TxtTavlo")), "secure-app");
    Press(Tab(form + "BtnGetOtp"));
    ASSERT_TRUE(UntilRequests("/test/tavlo", 1));
    // The Tavlo code has its own confirmation text, different from the one for a code sent by SMS.
    EXPECT_EQ(Text(Tab(form + "Notify")), Phrase("se82"));

    // A wrong code: the server's text, the code kept.
    Answer(&DomainConfig::ConfirmCancelTavlo, "canceltavlo", R"({"c":-1003,"p":[1,5]})");
    Input(form + "InputOtp").SetText("1");
    Send(form + "BtnCancel", "/test/canceltavlo");
    EXPECT_EQ(Text(Tab(form + "Notify")), Utils::MappingMessage(-1003, nlohmann::json::array({1, 5})));
    // Here a refusal leaves the code in place, whereas the SMS Plus form empties it.
    EXPECT_EQ(Input(form + "InputOtp").GetText(), "1");
    EXPECT_FALSE(LoadingShown());

    // Accepted (any code from 0): the success panel refreshes the account and lands on the
    // information tab.
    Answer(&DomainConfig::ConfirmCancelTavlo, "canceltavlo", R"({"c":1})");
    // Status 1 stands for a player with the mobile alone, the state after the binding is gone. It
    // is served before the cancel is sent, so the refresh that follows already finds it.
    Serve(Account(1, 1));
    Send(form + "BtnCancel", "/test/canceltavlo");
    ASSERT_TRUE(Until([&] { return Shown(kInfo); }));
    EXPECT_EQ(Header().kindShow, HeaderBaoMat::KindShowPanel::ThongTin);
    EXPECT_FALSE(Shown(Tab("PanelSMSPlus")));
    // The success panel is only passed through: it must be closed again, like the form, or it
    // would reappear when the contacts tab is next opened.
    EXPECT_FALSE(Shown(Tab("PanelSMSPlus/PanelCancelTavloSuccess")));
    EXPECT_FALSE(Shown(Tab(form)));
}
