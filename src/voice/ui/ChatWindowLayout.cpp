/*
 * Builds the chat window's whole object tree in code: opening button, conversation, menu, voice
 * settings, popup and calling overlay. Small helpers make nodes, rows and captions, and one
 * function per section puts them together and fills the component handles that need it. Node names
 * are part of the contract, since components such as the call rows look up their children by path.
 * Row templates are made hidden, to be copied later. Build switches the root on only when the tree
 * is complete and the layouts are applied.
 */
#include "voice/ui/ChatWindowLayout.h"

#include "core/FlashMessageManager.h"
#include "core/VerrinLocalizedText.h"
#include "lobby/EventButton.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/look/Layouts.h"
#include "voice/ui/AgencyElement.h"
#include "voice/ui/CallFromElement.h"
#include "voice/ui/CallStopedElement.h"
#include "voice/ui/CallToElement.h"
#include "voice/ui/CallingElement.h"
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
#include "voice/ui/PanelCalling.h"
#include "voice/ui/PanelSupport.h"
#include "voice/ui/PopupPrivateChat.h"
#include "voice/ui/UserEntry.h"
#include "voice/ui/VChatUIManager.h"
#include "voice/ui/VoiceSetting.h"

using LayoutKit::AddButton;
using LayoutKit::AddInput;
using LayoutKit::AddText;
using LayoutKit::AddToggle;
using LayoutKit::Node;
using Platform::GameObject;
using Platform::Handle;

