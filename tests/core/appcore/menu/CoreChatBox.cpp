/*
 * Keeps separate line lists for the world and the room and rebuilds the displayed text from the
 * one that _isChattingWorld selects. The same flag picks the channel for outgoing text. Sending
 * adds nothing to either list; they are filled through AddInputMessage and ReplaceHistory.
 */
#include "core/appcore/menu/CoreChatBox.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"

void CoreChatBox::Start() {
    if (auto* button = BtnWorld.Get()) button->OnClick().AddListener(this, [this] { RegisterWorldChat(); });
    if (auto* button = BtnSend.Get()) button->OnClick().AddListener(this, [this] { SendMessage(); });
}

void CoreChatBox::RegisterWorldChat() {
    _isChattingWorld = true;
    TheWorldChatContend.clear();
    if (auto* text = textchat.Get()) text->SetText("");
    auto gm = GameManager::Instance();
    if (gm && gm->ChatHub) gm->ChatHub->RegisterChat(ChatHub::WorldChannel);
}

void CoreChatBox::SendMessage() {
    auto* input = Input.Get();
    if (!input || input->GetText().empty()) return;
    auto gm = GameManager::Instance();
    if (gm && gm->ChatHub)
        gm->ChatHub->SendMessage(input->GetText(), _isChattingWorld ? ChatHub::WorldChannel : gm->ChatChannelCurGame);
    input->SetText("");
}

void CoreChatBox::AddInputMessage(bool isChatWorld, const std::string& nickName, const std::string& content) {
    (isChatWorld ? TheWorldChatContend : TheRoomChatContend).push_back({nickName, content});
    // A line for the tab out of view is only stored, so the displayed text stays as it is.
    if (isChatWorld == _isChattingWorld) Redraw();
}

// A negative status locks the input and shows "me54"; zero or above shows "chat66" and unlocks it,
// so a later success undoes an earlier refusal.
void CoreChatBox::OnRegisterChatDone(int32_t status) {
    if (auto* placeholder = Placeholder.Get())
        placeholder->SetText(VerrinLocalization::GetTranslationText(status < 0 ? "me54" : "chat66"));
    if (auto* input = Input.Get()) input->SetInteractable(status >= 0);
}

void CoreChatBox::ReplaceHistory(bool isChatWorld, std::vector<ChatMessageContend> lines) {
    (isChatWorld ? TheWorldChatContend : TheRoomChatContend) = std::move(lines);
    if (isChatWorld == _isChattingWorld) Redraw();
}

void CoreChatBox::ClearHistory(bool isChatWorld) {
    (isChatWorld ? TheWorldChatContend : TheRoomChatContend).clear();
    if (auto* text = textchat.Get()) text->SetText("");
}

void CoreChatBox::Redraw() {
    auto* text = textchat.Get();
    if (!text) return;
    const auto& lines = _isChattingWorld ? TheWorldChatContend : TheRoomChatContend;
    // With 53 lines, first is 3 and indexes 3 to 52 are drawn. The size is compared before
    // subtracting because size_t would wrap on a shorter list.
    const size_t first = lines.size() > MaxLines ? lines.size() - MaxLines : 0;
    std::string all;
    for (size_t i = first; i < lines.size(); ++i) all += lines[i].NickName + lines[i].Contend + "\n";
    text->SetText(all);
}
