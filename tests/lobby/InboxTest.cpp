// The inbox page: paging, rows of plain and gift messages, reading, deleting and going back
// against a sandbox server, and the grouped number input.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "LobbyFixture.h"
#include "core/Utils.h"
#include "lobby/FullMessageScript.h"
#include "lobby/InboxManager.h"
#include "lobby/InputFielFormat.h"
#include "lobby/LayoutKit.h"
#include "lobby/MessageEntry.h"
#include "platform/engine/ui/Image.h"
#include "sandbox/http/HttpSandbox.h"

using Platform::GameObject;
using Platform::Json::DateTime;

namespace {

// Defaults give an unread plain message: status 0 is unread and 1 read, a non-zero confirmType
// makes it a gift, and confirmStatus 1 means the gift was accepted. The creation time is fixed so
// that the date text on a row can be compared exactly.
InboxMessageModel Message(int id, int status = 0, int confirmType = 0, int confirmStatus = 0,
                          DateTime created = *DateTime::FromParts(2024, 3, 7, 9, 5, 33)) {
    InboxMessageModel m;
    m.InboxID = id;
    m.Subject = "S" + std::to_string(id);
    m.From = "Admin";
    m.Body = "Body " + std::to_string(id);
    m.Status = status;
    m.ConfirmType = confirmType;
    m.ConfirmStatus = confirmStatus;
    m.CreatedDate = created;
    return m;
}

// Ids run from 1 to n in list order, so with five rows to a page the zero-based page p starts at
// id 5p + 1: page 3 holds 16 to 20. Checks on row ids rely on this.
std::vector<InboxMessageModel> Messages(int n) {
    std::vector<InboxMessageModel> list;
    for (int i = 1; i <= n; ++i) list.push_back(Message(i));
    return list;
}

// Goes through the JSON writer and the envelope type itself, so the sandbox's body has the same
// field names that the inbox reads.
std::string Envelope(int n) {
    ClientMessage<std::vector<InboxMessageModel>> m;
    m.Data = Messages(n);
    return Platform::Json::Write(m);
}

// A text the server thread reads while the test sets it.
class Shared {
public:
    explicit Shared(std::string text = {}) : text_(std::move(text)) {}
    // Takes a plain string because the mutex makes a Shared impossible to copy; one Shared is
    // passed to another through Get().
    Shared& operator=(std::string text) {
        std::lock_guard lock(mutex_);
        text_ = std::move(text);
        return *this;
    }
    // Returns a copy made under the lock, so the caller's text stays whole when the other thread
    // assigns a new one.
    std::string Get() const {
        std::lock_guard lock(mutex_);
        return text_;
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

// Runs the page against a live sandbox. The test thread sets listBody, afterDelete and deleted,
// and the route handlers read them when a request comes in, so a change takes effect from the next
// request on.
class InboxTest : public LobbyFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        server.AddRoute("GET", "/inbox*", [this](const Sandbox::SandboxRequest&) {
            // The body is read per request, not when the route is added, which lets a test change
            // the inbox between two fetches.
            return Sandbox::SandboxAnswer::Text(200, listBody.Get(), "application/json");
        });
        // Reading and deleting share one handler, so once `deleted` is set an acknowledgement
        // swaps the list too. Tests set the flag only after the message has been opened.
        for (const char* path : {"/ack", "/delete"})
            server.AddRoute("POST", path, [this](const Sandbox::SandboxRequest&) {
                // The swap comes before the answer goes out, so a refetch made on that answer
                // already gets the new list. Get() has released its lock before the assignment
                // takes the other one, so the two locks are never held together.
                if (deleted) listBody = afterDelete.Get();
                return Sandbox::SandboxAnswer::Text(200, R"({"c": 0})", "application/json");
            });
        server.AddRoute("GET", "/count", [](const Sandbox::SandboxRequest&) {
            return Sandbox::SandboxAnswer::Text(200, R"({"c": 0, "d": 2})", "application/json");
        });
        // The addresses need the started server's base URL and must be in the config before the
        // lobby loads with it.
        auto config = EveryGame();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->IB_GetMessageInbox = server.BaseUrl() + "/inbox";
        config->DomainConfig->IB_AckMessage = server.BaseUrl() + "/ack";
        config->DomainConfig->IB_DeleteMessage = server.BaseUrl() + "/delete";
        config->DomainConfig->IB_CountMessageInbox = server.BaseUrl() + "/count";
        LoadLobby(config);
        GameObject* holder = GameObject::Create("Profile");
        back = LayoutKit::AddButton(holder, "BtnBack", "Back")->GetGameObject();
        inbox = InboxManager::Build(holder, back);
        // Pins the clock to 7 March 2024, 22:00, because whether a gift can still be accepted
        // depends on the current date.
        MessageEntry::LocalNow = [] { return *DateTime::FromParts(2024, 3, 7, 22, 0, 0); };
    }
    void TearDown() override {
        server.Stop();  // its routes read the bodies below, which go before it
        // The hook is static and would otherwise carry the pinned clock into later tests.
        MessageEntry::LocalNow = {};
    }

