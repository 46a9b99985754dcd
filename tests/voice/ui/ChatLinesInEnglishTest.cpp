// An English player reads the chat window's own lines in English: each row brings the window to
// one of the lines it writes itself (the empty view's, greetings, friend-request and block
// notices, refusals and failed actions, the call errors) with the shipped phrases read in
// English, and then no text of the window, hidden ones included, holds a Vietnamese letter.

#include "ChatWindowFixture.h"

#include <functional>

#include "voice/ui/PanelAddFriend.h"
#include "voice/ui/PanelGroup.h"

namespace ChatWindowTest {
namespace {

class ChatLinesInEnglish : public ChatWindowFixture {
protected:
    ChatLinesInEnglish() { language = "English"; }
};

}  // namespace

TEST_F(ChatLinesInEnglish, NoLineOfTheWindowIsVietnamese) {
    window->OnClickOpenChat();
    auto* addFriend = Find<PanelAddFriend>("Container/PanelAddFriend");
    auto* group = Find<PanelGroup>("Container/Menu/PanelAddress/PanelGroup");
    ASSERT_TRUE(addFriend && group);
    const auto greeted = [&](EAccountChatType type, const UserSupportData& partner) {
        window->ShowChatBox(type, partner, false, false, nullptr);
        return window->CurrentChatBox()->ShownMessages().back()->Message();
    };
    // A failed answer of `endpoint` to `action`, with a conversation with f1 open; the toast.
    const auto failed = [&](const char* endpoint, const std::function<void()>& action) {
        window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "f1", "f1", 0), false, false, nullptr);
        Answer(endpoint, R"({"Response":-1})");
        const size_t before = server.RequestCount();
        action();
        WaitRequests(before + 1);
        return window->ToastText();
    };
    const struct {
        const char* line;
        std::function<std::string()> show;  // brings the line, returns it
    } rows[] = {
        {"the empty conversation view", [&] { return Find<Platform::Text>("Container/EmptyBg/TxtEmpty")->GetText(); }},
        {"the support's greeting", [&] { return greeted(EAccountChatType::Support, Partner(3, "cskh", "CSKH 1", 2)); }},
        {"the admin's greeting", [&] { return greeted(EAccountChatType::Admin, Partner(3, "admin", "Admin", 1)); }},
        {"not a friend",
         [&] {
             addFriend->ShowNotFriend(55, "stranger");
             return addFriend->NoticeText();
         }},
        {"a request sent",
         [&] {
             addFriend->ShowSentAddFriend(55, "stranger", 7);
             return addFriend->NoticeText();
         }},
        {"a request received",
         [&] {
             addFriend->ShowReceivedFriend(55, "req1", "hi", 7, nullptr);
             return addFriend->NoticeText();
         }},
        {"a blocked contact",
         [&] {
             window->ShowNotifyBlock("Bob", 100, 0, nullptr);
             return window->BlockNotice();
         }},
        {"an unblock that failed", [&] { return failed("UnBlockAccount", [&] { window->OnClickUnblock(); }); }},
        {"a block that failed", [&] { return failed("BlockAccount", [&] { window->OnClickBlock(); }); }},
        {"an unfriending that failed",
         [&] { return failed("ConfirmAccountRequests", [&] { window->OnClickRemoveFriend(); }); }},
        {"a search for nobody",
         [&] {
             window->SetSearch("ghost");
             window->OnClickSearch();
             Step();
             return window->ToastText();
         }},
        {"another group while in one",
         [&] {
             manager->ChatType = VChatManager::EChatType::Group;
             group->OnClickGroup(0);
             manager->ChatType = VChatManager::EChatType::None;
             return window->ToastText();
         }},
        {"a blocked callee", [] { return VChatUIManager::MapVChatMessageText(-48); }},
        {"a busy callee", [] { return VChatUIManager::MapVChatMessageText(-50); }},
        {"a callee out of reach", [] { return VChatUIManager::MapVChatMessageText(-1); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const std::string line = row.show();
        EXPECT_FALSE(line.empty());
        EXPECT_FALSE(Platform::Testing::HasVietnameseLetter(line)) << line;
        EXPECT_EQ(Platform::Testing::VietnameseLines(window->GetGameObject(), true), std::vector<std::string>{});
    }
}

}  // namespace ChatWindowTest
