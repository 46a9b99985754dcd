// The conversation views: the private view's running height and row pools, the group log's cap,
// colours, member lines and escaping, and the call popup.

#include "ChatWindowFixture.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/PopupPrivateChat.h"

namespace ChatWindowTest {
namespace {

// Calls the chat views' own methods and checks what they then show: row sums and heights, log
// markup, badge texts. The private-view tests start from OpenView, which makes Bob's conversation
// the current one in a window that the fixture builds anew for each test. The group log and the
// call popup come from the same window and are switched active before use. Rows, lines and counts
// pile up within a test, so its calls depend on their order.
class ChatViewsTest : public ChatWindowFixture {
protected:
    ChatBox* OpenView() {
        window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
        return window->CurrentChatBox();
    }
    // Height of the view's own rectangle, as opposed to TotalElementsHeight, the sum of its rows:
    // after one call row they are 400 and 110.
    static float HeightOf(ChatBox* view) { return ChatUi::Height(view->GetGameObject()); }
};

TEST_F(ChatViewsTest, ViewHeightGrowsPastItsHeightAndNeverShrinks) {
    ChatBox* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(HeightOf(view), 400);
    // Within this test the name hides the fixture's Step(), so writing Step() here would build an
    // empty row of the table instead of advancing the engine.
    struct Step {
        const char* what;
        std::function<void()> run;
        float total, height;
    };
    // The expected values are running ones, so the rows can't be reordered. A call row adds 110
    // and a finished call 80. Once the sum passes the height, the height becomes the sum plus 10:
    // 440 passes 400 and gives 450, 410 fits in 450 and changes nothing, 490 passes 450 and gives
    // 500.
    const std::vector<Step> steps = {
        {"call 1", [&] { view->AddCallToElement(0, "Bob"); }, 110, 400},
        {"call 2", [&] { view->AddCallFromElement(0, "Bob"); }, 220, 400},
        {"call 3", [&] { view->AddCallingElement("Bob"); }, 330, 400},
        {"call 4 passes the height", [&] { view->AddCallToElement(0, "Bob"); }, 440, 450},
        {"delete the last call row", [&] { view->DeleteLastCallElement(); }, 330, 450},
        {"finished call", [&] { view->AddCallStoped(); }, 410, 450},
        {"second finished call passes it", [&] { view->AddCallStoped(); }, 490, 500},
        {"delete after a finished call takes nothing twice", [&] { view->DeleteLastCallElement(); }, 490, 500},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.run();
        EXPECT_EQ(view->TotalElementsHeight(), s.total);
        EXPECT_EQ(HeightOf(view), s.height);
    }
    // Deleting a row left the height at 450; a full reset does bring it back to 400.
    view->ResetAll();
    EXPECT_EQ(view->TotalElementsHeight(), 0);
    EXPECT_EQ(HeightOf(view), 400);
}

TEST_F(ChatViewsTest, TextRowsCountTheirBubbleAndComeFromTheirOwnPool) {
    ChatBox* view = OpenView();
    view->AddNewMessage(0, "me", "mine", true);
    view->AddNewMessage(0, "Bob", "his", false);
    auto rows = view->ShownMessages();
    ASSERT_EQ(rows.size(), 2u);
    // Copied as a number because the row object is reused after the reset and then holds another
    // text.
    const float first = rows[0]->GetHeightOfContent();
    EXPECT_GT(first, ChatElement::BubblePadding);  // text height + 40
    // Each row counts its own height plus a gap of 10.
    EXPECT_EQ(view->TotalElementsHeight(), first + 10 + rows[1]->GetHeightOfContent() + 10);
    ChatElement* partnerRow = rows[1];
    view->ResetAll();
    EXPECT_TRUE(view->ShownMessages().empty());
    view->AddNewMessage(0, "me", "after", true);
    view->AddNewMessage(0, "Bob", "again", false);
    rows = view->ShownMessages();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], partnerRow);  // a partner row reuses a partner row
    EXPECT_FALSE(rows[1]->IsMine);
    EXPECT_EQ(rows[1]->Message(), "again");
    // Still the two rows made before the reset: the count includes rows in use, and a third would
    // mean that one was created instead of reused.
    EXPECT_EQ(view->PooledMessages(), 2u);
    // A longer text makes a taller bubble.
    view->AddNewMessage(0, "Bob", std::string(400, 'x'), false);
    EXPECT_GT(view->ShownMessages().back()->GetHeightOfContent(), first);
}