    // Opens the page on `body` and waits for the rows.
    void Open(const std::string& body) {
        listBody = body;
        inbox->GetGameObject()->SetActive(true);
        const size_t before = server.Requests().size();
        // Ends when the server has logged a further request. The answer may not have been handled
        // by then, so callers go on to wait for the state they need.
        ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() > before; }));
    }
    // The row objects are reused from page to page, so ids are taken from active rows only; a
    // hidden row may still hold an earlier message.
    std::vector<int> Rows() const {
        std::vector<int> ids;
        for (const auto& row : inbox->Rows)
            if (row->GetGameObject()->ActiveSelf()) ids.push_back(row->Id());
        return ids;
    }
    // One flag per page button, hidden ones included, so the result has six entries whatever the
    // number of pages.
    std::vector<bool> Pages() const {
        std::vector<bool> shown;
        for (const auto& b : inbox->BtnSlides) shown.push_back(b->GetGameObject()->ActiveSelf());
        return shown;
    }
    // Opens the page on `n` messages; the rows are bound once they have run a frame.
    void OpenWith(int n) {
        Open(Envelope(n));
        Wait([&] { return inbox->Messages().size() == static_cast<size_t>(n); });
        Step();
    }
    bool Left() const { return inbox->BtnArrowLeft->GetGameObject()->ActiveSelf(); }
    bool Right() const { return inbox->BtnArrowRight->GetGameObject()->ActiveSelf(); }
    FullMessageScript* View() const { return inbox->fullMessenger.Get(); }
    // Waits for `done`, then runs a frame so that what came into view has started.
    void Wait(const std::function<bool()>& done) {
        // A failed ASSERT leaves only this helper; the test that called it carries on with its
        // next line.
        ASSERT_TRUE(RunUntilReal(done));
        Step();
    }

    Sandbox::HttpSandbox server;
    Shared listBody{Envelope(12)};
    Shared afterDelete;
    // Atomic because the test thread sets it while a handler may be reading it. While false,
    // reading and deleting leave the served list as it is.
    std::atomic<bool> deleted = false;
    GameObject* back = nullptr;
    InboxManager* inbox = nullptr;
};

TEST_F(InboxTest, AnErrorPageEndsTheWaitWithTheFailureNotAnEmptyInbox) {
    auto gm = GameManager::Instance();
    const std::string failure = VerrinLocalization::GetTranslationText("me11");
    // Two kinds of failure: a body that is not JSON shows the general text "me11", while a
    // readable envelope with a negative code shows the text mapped to that code.
    for (const char* body : {"<html><body>502 Bad Gateway</body></html>", R"({"c":-99})"}) {
        SCOPED_TRACE(body);
        // Open() fetches by turning the page from hidden to shown, so the second round has to
        // start hidden.
        inbox->GetGameObject()->SetActive(false);
        // Clears the first round's text so that it cannot satisfy the second round's check. The
        // message box may not exist before the first failure.
        if (gm->Message) gm->Message->Content->SetText("");
        Open(body);
        Wait([&] { return !gm->Loading->ActiveSelf(); });
        EXPECT_FALSE(inbox->emptyInbox->ActiveSelf()) << "no \"0 messages\" for a failure";
        EXPECT_TRUE(Rows().empty());
        ASSERT_TRUE(gm->Message);
        EXPECT_EQ(gm->Message->Content->GetText(),
                  std::string(body).starts_with("<") ? failure : Utils::MappingMessage(-99));
    }
}

