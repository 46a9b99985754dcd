#include "voice/ui/ChatWindowLayout.h"

#include "core/FlashMessageManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "voice/ui/AgencyElement.h"
#include "voice/ui/ChatBox.h"
#include "voice/ui/ChatElement.h"
#include "voice/ui/ChatNormalContent.h"
#include "voice/ui/GroupElement.h"
#include "voice/ui/GroupMemberElement.h"
#include "voice/ui/HistoryElement.h"
#include "voice/ui/PanelAddFriend.h"
#include "voice/ui/PanelAgency.h"
#include "voice/ui/PanelBlock.h"
#include "voice/ui/PanelFriend.h"
#include "voice/ui/PanelGroup.h"
#include "voice/ui/PanelHistory.h"
#include "voice/ui/PanelSearch.h"
#include "voice/ui/PanelSupport.h"
#include "voice/ui/UserEntry.h"
#include "voice/ui/VChatUIManager.h"

using LayoutKit::AddButton;
using LayoutKit::AddInput;
using LayoutKit::AddText;
using LayoutKit::AddToggle;
using LayoutKit::Node;
using Platform::GameObject;
using Platform::Handle;

namespace {

constexpr float kWidth = 400;

GameObject* Sized(GameObject* go, float w, float h) {
    go->GetTransform()->SetSizeDelta({w, h});
    return go;
}

GameObject* Picture(GameObject* parent, const char* name, bool active = true) {
    auto* go = Node(name, parent, active);
    go->AddComponent<Platform::Image>();
    return go;
}

// A contact row: "Icon", "TxtName", "UnReadMsg" with its count, "ImgStatus", "Focus".
GameObject* UserRow(GameObject* parent, const char* name, EAccountChatType type, bool active) {
    auto* row = AddButton(parent, name, "", active)->GetGameObject();
    Sized(row, kWidth, 50);
    Picture(row, "Icon");
    AddText(row, "TxtName", "");
    auto* unread = Picture(row, "UnReadMsg", false);
    AddText(unread, "TxtCount", "0");
    Picture(row, "ImgStatus", false);
    Picture(row, "Focus", false);
    row->AddComponent<UserEntry>()->AccountType = type;
    return row;
}

GameObject* MessageRow(GameObject* parent, const char* name) {
    auto* row = Sized(Node(name, parent, false), kWidth, 50);
    Picture(row, "Avatar");
    auto* content = Picture(row, "Content");
    Sized(content, 300, 50);
    AddText(content, "TxtTitle", "")->SetSupportRichText(false);
    auto* text = AddText(content, "ChatContent", "");
    Sized(text->GetGameObject(), 280, 0);
    text->SetSupportRichText(false);
    row->AddComponent<ChatElement>();
    return row;
}

GameObject* CallRow(GameObject* parent, const char* name) {
    auto* row = Sized(Node(name, parent, false), kWidth, 100);
    Picture(row, "Avatar");
    AddText(row, "TxtName", "");
    return row;
}

void BuildChat(GameObject* container) {
    auto* chat = Node("Chat", container, false);
    auto* mask = Node("Mask", chat);
    mask->AddComponent<Platform::ScrollRect>();
    auto* boxTemplate = Sized(Node("ChatBoxContent", mask, false), kWidth, 400);
    auto* box = boxTemplate->AddComponent<ChatBox>();
    box->MyMessageTemplate = Handle<GameObject>(MessageRow(boxTemplate, "MyMessage"));
    box->OtherMessageTemplate = Handle<GameObject>(MessageRow(boxTemplate, "OtherMessage"));
    box->CallToElement = Handle<GameObject>(CallRow(boxTemplate, "CallToElement"));
    box->CallFromElement = Handle<GameObject>(CallRow(boxTemplate, "CallFromElement"));
    box->CallingElement = Handle<GameObject>(CallRow(boxTemplate, "CallingElement"));
    box->CallStopedElement = Handle<GameObject>(CallRow(boxTemplate, "CallStopedElement"));
    box->UserAvatar = ChatUi::Picture("UserAvatar");
    box->SupportAvatar = ChatUi::Picture("SupportAvatar");
    box->AgencyAvatar = ChatUi::Picture("AgencyAvatar");
    auto* group = Sized(Node("ChatGroupContent", mask, false), kWidth, 400);
    auto* log = group->AddComponent<ChatNormalContent>();
    log->Textchat = Handle<Platform::Text>(AddText(group, "Textchat", ""));
    Sized(log->Textchat->GetGameObject(), kWidth, 0);
    AddText(Node("UserChatBg", chat), "TxtChatUser", "");
    AddInput(chat, "IfMessage", "", false);
    AddButton(chat, "BtnSend", "Gửi");
    AddButton(chat, "BtnCall", "");
    AddButton(chat, "BtnStopCall", "", false);
    AddButton(chat, "BtnLeaveGroup", "", false);
    AddToggle(chat, "ToggleMic", "");
    AddButton(chat, "BtnMore", "");
    auto* more = Node("PanelMore", chat, false);
    AddButton(more, "BtnBlock", "Chặn");
    AddButton(more, "BtnDelete", "Xoá");
}

void BuildAddFriend(GameObject* container) {
    auto* panel = Node("PanelAddFriend", container, false);
    auto* notFriend = Node("NotifyNotFriend", panel, false);
    AddButton(notFriend, "BtnAddFriend", "");
    AddButton(notFriend, "BtnSendRequest", "", false);
    AddText(notFriend, "TxtContent", "");
    AddInput(notFriend, "IfContent", "", false)->GetGameObject()->SetActive(false);
    auto* sent = Node("NotifySentFriend", panel, false);
    AddText(sent, "TxtContent", "");
    AddButton(sent, "BtnCancel", "");
    auto* received = Node("NotifyReceivedFriend", panel, false);
    AddText(received, "TxtContent", "");
    AddText(Node("Message", received), "TxtMessage", "");
    AddButton(received, "BtnYes", "");
    AddButton(received, "BtnNo", "");
    panel->AddComponent<PanelAddFriend>();
}

template <class List>
List* ContactPanel(GameObject* parent, const char* name) {
    auto* panel = Node(name, parent, false);
    auto* content = Sized(Node("Content", panel), kWidth, 0);
    auto* list = panel->AddComponent<List>();
    list->UserSample = Handle<GameObject>(UserRow(panel, "UserSample", EAccountChatType::None, false));
    list->Content = Handle<GameObject>(content);
    return list;
}

void BuildAgency(GameObject* address) {
    auto* panel = Node("PanelAgency", address, false);
    auto* sample = AddButton(panel, "AgencySample", "", false)->GetGameObject();
    Sized(sample, kWidth, 50);
    AddText(sample, "TxtName", "");
    auto* unread = Picture(sample, "UnReadMsg", false);
    AddText(unread, "TxtCount", "0");
    Picture(sample, "ImgStatus", false);
    Picture(sample, "Focus", false);
    sample->AddComponent<AgencyElement>();
    auto* content = Sized(Node("Content", panel), kWidth, PanelAgency::FoldedHeight);
    AddButton(content, "BtnGroupAgency1", "");
    Sized(Node("PanelAgencies1", content, false), kWidth, 0);
    AddButton(content, "BtnGroupAgency2", "");
    Sized(Node("PanelAgencies2", content, false), kWidth, 0);
    AddButton(content, "BtnGroupAgency3", "", false);
    panel->AddComponent<PanelAgency>();
}

void BuildGroup(GameObject* address) {
    auto* panel = Node("PanelGroup", address, false);
    auto* content = Sized(Node("Content", panel), kWidth, PanelGroup::MinContentHeight);
    auto* sample = AddButton(panel, "GroupSample", "", false)->GetGameObject();
    Sized(sample, kWidth, 40);
    AddButton(sample, "BtnShowMembers", "");
    AddText(sample, "TxtName", "");
    AddText(sample, "TxtUserCount", "");
    Picture(sample, "Focus", false);
    sample->AddComponent<GroupElement>();
    auto* members = Sized(Node("PanelMembers", content, false), kWidth, 0);
    auto* member = Sized(Node("MemberSample", members, false), kWidth, 50);
    AddText(member, "TxtName", "");
    Picture(member, "ImgTalking", false);
    member->AddComponent<GroupMemberElement>();
    auto* list = panel->AddComponent<PanelGroup>();
    list->GroupSample = Handle<GameObject>(sample);
    list->Content = Handle<GameObject>(content);
    list->PanelMembers = Handle<GameObject>(members);
    list->MemberSample = Handle<GameObject>(member);
}

void BuildHistory(GameObject* menu) {
    auto* panel = Node("PanelHistory", menu, false);
    auto* content = Sized(Node("Content", panel), kWidth, 0);
    auto* sample = Sized(Node("HistorySample", panel, false), kWidth, 50);
    Picture(sample, "Icon");
    Picture(sample, "ImgType");
    AddText(sample, "TxtName", "");
    AddText(sample, "TxtTime", "");
    sample->AddComponent<HistoryElement>();
    auto* history = panel->AddComponent<PanelHistory>();
    history->HistorySample = Handle<GameObject>(sample);
    history->Content = Handle<GameObject>(content);
}

void BuildMenu(GameObject* container) {
    auto* menu = Node("Menu", container);
    auto* header = Node("Header", menu);
    AddButton(header, "BtnAddress", "Danh bạ");
    AddButton(header, "BtnHistory", "Lịch sử");
    AddButton(header, "BtnBlock", "Chặn");
    auto* address = Node("PanelAddress", menu);
    auto* tabs = address->AddComponent<Platform::ToggleGroup>();
    AddToggle(address, "TgSupport", "Hỗ trợ", tabs);
    AddToggle(address, "TgAgency", "Đại lý", tabs);
    AddToggle(address, "TgFriend", "Bạn bè", tabs);
    AddToggle(address, "TgGroup", "Nhóm", tabs)->GetGameObject()->SetActive(false);
    auto* support = Node("PanelSupport", address, false);
    auto* supportContent = Node("Content", support);
    auto* supportPanel = support->AddComponent<PanelSupport>();
    auto* supportRow = UserRow(supportContent, "UserSupport", EAccountChatType::Support, true);
    supportRow->Find("TxtName")->GetComponent<Platform::Text>()->SetText("CSKH");
    auto* adminRow = UserRow(supportContent, "UserAdmin", EAccountChatType::Admin, false);
    adminRow->Find("TxtName")->GetComponent<Platform::Text>()->SetText("Admin");
    supportPanel->UserSupport = Handle<UserEntry>(supportRow->GetComponent<UserEntry>());
    supportPanel->UserAdmin = Handle<UserEntry>(adminRow->GetComponent<UserEntry>());
    BuildAgency(address);
    ContactPanel<PanelFriend>(address, "PanelFriend");
    BuildGroup(address);
    BuildHistory(menu);
    ContactPanel<PanelBlock>(menu, "PanelBlock");
    auto* search = Node("PanelSearch", menu, false);
    auto* searchContent = Node("Content", search);
    auto* searchPanel = search->AddComponent<PanelSearch>();
    searchPanel->UserSearchResult =
        Handle<UserEntry>(UserRow(searchContent, "UserSearchResult", EAccountChatType::None, false)->GetComponent<UserEntry>());
}

}  // namespace

