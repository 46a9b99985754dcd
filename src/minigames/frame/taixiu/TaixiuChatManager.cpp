/*
 * Joins the chat channel while the panel is enabled, keeps the latest lines in one text label and
 * sends what the player types. Enabling subscribes to the hub's connect event and asks to join;
 * answers come in through the ITaixiuChat overrides. The label's text and lineCount describe the
 * same lines, so they change together, and disabling leaves the channel, unsubscribes and empties
 * both.
 */
#include "minigames/frame/taixiu/TaixiuChatManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "net/hubs/ChatHub.h"

namespace {

std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

// Falls back to a default-made ChatConfig while no config is loaded, so a refusal hint can still
// be built.
ChatConfig Thresholds() {
    const ::GameConfig* config = GameManager::GameConfig();
    return config && config->ChatConfig ? *config->ChatConfig : ChatConfig{};
}

}  // namespace

ChatHub* TaixiuChatManager::Hub() {
    auto gm = GameManager::Instance();
    return gm ? gm->ChatHub.Get() : nullptr;
}

void TaixiuChatManager::Start() { LayoutKit::Bind(this, btnSendChat, &TaixiuChatManager::SendMessage); }

void TaixiuChatManager::OnEnable() {
    LayoutKit::SetUsable(inputChatMessage.Get(), false);  // dimmed until the channel is joined
    ChatHub* hub = Hub();
    if (!hub) return;
    if (!hub->IsInit) hub->Init();
    // A subscription still held is dropped first, so one connect does not make this panel join
    // twice.
    if (_connected) ChatHub::ConnectedEvent.Unsubscribe(_connected);
    Platform::Handle<TaixiuChatManager> self(this);
    _connected = ChatHub::ConnectedEvent.Subscribe(this, [self] {
        if (auto* chat = self.Get()) chat->ResignChat();
    });
    // Asked at once as well, because the subscription hears only the connects that come after it.
    ResignChat();
}

void TaixiuChatManager::OnDisable() {
    if (ChatHub* hub = Hub()) hub->UnregisterChat(ChatHub::TaiXiuChannel);
    if (_connected) ChatHub::ConnectedEvent.Unsubscribe(_connected);
    _connected = 0;
    Clear();
}

void TaixiuChatManager::ResignChat() {
    if (ChatHub* hub = Hub()) hub->RegisterChat(ChatHub::TaiXiuChannel);
}

void TaixiuChatManager::Clear() {
    if (auto* text = textchat.Get()) text->SetText("");
    lineCount = 0;
}

// Zero and above opens the input; a negative status keeps it closed, with a general phrase for
// codes not listed. The limits are read at the time of the call.
TaixiuChatManager::Hint TaixiuChatManager::HintFor(int32_t status) {
    if (status >= 0) return {Phrase("chat66"), true};
    const ChatConfig c = Thresholds();
    switch (status) {
    case -70001: return {Phrase("me50") + " " + std::to_string(c.MinMoxAllowChat) + " Zul", false};
    case -70002: return {Phrase("me-48"), false};
    case -70003: return {Phrase("me50") + " " + std::to_string(c.MinVippointAllowChat) + " VP", false};
    case -70004: return {Phrase("me51") + " " + std::to_string(c.MinLevelAllowChat), false};
    default: return {Phrase("me54") + " ", false};
    }
}

void TaixiuChatManager::SetHint(const std::string& text) {
    auto* input = inputChatMessage.Get();
    if (auto* hint = input ? dynamic_cast<Platform::Text*>(input->Placeholder()) : nullptr) hint->SetText(text);
}

void TaixiuChatManager::OnRegisterChatDone(int32_t status) {
    const Hint hint = HintFor(status);
    SetHint(hint.text);
    LayoutKit::SetUsable(inputChatMessage.Get(), hint.open);
}

// Expects `count` to be the number of '\n'-ended lines in `text`. At 50 the oldest line is cut off
// with its '\n' and the count stays 50, so the 51st line pushes out the first.
void TaixiuChatManager::AppendLine(std::string& text, int& count, const std::string& line) {
    if (count >= MaxLines) {
        const size_t end = text.find('\n');
        text.erase(0, end == std::string::npos ? text.size() : end + 1);
    } else {
        ++count;
    }
    text += line + "\n";
}

void TaixiuChatManager::AddInputMessage(const std::string& name, const std::string& contend) {
    Platform::Text* text = textchat.Get();
    if (!text) return;
    std::string all = text->GetText();
    AppendLine(all, lineCount, name + contend);
    text->SetText(std::move(all));
    ScrollRule();
}

void TaixiuChatManager::StartInputMessage(std::vector<ChatMessage> messages) {
    // The list replaces the text, so counting restarts from zero. Of 60 messages the first ten are
    // pushed out and 11 to 60 remain.
    lineCount = 0;
    std::string all;
    for (const ChatMessage& m : messages)
        AppendLine(all, lineCount,
                   Utils::MakeNickNameColor(m.Level, m.NickName, m.AccountId) + Utils::ReplaceMessage(m.Level, m.Content));
    if (auto* text = textchat.Get()) text->SetText(std::move(all));
    ScrollRule();
}

// Run after each change of the text, as the pivot depends on its new height; a height of exactly
// 268 still counts as fitting.
void TaixiuChatManager::ScrollRule() {
    const Platform::Text* text = textchat.Get();
    if (auto* rect = RectChat.Get(); rect && text)
        rect->SetPivot(text->PreferredHeight() > ScrollHeight ? Platform::Vector2{0.5f, -1} : Platform::Vector2{0.5f, 1});
}

void TaixiuChatManager::SendMessage() {
    Platform::InputField* input = inputChatMessage.Get();
    if (!input || input->GetText().empty()) return;
    if (ChatHub* hub = Hub()) hub->SendMessage(input->GetText(), ChatHub::TaiXiuChannel);
    // The input is emptied even when there is no hub to send to.
    input->SetText("");
    SetHint(Phrase("chat66"));
}

void TaixiuChatManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(inputChatMessage);
    map.Remap(textchat);
    map.Remap(RectChat);
    map.Remap(btnSendChat);
}

std::string TaixiuChatManager::Describe() const { return std::to_string(lineCount) + " lines"; }