TEST_F(InboxTest, ThirtyMessagesMakeSixPagesOfFive) {
    OpenWith(30);
    EXPECT_EQ(inbox->Slides(), 6);
    EXPECT_EQ(Pages(), std::vector<bool>(6, true));
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(Left());
    EXPECT_TRUE(Right());
    // The colour of the selected page's button; a button that is not selected goes back to the
    // default colour, checked below.
    const Platform::Color yellow{1.f, 248.f / 255.f, 0.f, 1.f};
    EXPECT_EQ(inbox->BtnSlides[0]->GetGameObject()->GetComponent<Platform::Image>()->GetColor(), yellow);
    // Page index 5 starts after 5 * 5 = 25 messages, so it shows 26 to 30 and has nothing to its
    // right.
    inbox->BtnSlides[5]->Press();
    EXPECT_EQ(Rows(), (std::vector<int>{26, 27, 28, 29, 30}));
    EXPECT_TRUE(Left());
    EXPECT_FALSE(Right());
    EXPECT_EQ(inbox->BtnSlides[0]->GetGameObject()->GetComponent<Platform::Image>()->GetColor(), Platform::Color{});
    inbox->OnClickRight();  // already on the last page
    EXPECT_EQ(inbox->CurrentSlide, 5);
    inbox->BtnArrowLeft->Press();
    EXPECT_EQ(Rows(), (std::vector<int>{21, 22, 23, 24, 25}));
}

TEST_F(InboxTest, ElevenMessagesMakeThreePagesAndTheLastShowsOneRow) {
    // Init fills the page without the server. Eleven messages need three pages, as 11 / 5 is
    // rounded up, and index 2 skips ten and leaves one.
    inbox->Init(Messages(11));
    EXPECT_EQ(inbox->Slides(), 3);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, true, true, false, false, false}));
    inbox->OnSelectSlide(2);
    EXPECT_EQ(Rows(), std::vector<int>{11});
    EXPECT_TRUE(Left());
    EXPECT_FALSE(Right());
}

TEST_F(InboxTest, InitOnAPageKeepsItWithinTheList) {
    struct Case {
        int size, slide, expected;
    };
    // The page is clamped to the last one that exists: 6 messages make 2 pages, so 4 becomes 1. An
    // empty list and a negative page both give 0.
    for (Case c : {Case{30, 3, 3}, Case{6, 4, 1}, Case{0, 3, 0}, Case{12, -2, 0}}) {
        inbox->Init(Messages(c.size), c.slide);
        EXPECT_EQ(inbox->CurrentSlide, c.expected) << c.size << " " << c.slide;
    }
    // The state left by the last case, 12 messages on page 0. The empty list two cases earlier has
    // not left the empty panel showing.
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(inbox->emptyInbox->ActiveSelf());
}