namespace {

// A control's caption of ours, in the player's language once the phrases have loaded and whenever
// the language changes (the window is built before they load).
template <class Control>
Control* Captioned(Control* control, const char* key) {
    // The caption is bound by phrase key, which is why callers create the control with an empty
    // label. Returning the control lets calls be nested.
    auto* text = control->GetGameObject()->template GetComponentInChildren<Platform::Text>(true);
    // A button made without a label has no text yet: the caption is its own.
    if (!text) text = AddText(control->GetGameObject(), "Text", "");
    text->GetGameObject()->template AddComponent<VerrinLocalizedText>()->SetPhraseName(key);
    return control;
}

// Common width of the rows, lists and conversation views, so that a row fills the column it is put
// in.
constexpr float kWidth = 400;
// The window's canvas lies above the scenes' canvases (all at order 0): it floats over every screen.
constexpr int kSortingOrder = 10;

// A ground for the layout to dress (the window's frame, a half's panel, the conversation's view):
// pure look, decided by no code, so it says nothing in screen dumps.
class Backdrop final : public Platform::Image {
public:
    std::string Describe() const override { return {}; }
};

GameObject* WithBackdrop(GameObject* go) {
    // Hands the node back, so the call can wrap the creation of a node in one expression.
    go->AddComponent<Backdrop>();
    return go;
}

GameObject* Sized(GameObject* go, float w, float h) {
    // Sets both dimensions. Lists that start without rows are given height 0.
    go->GetTransform()->SetSizeDelta({w, h});
    return go;
}

GameObject* Picture(GameObject* parent, const char* name, bool active = true) {
    // Badges and highlights are passed as inactive and so start hidden; icons and avatars are
    // shown from the start.
    auto* go = Node(name, parent, active);
    go->AddComponent<Platform::Image>();
    return go;
}

// A contact row: "Icon", "TxtName", "UnReadMsg" with its count, "ImgStatus", "Focus".
GameObject* UserRow(GameObject* parent, const char* name, EAccountChatType type, bool active) {
    // The row is itself a button, so a tap anywhere on it selects the contact.
    auto* row = AddButton(parent, name, "", active)->GetGameObject();
    Sized(row, kWidth, 50);
    Picture(row, "Icon");
    AddText(row, "TxtName", "");
    // The count is a child of the badge and is shown and hidden along with it.
    auto* unread = Picture(row, "UnReadMsg", false);
    AddText(unread, "TxtCount", "0");
    Picture(row, "ImgStatus", false);
    Picture(row, "Focus", false);
    // Fixed rows such as support get their real type here; the samples of the contact lists get
    // None.
    row->AddComponent<UserEntry>()->AccountType = type;
    return row;
}

GameObject* MessageRow(GameObject* parent, const char* name) {
    // The height of 50 is only a start: ChatElement sets a new one from the message.
    auto* row = Sized(Node(name, parent, false), kWidth, 50);
    Picture(row, "Avatar");
    auto* content = Picture(row, "Content");
    Sized(content, 300, 50);
    // The title is a name from another player, so markup in it is shown as typed and not applied.
    // The message text below is treated the same way.
    AddText(content, "TxtTitle", "")->SetSupportRichText(false);
    auto* text = AddText(content, "ChatContent", "");
    // The width decides where the message wraps and so how high it becomes; 280 leaves 20 of the
    // bubble's 300 free. The height of 0 does not matter, as ChatElement asks for the preferred
    // height.
    Sized(text->GetGameObject(), 280, 0);
    text->SetSupportRichText(false);
    row->AddComponent<ChatElement>();
    return row;
}

// A call row template: its avatar (none on the finished row), "Content" with the title, the
// texts and buttons named, and the row's component.
template <class Row>
GameObject* CallRowTemplate(GameObject* parent, const char* name, bool avatar, std::initializer_list<const char*> texts,
                            std::initializer_list<const char*> buttons) {
    // Uses the same constant the component reports as its height, so the template and ChatBox's
    // running total agree.
    GameObject* row = Sized(Node(name, parent, false), kWidth, Row::Height);
    // Without this child the row's image handle stays empty and setting the avatar is skipped.
    if (avatar) Picture(row, "Avatar");
    auto* content = Node("Content", row);
    // Titles contain the partner's name, so rich text is off here too.
    AddText(content, "TxtTitle", "")->SetSupportRichText(false);
    // The given names must match the paths in the row's FindOwn: "TxtTime" here is found there as
    // "Content/TxtTime".
    for (const char* text : texts) AddText(content, text, "");
    for (const char* button : buttons) AddButton(content, button, "");
    row->AddComponent<Row>();
    return row;
}

void BuildChat(GameObject* container) {
    auto* chat = WithBackdrop(Node("Chat", container, false));
    auto* mask = WithBackdrop(Node("Mask", chat));
    mask->AddComponent<Platform::ScrollRect>();
    // A hidden template for conversation views. Its row templates are its own children, so a copy
    // of the view brings them along and ChatBox::OnCloned can point the handles at them.
    auto* boxTemplate = Sized(Node("ChatBoxContent", mask, false), kWidth, 400);
    auto* box = boxTemplate->AddComponent<ChatBox>();
    box->MyMessageTemplate = Handle<GameObject>(MessageRow(boxTemplate, "MyMessage"));
    box->OtherMessageTemplate = Handle<GameObject>(MessageRow(boxTemplate, "OtherMessage"));
    box->CallToElement = Handle<GameObject>(CallRowTemplate<CallToElement>(boxTemplate, "CallToElement", true, {}, {"BtnStop"}));
    box->CallFromElement =
        Handle<GameObject>(CallRowTemplate<CallFromElement>(boxTemplate, "CallFromElement", true, {}, {"BtnYes", "BtnNo"}));
    // The only call row with a running time, shown in TxtTime. All three buttons are found by the
    // row, but only BtnStop is given an action.
    box->CallingElement = Handle<GameObject>(
        CallRowTemplate<CallingElement>(boxTemplate, "CallingElement", true, {"TxtTime"}, {"BtnStop", "BtnPause", "BtnPlay"}));
    // No avatar and no buttons: this row only reports a call that is over.
    box->CallStopedElement = Handle<GameObject>(
        CallRowTemplate<CallStopedElement>(boxTemplate, "CallStopedElement", false, {"TxtCreateTime", "TxtTime"}, {}));
    // The sprites come from the shared store, so copied views show the same pictures without
    // making new ones.
    box->UserAvatar = ChatUi::Picture("UserAvatar");
    box->SupportAvatar = ChatUi::Picture("SupportAvatar");
    box->AgencyAvatar = ChatUi::Picture("AgencyAvatar");
    // The group conversation lies in the same scroll area as the private ones, but is one text log
    // and not a stack of rows.
    auto* group = Sized(Node("ChatGroupContent", mask, false), kWidth, 400);
    auto* log = group->AddComponent<ChatNormalContent>();
    // Rich text is not switched off here, unlike in the message rows: the log writes colour tags
    // and escapes the remote parts itself.
    log->Textchat = Handle<Platform::Text>(AddText(group, "Textchat", ""));
    Sized(log->Textchat->GetGameObject(), kWidth, 0);
    AddText(WithBackdrop(Node("UserChatBg", chat)), "TxtChatUser", "");
    AddInput(chat, "IfMessage", "", false);
    Captioned(AddButton(chat, "BtnSend", ""), "VCHAT_SEND");
    AddButton(chat, "BtnCall", "");
    // The stop and leave buttons start hidden, while the call button beside them starts shown.
    AddButton(chat, "BtnStopCall", "", false);
    AddButton(chat, "BtnLeaveGroup", "", false);
    AddToggle(chat, "ToggleMic", "");
    AddButton(chat, "BtnMore", "");
    // The block and delete actions sit in a panel that starts closed, next to its BtnMore.
    auto* more = Node("PanelMore", chat, false);
    Captioned(AddButton(more, "BtnBlock", ""), "VCHAT_BLOCK");
    Captioned(AddButton(more, "BtnDelete", ""), "VCHAT_DELETE");
}

void BuildAddFriend(GameObject* container) {
    // Three notes for the states between two players: not friends, request sent, request received.
    // Panel and notes all start hidden, so both the panel and one note must be switched on for
    // anything to appear.
    auto* panel = Node("PanelAddFriend", container, false);
    auto* notFriend = Node("NotifyNotFriend", panel, false);
    AddButton(notFriend, "BtnAddFriend", "");
    // Starts hidden beside the add button, as does the input for the request's text below.
    AddButton(notFriend, "BtnSendRequest", "", false);
    AddText(notFriend, "TxtContent", "");
    // The input is created shown and then switched off through its object.
    AddInput(notFriend, "IfContent", "", false)->GetGameObject()->SetActive(false);
    auto* sent = Node("NotifySentFriend", panel, false);
    AddText(sent, "TxtContent", "");
    AddButton(sent, "BtnCancel", "");
    auto* received = Node("NotifyReceivedFriend", panel, false);
    AddText(received, "TxtContent", "");
    // The sender's own words have a node apart from TxtContent, so the two texts can be set
    // separately.
    AddText(Node("Message", received), "TxtMessage", "");
    AddButton(received, "BtnYes", "");
    AddButton(received, "BtnNo", "");
    panel->AddComponent<PanelAddFriend>();
}

template <class List>
List* ContactPanel(GameObject* parent, const char* name) {
    // Shared by the friend and block lists. The list type must have UserSample and Content
    // handles, or this does not compile.
    auto* panel = Node(name, parent, false);
    auto* content = Sized(Node("Content", panel), kWidth, 0);
    auto* list = panel->AddComponent<List>();
    // The sample is placed beside Content and not in it, so the list's children are real rows
    // only.
    list->UserSample = Handle<GameObject>(UserRow(panel, "UserSample", EAccountChatType::None, false));
    list->Content = Handle<GameObject>(content);
    return list;
}

void BuildAgency(GameObject* address) {
    auto* panel = Node("PanelAgency", address, false);
    // Built by hand and not with UserRow, because an agency row has no icon and carries
    // AgencyElement in place of UserEntry.
    auto* sample = AddButton(panel, "AgencySample", "", false)->GetGameObject();
    Sized(sample, kWidth, 50);
    AddText(sample, "TxtName", "");
    auto* unread = Picture(sample, "UnReadMsg", false);
    AddText(unread, "TxtCount", "0");
    Picture(sample, "ImgStatus", false);
    Picture(sample, "Focus", false);
    sample->AddComponent<AgencyElement>();
    // Starts at the folded height, which goes with both agency lists below being hidden and 0
    // high.
    auto* content = Sized(Node("Content", panel), kWidth, PanelAgency::FoldedHeight);
    AddButton(content, "BtnGroupAgency1", "");
    Sized(Node("PanelAgencies1", content, false), kWidth, 0);
    AddButton(content, "BtnGroupAgency2", "");
    Sized(Node("PanelAgencies2", content, false), kWidth, 0);
    // The third heading starts hidden and, unlike the other two, has no list of its own.
    AddButton(content, "BtnGroupAgency3", "", false);
    // No handles are set here, unlike in the contact and group panels, so renaming a node above
    // needs a look at PanelAgency as well.
    panel->AddComponent<PanelAgency>();
}

void BuildGroup(GameObject* address) {
    auto* panel = Node("PanelGroup", address, false);
    // Starts at the panel's minimum height, as there are no group rows yet.
    auto* content = Sized(Node("Content", panel), kWidth, PanelGroup::MinContentHeight);
    auto* sample = AddButton(panel, "GroupSample", "", false)->GetGameObject();
    Sized(sample, kWidth, 40);
    // The highlight under the members button, which stays in sight and takes its taps.
    Picture(sample, "Focus", false);
    AddButton(sample, "BtnShowMembers", "");
    AddText(sample, "TxtName", "");
    AddText(sample, "TxtUserCount", "");
    sample->AddComponent<GroupElement>();
    // One members list serves the whole panel. It lies inside Content among the group rows and
    // starts hidden and without height.
    auto* members = Sized(Node("PanelMembers", content, false), kWidth, 0);
    // The sample is a child of the members list itself, so code that walks or clears that list
    // must leave it alone.
    auto* member = Sized(Node("MemberSample", members, false), kWidth, 50);
    AddText(member, "TxtName", "");
    Picture(member, "ImgTalking", false);
    member->AddComponent<GroupMemberElement>();
    auto* list = panel->AddComponent<PanelGroup>();
    // The four handles are filled by hand, so PanelGroup does not depend on these nodes' names for
    // them.
    list->GroupSample = Handle<GameObject>(sample);
    list->Content = Handle<GameObject>(content);
    list->PanelMembers = Handle<GameObject>(members);
    list->MemberSample = Handle<GameObject>(member);
}

void BuildHistory(GameObject* menu) {
    auto* panel = Node("PanelHistory", menu, false);
    auto* content = Sized(Node("Content", panel), kWidth, 0);
    // A plain node and not a button, so a history row gets no click target here. Like the other
    // samples it lies outside Content.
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
    // The menu is shown whenever its container is; of its panels only the address panel starts
    // shown.
    auto* menu = WithBackdrop(Node("Menu", container));
    auto* header = Node("Header", menu);
    Captioned(AddButton(header, "BtnAddress", ""), "VCHAT_CONTACTS");
    Captioned(AddButton(header, "BtnHistory", ""), "VCHAT_HISTORY");
    Captioned(AddButton(header, "BtnBlock", ""), "VCHAT_BLOCK");
    auto* address = Node("PanelAddress", menu);
    // Passing the group to the four toggles makes them tabs: switching one on switches the others
    // off.
    auto* tabs = address->AddComponent<Platform::ToggleGroup>();
    Captioned(AddToggle(address, "TgSupport", "", tabs), "VCHAT_SUPPORT");
    Captioned(AddToggle(address, "TgAgency", "", tabs), "VCHAT_AGENTS");
    Captioned(AddToggle(address, "TgFriend", "", tabs), "VCHAT_FRIENDS");
    // The groups tab starts hidden, although its panel is built below like the others.
    Captioned(AddToggle(address, "TgGroup", "", tabs), "VCHAT_GROUPS")->GetGameObject()->SetActive(false);
    auto* support = Node("PanelSupport", address, false);
    auto* supportContent = Node("Content", support);
    auto* supportPanel = support->AddComponent<PanelSupport>();
    // These two are real rows and not samples: they are fixed contacts, with fixed names instead
    // of phrases. Support starts shown, admin hidden.
    auto* supportRow = UserRow(supportContent, "UserSupport", EAccountChatType::Support, true);
    supportRow->Find("TxtName")->GetComponent<Platform::Text>()->SetText("CSKH");
    auto* adminRow = UserRow(supportContent, "UserAdmin", EAccountChatType::Admin, false);
    adminRow->Find("TxtName")->GetComponent<Platform::Text>()->SetText("Admin");
    // The panel holds the row components directly, so it needs no lookup to reach its two
    // contacts.
    supportPanel->UserSupport = Handle<UserEntry>(supportRow->GetComponent<UserEntry>());
    supportPanel->UserAdmin = Handle<UserEntry>(adminRow->GetComponent<UserEntry>());
    BuildAgency(address);
    // The friend, agency and group panels are children of the address panel and disappear with it.
    // History, block list and search are children of the menu and can be shown while the address
    // panel is hidden.
    ContactPanel<PanelFriend>(address, "PanelFriend");
    BuildGroup(address);
    BuildHistory(menu);
    ContactPanel<PanelBlock>(menu, "PanelBlock");
    auto* search = Node("PanelSearch", menu, false);
    auto* searchContent = Node("Content", search);
    auto* searchPanel = search->AddComponent<PanelSearch>();
    // The search has a single result row, hidden at first, so it needs neither a sample nor a
    // list.
    searchPanel->UserSearchResult =
        Handle<UserEntry>(UserRow(searchContent, "UserSearchResult", EAccountChatType::None, false)->GetComponent<UserEntry>());
}

// The call popup: hidden, and opened by no flow of the window.
void BuildPopup(GameObject* root) {
    auto* node = Node("PopupPrivateChat", root, false);
    auto* popup = node->AddComponent<PopupPrivateChat>();
    // What belongs to the opened popup goes under this body; the zoom button and the unread badge
    // are made outside it, so they can stay in sight when the body is hidden.
    auto* body = Node("Container", node);
    popup->Container = Handle<GameObject>(body);
    popup->TxtUserNameTo = Handle<Platform::Text>(AddText(body, "TxtUserNameTo", ""));
    popup->BtnStopCall = Handle<Platform::Button>(AddButton(body, "BtnStopCall", ""));
    popup->BtnMinimize = Handle<Platform::Button>(AddButton(body, "BtnMinimize", "_"));
    auto* log = Sized(Node("ContendChat", body), kWidth, 300);
    // A second log of the same kind as the group conversation, with its own text widget and its
    // own messages.
    popup->ContendChat = Handle<ChatNormalContent>(log->AddComponent<ChatNormalContent>());
    popup->ContendChat->Textchat = Handle<Platform::Text>(AddText(log, "Textchat", ""));
    popup->IpMessage = Handle<Platform::InputField>(AddInput(body, "IpMessage", "", false));
    popup->BtnSend = Handle<Platform::Button>(Captioned(AddButton(body, "BtnSend", ""), "VCHAT_SEND"));
    auto* zoom = AddButton(node, "BtnZoom", "", false);
    popup->BtnZoom = Handle<Platform::Button>(zoom);
    auto* badge = Picture(node, "NotifyMessage", false);
    popup->NotifyMessage = Handle<GameObject>(badge);
    popup->TxtUnReadMsg = Handle<Platform::Text>(AddText(badge, "TxtUnReadMsg", "0"));
    // Applied after the popup's nodes exist, since it works on the tree it is given. Build applies
    // the window's layout later, to the root that contains this part.
    Platform::Layouts::Apply(node, "Chat/PrivateChat");
}

// The voice settings: the mode chooser, the hold-to-talk and loudness panels, talk and listen.
void BuildVoiceSetting(GameObject* container) {
    // Unlike the panels inside it, this node starts shown, so the microphone button is there as
    // soon as the container is.
    auto* node = Node("VoiceSetting", container);
    auto* setting = node->AddComponent<VoiceSetting>();
    setting->BtnVoiceSetting = Handle<Platform::Button>(AddButton(node, "BtnVoiceSetting", "Mic"));
    // The mode chooser starts closed, and the hold-to-talk and loudness panels below start hidden
    // too.
    auto* chooser = Node("PanelSetting", node, false);
    setting->PanelSetting = Handle<GameObject>(chooser);
    setting->BtnPushToTalk = Handle<Platform::Button>(Captioned(AddButton(chooser, "BtnPushToTalk", ""), "VCHAT_PUSH_TO_TALK"));
    setting->BtnAlwaysSend = Handle<Platform::Button>(Captioned(AddButton(chooser, "BtnAlwaysSend", ""), "VCHAT_ALWAYS_ON"));
    setting->BtnAmplitude = Handle<Platform::Button>(Captioned(AddButton(chooser, "BtnAmplitude", ""), "VCHAT_BY_VOLUME"));
    setting->BtnClose = Handle<Platform::Button>(AddButton(chooser, "BtnClose", "X"));
    auto* push = Node("PanelPushToTalk", node, false);
    setting->PanelPushToTalk = Handle<GameObject>(push);
    // The node carries both a button and an EventButton. The caption is bound first, while the
    // control is still at hand as a button.
    auto* hold = Captioned(AddButton(push, "BtnHoldToTalk", ""), "VCHAT_PUSH_TO_TALK")->GetGameObject();
    setting->BtnHoldToTalk = Handle<EventButton>(hold->AddComponent<EventButton>());
    // The effect is a child of the hold button and starts hidden; it comes before the icon, which
    // is therefore drawn over it.
    setting->PushEffect = Handle<GameObject>(Picture(hold, "PushEffect", false));
    Picture(hold, "Icon");
    auto* loudness = Node("PanelAmplitude", node, false);
    setting->PanelAmplitude = Handle<GameObject>(loudness);
    auto* slider = Node("SliderAmplitude", loudness)->AddComponent<Platform::Slider>();
    // Caps the loudness that can be chosen at 0.5.
    slider->SetMaxValue(0.5f);
    setting->SliderAmplitude = Handle<Platform::Slider>(slider);
    setting->TxtAmplitudeValue = Handle<Platform::Text>(AddText(loudness, "TxtAmplitudeValue", ""));
    // Each switch is a pair of buttons, one for either state. At the start the On button of both
    // pairs is shown and the Off button hidden; changing state means swapping the two.
    setting->BtnTalkOn = Handle<Platform::Button>(AddButton(node, "BtnTalkOn", ""));
    setting->BtnTalkOff = Handle<Platform::Button>(AddButton(node, "BtnTalkOff", "", false));
    setting->BtnVoiceOn = Handle<Platform::Button>(AddButton(node, "BtnVoiceOn", ""));
    setting->BtnVoiceOff = Handle<Platform::Button>(AddButton(node, "BtnVoiceOff", "", false));
    Platform::Layouts::Apply(node, "Chat/VoiceSetting");
}

// The calling overlay: hidden; the window shows its incoming part as a banner.
void BuildCallingOverlay(GameObject* root) {
    auto* node = Node("PanelCalling", root, false);
    node->AddComponent<Platform::Image>();  // the banner's panel
    auto* overlay = node->AddComponent<PanelCalling>();
    // The outgoing and incoming parts are hidden separately from the overlay, so showing a call
    // takes two steps: the overlay and one part.
    auto* to = Node("PanelCallingTo", node, false);
    overlay->PanelCallingTo = Handle<GameObject>(to);
    overlay->TxtCallTo = Handle<Platform::Text>(AddText(to, "TxtCallTo", ""));
    overlay->BtnStopCall = Handle<Platform::Button>(AddButton(to, "BtnStopCall", ""));
    auto* from = Node("PanelCallingFrom", node, false);
    overlay->PanelCallingFrom = Handle<GameObject>(from);
    overlay->TxtCallFrom = Handle<Platform::Text>(AddText(from, "TxtCallFrom", ""));
    overlay->BtnAnswerYes = Handle<Platform::Button>(AddButton(from, "BtnAnswerYes", ""));
    overlay->BtnAnswerNo = Handle<Platform::Button>(AddButton(from, "BtnAnswerNo", ""));
    // An empty node here: the overlay gets a handle to it, but it has no text or buttons of its
    // own.
    overlay->PanelBusy = Handle<GameObject>(Node("PanelBusy", node, false));
    Platform::Layouts::Apply(node, "Chat/Calling");
}

}  // namespace