namespace ChatWindowLayout {

VChatUIManager* Build(GameObject* parent) {
    auto* root = Node("VChatUI", parent, false);
    // Hidden until the configuration enables voice chat.
    auto* open = AddButton(root, "BtnChatVoice", "Chat", false)->GetGameObject();
    auto* call = Picture(open, "NotifyCall", false);
    (void)call;
    auto* badge = Picture(open, "NotifyMessage", false);
    AddText(badge, "TxtMessageCount", "0");
    auto* container = Node("Container", root, false);
    AddText(container, "TxtWelcome", "");
    AddButton(container, "BtnClose", "X");
    AddButton(container, "BtnMinimize", "_");
    auto* header = Node("Header", container);
    AddButton(header, "BtnSearch", "Tìm");
    AddButton(header, "BtnAddFriend", "");
    AddInput(header, "IfSearch", "Nickname", false);
    Picture(container, "EmptyBg");
    auto* block = Node("NotifyBlock", container, false);
    AddButton(block, "BtnUnblock", "Bỏ chặn");
    AddText(block, "TxtContent", "");
    BuildAddFriend(container);
    BuildChat(container);
    BuildMenu(container);
    auto* toast = Picture(root, "FlashMessage", false);
    toast->AddComponent<FlashMessageManager>()->Content = Handle<Platform::Text>(AddText(toast, "Content", ""));
    auto* window = root->AddComponent<VChatUIManager>();
    root->SetActive(true);
    return window;
}

}  // namespace ChatWindowLayout