TEST_F(InboxTest, RowsShowGiftsByStateAndDateAndDimReadMessages) {
    const DateTime today = *DateTime::FromParts(2024, 3, 7, 0, 30, 0);
    // Both gift times lie less than 24 hours before the pinned 22:00 (21.5 hours, and 22 hours and
    // 1 second), so the rows must compare calendar days and not elapsed time.
    const DateTime yesterday = *DateTime::FromParts(2024, 3, 6, 23, 59, 59);
    inbox->Init(std::vector<InboxMessageModel>{Message(1, 1), Message(2, 0, 1, 1, today), Message(3, 0, 1, 0, today),
                                               Message(4, 7, 2, 0, yesterday)});
    struct Case {
        bool remove, accept;
        std::string caption;
        bool enabled;
    };
    const std::string ib9 = VerrinLocalization::GetTranslationText("ib9");
    // In row order: a plain message can be removed; an accepted gift has its own caption and a
    // disabled button; today's open gift can be accepted; yesterday's keeps the caption "ib9" but
    // is disabled.
    const Case cases[] = {{true, false, "", false}, {false, true, VerrinLocalization::GetTranslationText("ib10"), false},
                          {false, true, ib9, true}, {false, true, ib9, false}};
    for (size_t i = 0; i < 4; ++i) {
        MessageEntry* row = inbox->Rows[i].Get();
        EXPECT_EQ(row->BtnRemove->GetGameObject()->ActiveSelf(), cases[i].remove) << i;
        EXPECT_EQ(row->BtnAcceptPrize->GetGameObject()->ActiveSelf(), cases[i].accept) << i;
        // A plain message has no accept button on view, so the caption and enabled values of its
        // case are never compared.
        if (!cases[i].accept) continue;
        EXPECT_EQ(row->textAcceptPrize->GetText(), cases[i].caption) << i;
        EXPECT_EQ(row->BtnAcceptPrize->Interactable(), cases[i].enabled) << i;
    }
    MessageEntry* read = inbox->Rows[0].Get();
    EXPECT_FLOAT_EQ(read->TxtTitle->GetColor().a, 100.f / 255.f);
    EXPECT_FLOAT_EQ(read->BtnRemove->GetGameObject()->GetComponent<Platform::Image>()->GetColor().a, 100.f / 255.f);
    EXPECT_EQ(read->TxtDecription->GetText(), VerrinLocalization::GetTranslationText("ib2") + " Admin - " +
                                                  VerrinLocalization::GetTranslationText("ib13") + " 07/03/2024 09:05:33");
    EXPECT_FLOAT_EQ(inbox->Rows[1]->TxtTitle->GetColor().a, 1.f);
    // A status other than 0 and 1 leaves the row's transparency as the read row before it left it.
    inbox->Init(std::vector<InboxMessageModel>{Message(1, 1)});
    // Binds to the same row object that has just shown a read message, which is why its
    // transparency carries over.
    inbox->Init(std::vector<InboxMessageModel>{Message(1, 5)});
    EXPECT_FLOAT_EQ(inbox->Rows[0]->TxtTitle->GetColor().a, 100.f / 255.f);
}

TEST_F(InboxTest, ReadingOpensTheViewAndBackKeepsThePage) {
    OpenWith(30);
    inbox->OnSelectSlide(3);
    // Page 3 starts at id 16, so its second row is message 17.
    inbox->Rows[1]->BtnRead->Press();
    Wait([&] { Step(); return View()->GetGameObject()->ActiveSelf(); });
    EXPECT_EQ(View()->id, 17);
    EXPECT_EQ(View()->TxtContent->GetText(), "Body 17");
    EXPECT_FALSE(inbox->contend->ActiveSelf());
    EXPECT_FALSE(back->ActiveSelf());
    // Looks at the last request logged, which must be the one carrying the opened message's id.
    EXPECT_EQ(server.Requests().back().body, R"({"id":17})");

    View()->BtnInbox->Press();
    Wait([&] { Step(); return !View()->GetGameObject()->ActiveSelf(); });
    // Going back fetches the list again yet stays on page 3, unlike deleting, which returns to the
    // first page.
    EXPECT_EQ(inbox->CurrentSlide, 3);
    EXPECT_EQ(Rows(), (std::vector<int>{16, 17, 18, 19, 20}));
    EXPECT_TRUE(inbox->contend->ActiveSelf());

    // An empty answer to going back keeps the view open and shows the empty panel.
    inbox->Rows[0]->BtnRead->Press();
    Wait([&] { Step(); return View()->GetGameObject()->ActiveSelf(); });
    // Set only once the view is open, so that the fetch made by going back is the one that gets
    // the empty body.
    listBody = "";
    View()->BtnInbox->Press();
    Wait([&] { Step(); return inbox->emptyInbox->ActiveSelf(); });
    EXPECT_TRUE(View()->GetGameObject()->ActiveSelf());
}

TEST_F(InboxTest, DeletingFromTheViewShowsTheFirstPageAndTheListArea) {
    OpenWith(30);
    inbox->OnSelectSlide(2);
    inbox->Rows[0]->BtnRead->Press();
    Wait([&] { Step(); return View()->GetGameObject()->ActiveSelf(); });
    // The new body goes in before the flag, otherwise a handler could swap in an empty text. Both
    // wait until the message is open, since reading it uses the same handler.
    afterDelete = Envelope(29);
    deleted = true;
    View()->BtnRemove->Press();
    // Waits for both effects, the refetched list and the closed view, because the checks below
    // need the two together.
    Wait([&] { Step(); return inbox->Messages().size() == 29u && !View()->GetGameObject()->ActiveSelf(); });
    EXPECT_EQ(inbox->CurrentSlide, 0);
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(inbox->contend->ActiveSelf());

    // A row's delete refetches too; an empty answer shows the empty panel.
    afterDelete = "";
    // `deleted` is still true, so this delete makes the handler serve the empty body now in
    // afterDelete.
    inbox->Rows[4]->BtnRemove->Press();
    Wait([&] { Step(); return inbox->emptyInbox->ActiveSelf(); });
    EXPECT_FALSE(inbox->Rows[4]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Pages(), std::vector<bool>(6, false));
}

