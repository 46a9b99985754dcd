/*
 * Shows the room or the world chat in one text label and sends the typed line to the channel on
 * view. Each tab has its own stored list; AddInputMessage stores a line there and adds it to the
 * label if that tab is on view, and StartInputMessage rebuilds the label from the list. _isAddChat
 * says whether that rebuild has been done; OnEnable and a tab switch reset it. Joining a channel
 * empties its list first, and all traffic goes through the app core's chat hub, which may be
 * absent.
 */
#include "lobby/ChatContend.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "net/hubs/ChatHub.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/look/Layouts.h"

namespace {

std::string ChatPhrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

ChatHub* CoreChatHub() {
    auto gm = GameManager::Instance();
    return gm ? gm->ChatHub.Get() : nullptr;
}

std::string CurrentRoomChannel() {
    auto gm = GameManager::Instance();
    return gm ? gm->ChatChannelCurGame : std::string();
}

}  // namespace

void ChatContend::Start() {
    // A handle set beforehand wins; otherwise the label on the component's own object is used.
    if (!textchat) textchat = Platform::Handle<Platform::Text>(GetGameObject()->GetComponent<Platform::Text>());
    if (Platform::Toggle* toggle = chatWord.Get()) {
        Platform::Handle<ChatContend> self(this);
        toggle->OnValueChanged().AddListener(this, [self](bool on) {
            if (ChatContend* box = self.Get()) box->SwitchToChatWorld(on);
        });
    }
    LayoutKit::Bind(this, sendMessage, &ChatContend::SendMessage);
    RegisterRoomChat();
}

void ChatContend::OnEnable() {
    // The next StartInputMessage will clear the label and fill it again from the stored list.
    _isAddChat = false;
    _lineCount = 0;
    if (auto* input = inputChatMessage.Get()) input->SetInteractable(true);
    if (auto* send = sendMessage.Get()) send->SetInteractable(true);
}

void ChatContend::ClearText() {
    if (auto* text = textchat.Get()) text->SetText("");
    _lineCount = 0;
}

void ChatContend::Join(const std::string& channel) {
    // Without a hub the join is silently dropped.
    if (ChatHub* hub = CoreChatHub()) hub->RegisterChat(channel);
}

void ChatContend::RegisterRoomChat() {
    // List and label are emptied before the join, so lines that come in for the channel afterwards
    // are not wiped.
    TheRoomChatContend.clear();
    ClearText();
    Join(CurrentRoomChannel());
}

void ChatContend::RegisterWorldChat() {
    TheWorldChatContend.clear();
    ClearText();
    Join(ChatHub::WorldChannel);
}

void ChatContend::SwitchToChatWorld(bool isworld) {
    _isAddChat = false;
    ClearText();
    // Set before joining: SendMessage picks its channel by it and AddInputMessage decides by it
    // which lines are shown.
    _isChattingWorld = isworld;
    if (isworld) RegisterWorldChat();
    else RegisterRoomChat();
}

// One entry is one line ended by a line break, which is how the oldest is found. At MAX_LINE_COUNT
// the text up to the first break is cut and the count stays, since one line leaves as one comes.
// Name and text are joined as they are, so a separator has to be part of one of them.
void ChatContend::AppendLine(const ChatMessageContend& line) {
    Platform::Text* text = textchat.Get();
    if (!text) return;
    std::string all = text->GetText();
    if (_lineCount >= MAX_LINE_COUNT) {
        const size_t end = all.find('\n');
        all.erase(0, end == std::string::npos ? all.size() : end + 1);
    } else {
        ++_lineCount;
    }
    all += line.NickName + line.Contend + "\n";
    text->SetText(std::move(all));
}

// Has to run after the text has changed, since it measures the label. Up to PinHeight the pivot is
// the top edge and the text hangs down from its position; once taller, the pivot lies below the
// text and the text sits above its position.
void ChatContend::PinRule() {
    const Platform::Text* text = textchat.Get();
    if (auto* rect = RectChat.Get(); rect && text)
        rect->SetPivot(text->PreferredHeight() > PinHeight ? Platform::Vector2{0.5f, -1} : Platform::Vector2{0.5f, 1});
}

void ChatContend::AddInputMessage(bool isChatWorld, const std::string& nickName, const std::string& contend) {
    ChatMessageContend line{nickName, contend};
    (isChatWorld ? TheWorldChatContend : TheRoomChatContend).push_back(line);
    // A line for the other tab is only stored, and the label stays as it is.
    if (isChatWorld == _isChattingWorld) AppendLine(line);
    PinRule();
}

Platform::Routine ChatContend::StartInputMessage() {
    // Filling happens once per showing or tab switch. Lines that AddInputMessage already put in
    // the label are in the list too, so the label is cleared first to avoid showing them twice.
    if (!_isAddChat && textchat) {
        ClearText();
        _isAddChat = true;
        // There is no wait inside the loop, so the list cannot be replaced between two lines.
        for (const ChatMessageContend& line : _isChattingWorld ? TheWorldChatContend : TheRoomChatContend)
            AppendLine(line);
        PinRule();
    }
    co_await Platform::WaitForSeconds(FillWaitSeconds);
}