TEST_F(ChatViewsTest, GroupLogKeepsFiftyLinesColoursAndEscapes) {
    ChatNormalContent* log = window->GroupContent();
    ASSERT_NE(log, nullptr);
    log->GetGameObject()->SetActive(true);
    // One line over the cap of 50, so exactly the oldest must go.
    for (int i = 1; i <= 51; ++i) log->AddNewMessage(0, "ann", "line " + std::to_string(i), false);
    std::string text = log->Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 50);
    EXPECT_EQ(text.find("line 1\n"), std::string::npos);
    EXPECT_EQ(text.rfind("<color=#00FFFA>ann</color>: line 2\n", 0), 0u);
    // Reshowing the view restarts the running count; the log still stays at 50 lines.
    log->GetGameObject()->SetActive(false);
    log->GetGameObject()->SetActive(true);
    log->AddNewMessage(0, "me", "own", true);
    text = log->Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 50);
    EXPECT_NE(text.find("<color=yellow>me</color>: own\n"), std::string::npos);
    EXPECT_EQ(log->Textchat->GetTransform()->Pivot().y, -1);  // taller than 280

    log->Reset();
    struct Case {
        int kind;
        std::string name, content, expected;
    };
    const std::string joined = VerrinLocalization::GetTranslationText("vc18");
    // Kind 0 is a chat line: a zero-width space goes in after each "<" of the name and the text,
    // so typed tags show as plain characters. Kinds 1 and -1 are the grey member lines: the name
    // is split at "|" and its second part shown, so "3|bob|x" gives "bob". Another kind, such as
    // 2, writes nothing even when it has content.
    const std::vector<Case> cases = {
        {0, "<b>x", "<color=red>fake</color>", "<color=#00FFFA><\u200Bb>x</color>: <\u200Bcolor=red>fake<\u200B/color>\n"},
        {1, "3|bob", "", "<color=#8C8C8C>" + Utils::FormatPhrase("vc18", {"bob"}) + "</color>\n"},
        {-1, "3|bob|x", "", "<color=#8C8C8C>" + Utils::FormatPhrase("vc19", {"bob"}) + "</color>\n"},
        {2, "bob", "nothing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Emptied for each case, so the whole text can be compared with that one line.
        log->Reset();
        log->AddNewMessage(c.kind, c.name, c.content, false);
        EXPECT_EQ(log->Text(), c.expected);
    }
    // The last case left the log empty, far below 280, so the pivot is back from -1 to 1.
    EXPECT_EQ(log->Textchat->GetTransform()->Pivot().y, 1);
}

// The call popup: shown it starts minimised and counts lines on its badge; zoomed the count
// clears; its own lines and an empty input; hidden, its log empties.
TEST_F(ChatViewsTest, CallPopupCountsWhileMinimisedAndEmptiesWhenHidden) {
    auto* popup = Find<PopupPrivateChat>("PopupPrivateChat");
    ASSERT_NE(popup, nullptr);
    popup->GetGameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(popup->Container->ActiveSelf());
    EXPECT_TRUE(popup->BtnZoom->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->NotifyMessage->ActiveSelf());
    EXPECT_EQ(popup->TxtUnReadMsg->GetText(), "0");

    popup->SetUserChatTo("Bob");
    EXPECT_EQ(popup->TxtUserNameTo->GetText(), "Bob");
    // Adding a line and notifying are separate calls that together count once per line: two rounds
    // give 2, not 4.
    for (int i = 0; i < 2; ++i) {
        popup->AddNewMessage("Bob", "hi");
        popup->ShowNotifyMessage();
    }
    EXPECT_EQ(popup->UnreadCount(), 2);
    EXPECT_EQ(popup->TxtUnReadMsg->GetText(), "2");
    EXPECT_TRUE(popup->NotifyMessage->ActiveSelf());

    popup->BtnZoom->OnClick().Invoke();
    EXPECT_TRUE(popup->Container->ActiveSelf());
    EXPECT_FALSE(popup->BtnZoom->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->UnreadCount(), 0);
    EXPECT_FALSE(popup->NotifyMessage->ActiveSelf());
    popup->ShowNotifyMessage();  // open: nothing to count
    EXPECT_EQ(popup->UnreadCount(), 0);

    popup->BtnSend->OnClick().Invoke();  // empty input: nothing
    // Still the two lines from Bob: neither zooming nor the empty send changed the log.
    EXPECT_EQ(popup->ContendChat->Messages().size(), 2u);
    popup->IpMessage->SetText("on my way");
    popup->BtnSend->OnClick().Invoke();
    EXPECT_NE(popup->ContendChat->Text().find("<color=yellow>" + manager->GetUserName() + "</color>: on my way\n"),
              std::string::npos);
    EXPECT_EQ(popup->IpMessage->GetText(), "");

    // Hiding the popup is what clears the log; zooming it open cleared the count alone.
    popup->GetGameObject()->SetActive(false);
    EXPECT_TRUE(popup->ContendChat->Messages().empty());
    EXPECT_EQ(popup->ContendChat->Text(), "");
}

}  // namespace
}  // namespace ChatWindowTest