TEST_F(InboxTest, EmptyAnswersAndUnreadableOnes) {
    // An empty body: the empty panel. An empty list: nothing at all.
    Open("");
    Wait([&] { Step(); return inbox->emptyInbox->ActiveSelf(); });
    inbox->GetGameObject()->SetActive(false);
    // Hidden by hand after the empty-body case, so that the last check on the panel shows what the
    // empty list does.
    inbox->emptyInbox->SetActive(false);
    // Messages from before, so that the wait below ends on the empty list's answer, not at once.
    inbox->Init(Messages(3));
    Open(R"({"c": 0, "d": []})");
    Wait([&] { Step(); return inbox->Messages().empty() && inbox->Slides() == 0; });
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Pages(), std::vector<bool>(6, false));
    EXPECT_FALSE(inbox->emptyInbox->ActiveSelf());
    // An answer that does not read changes nothing.
    inbox->GetGameObject()->SetActive(false);
    inbox->Init(Messages(7));
    const size_t before = server.Requests().size();
    listBody = "{not json";
    // Uses callbacks of its own: the first fails the test if any list is delivered, the second
    // accepts the failure quietly.
    InboxManager::Fetch([&](const auto&) { ADD_FAILURE() << "an unreadable answer was delivered"; }, [] {});
    Wait([&] { return server.Requests().size() > before; });
    // No visible change marks the end of an ignored answer, so the test gives it a little time
    // after the request has arrived.
    RunFor(0.2);
    EXPECT_EQ(inbox->Messages().size(), 7u);
}

TEST_F(InboxTest, ClosingRefreshesTheHeadersUnreadCountAndResetsTheViews) {
    OpenWith(12);
    inbox->Rows[0]->BtnRead->Press();
    Wait([&] { Step(); return View()->GetGameObject()->ActiveSelf(); });
    // Counted after the message was opened, so that only requests made by closing can end the
    // wait.
    const size_t before = server.Requests().size();
    // Hiding the page is the whole trigger: the open view closes, the list area and back button
    // return, and the unread count is fetched.
    inbox->GetGameObject()->SetActive(false);
    EXPECT_FALSE(View()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(inbox->contend->ActiveSelf());
    EXPECT_TRUE(back->ActiveSelf());
    Wait([&] {
        const auto r = server.Requests();
        return r.size() > before && r.back().path == "/count";
    });
}

TEST(InputFielFormat, KeepsTheDigitsBeforeTheFirstOtherCharacterGrouped) {
    struct Case {
        const char* typed;
        std::optional<std::string> shown;
    };
    // Dots already typed count as grouping and are laid out anew: "1.234.5678" is read as
    // 12345678. Twenty nines are cut to 18 digits. Empty input gives no value at all, whereas "x"
    // gives an empty text.
    const Case cases[] = {{"12a5", "12"},           {"1234567", "1.234.567"},
                          {"1.234.5678", "12.345.678"}, {"x", ""},
                          {"0", "0"},               {"", std::nullopt},
                          {"99999999999999999999", "999.999.999.999.999.999"}};
    for (const Case& c : cases) EXPECT_EQ(InputFielFormat::Format(c.typed), c.shown) << c.typed;
}

TEST_F(InboxTest, TheFormatterRewritesItsInputAsThePlayerTypes) {
    auto* field = LayoutKit::AddInput(GameObject::Create("Form"), "Amount", "", false);
    // Fails if it ever runs: the formatter has to drop the listeners that were on the field before
    // it.
    field->OnValueChanged().AddListener([](const std::string&) { ADD_FAILURE() << "a handler added earlier ran"; });
    field->GetGameObject()->AddComponent<InputFielFormat>()->input = field;
    // Gives the new component a frame to start and attach to its input before the text changes.
    Step();
    field->SetText("1234567");
    EXPECT_EQ(field->GetText(), "1.234.567");
}

}  // namespace