void ChatContend::ReplaceHistory(bool isChatWorld, std::vector<ChatMessageContend> lines) {
    (isChatWorld ? TheWorldChatContend : TheRoomChatContend) = std::move(lines);
    StartCoroutine(StartInputMessage());
}

void ChatContend::ClearHistory(bool isChatWorld) {
    (isChatWorld ? TheWorldChatContend : TheRoomChatContend).clear();
    ClearText();
}

void ChatContend::SendMessage() {
    Platform::InputField* input = inputChatMessage.Get();
    if (!input) return;
    // Only a text of no characters counts as empty; blanks are sent.
    if (input->GetText().empty()) {
        if (auto gm = GameManager::Instance()) gm->ShowMessage(ChatPhrase("chat72"), EmptyToastSeconds);
        return;
    }
    ChatHub* hub = CoreChatHub();
    if (!hub || !hub->SendMessage(input->GetText(), _isChattingWorld ? ChatHub::WorldChannel : CurrentRoomChannel())) {
        // The chat server is gone for this session: say so and keep the typed line.
        if (auto gm = GameManager::Instance()) gm->ShowMessage(ChatPhrase("app013"), EmptyToastSeconds);
        return;
    }
    // Cleared only after the hub took the line. The line is not added to the chat here.
    input->SetText("");
}

// A negative status is a refusal: its reason replaces the input's hint and typing is locked. A
// later status of 0 or more brings back the usual hint and unlocks it.
void ChatContend::OnRegisterChatDone(int32_t status) {
    Platform::InputField* input = inputChatMessage.Get();
    if (!input) return;
    const bool refused = status < 0;
    if (auto* hint = dynamic_cast<Platform::Text*>(input->Placeholder()))
        hint->SetText(refused ? ConvertChatError(status) : ChatPhrase("chat66"));
    input->SetInteractable(!refused);
}

std::string ChatContend::ConvertChatError(int32_t status) {
    const ::GameConfig* config = GameManager::GameConfig();
    // Without a chat configuration the limits are the defaults of ChatConfig, so the text can
    // still be built.
    const ChatConfig c = config && config->ChatConfig ? *config->ChatConfig : ChatConfig{};
    switch (status) {
        // With a MinLevelAllowChat of 5 this gives the translated phrase followed by " 5".
        case -70004: return ChatPhrase("me51") + " " + std::to_string(c.MinLevelAllowChat);
        case -70003: return ChatPhrase("me50") + " " + std::to_string(c.MinVippointAllowChat) + " VP";
        case -70002: return ChatPhrase("me-48");
        case -70001: return ChatPhrase("me50") + " " + std::to_string(c.MinMoxAllowChat) + " Zul";
        default: return ChatPhrase("me54") + " ";
    }
}

// The code goes to the room's list, so it shows at once only on the room tab.
void ChatContend::ShowChatError(int32_t errorCode) { AddInputMessage(false, "System", std::to_string(errorCode)); }

// Points the copy's handles at its own widgets; a handle left out here would not be remapped with
// the others.
void ChatContend::OnCloned(const Platform::CloneMap& map) {
    map.Remap(sendMessage);
    map.Remap(inputChatMessage);
    map.Remap(chatWord);
    map.Remap(textchat);
    map.Remap(RectChat);
}

ChatContend* ChatContend::Build(Platform::GameObject* parent) {
    using namespace LayoutKit;
    auto* root = Node("ChatContend", parent, false);
    auto* panel = Node("Content", root);
    // The lines that no longer fit leave at the area's top.
    panel->AddComponent<Platform::RectMask2D>();
    // Made inactive and switched on at the end, so that the component's start-up finds its handles
    // already set.
    auto* text = Node("TextChat", panel, false);
    auto* box = text->AddComponent<ChatContend>();
    text->AddComponent<Platform::Text>()->SetSupportRichText(true);
    box->RectChat = Platform::Handle<Platform::Transform>(text->GetTransform());
    box->chatWord = AddToggle(root, "TgWorld", "World");
    // Sets the toggle to the room side without raising the change that would call
    // SwitchToChatWorld.
    box->chatWord->SetIsOnWithoutNotify(false);
    box->inputChatMessage = AddInput(root, "InputChat", "", false);
    box->sendMessage = AddButton(root, "BtnSend", "Send");
    Platform::Layouts::Apply(root, "Chat/RoomChat");
    text->SetActive(true);
    root->SetActive(true);
    return box;
}

std::string ChatContend::Describe() const {
    return std::string(_isChattingWorld ? "world" : "room") + " tab, " + std::to_string(_lineCount) + " lines";
}