namespace ChatWindowLayout {

VChatUIManager* Build(GameObject* parent) {
    // Stays inactive while the tree is built, so that no component is enabled or started before
    // its children and handles exist.
    auto* root = Node("VChatUI", parent, false);
    auto* canvas = root->AddComponent<Platform::Canvas>();
    // Sizes in this layout, such as the row width of 400, are meant for a screen of 1280 by 720.
    canvas->SetReferenceResolution({1280, 720});
    canvas->SetSortingOrder(kSortingOrder);
    // Hidden until the configuration enables voice chat.
    auto* open = AddButton(root, "BtnChatVoice", "Chat", false)->GetGameObject();
    auto* call = Picture(open, "NotifyCall", false);
    (void)call;
    auto* badge = Picture(open, "NotifyMessage", false);
    AddText(badge, "TxtMessageCount", "0");
    // The window proper starts closed. The opening button is its sibling and not its child, so it
    // can be shown while the window is closed.
    auto* container = WithBackdrop(Node("Container", root, false));
    AddText(container, "TxtWelcome", "");
    AddButton(container, "BtnClose", "X");
    AddButton(container, "BtnMinimize", "_");
    auto* header = Node("Header", container);
    Captioned(AddButton(header, "BtnSearch", ""), "VCHAT_SEARCH");
    AddButton(header, "BtnAddFriend", "");
    AddInput(header, "IfSearch", "Nickname", false);
    // The empty conversation view: its picture, and its line in the player's language.
    AddText(Picture(container, "EmptyBg"), "TxtEmpty", "")->GetGameObject()->AddComponent<VerrinLocalizedText>()->SetPhraseName(
        "vc72");
    // The block notice is a child of the container beside the chat and starts hidden; its only
    // button lifts the block.
    auto* block = Node("NotifyBlock", container, false);
    Captioned(AddButton(block, "BtnUnblock", ""), "VCHAT_UNBLOCK");
    AddText(block, "TxtContent", "");
    // The order of these calls is the order of the siblings, and later ones are drawn over earlier
    // ones, so the voice settings end up on top of chat and menu.
    BuildAddFriend(container);
    BuildChat(container);
    BuildMenu(container);
    BuildVoiceSetting(container);
    // The flash message, popup and calling overlay hang from the root, after the container: they
    // are drawn above it and can appear while the window is closed.
    auto* toast = Picture(root, "FlashMessage", false);
    toast->AddComponent<FlashMessageManager>()->Content = Handle<Platform::Text>(AddText(toast, "Content", ""));
    BuildPopup(root);
    BuildCallingOverlay(root);
    // Added when every section is in place, so the window's component has the complete tree under
    // it from the beginning.
    auto* window = root->AddComponent<VChatUIManager>();
    // Runs while the root is still inactive, so the window is not seen before it is dressed.
    Platform::Layouts::Apply(root, "Chat/Window");
    // Switches on the root alone. The opening button and the container keep their own hidden
    // state, so nothing of the window shows yet.
    root->SetActive(true);
    return window;
}

}  // namespace ChatWindowLayout
