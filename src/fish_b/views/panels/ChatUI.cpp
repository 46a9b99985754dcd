/*
 * Keeps chat lines and server notices in two lists and draws both as one rich text.
 * ShowMessengerChat and ShowMessengerNotify clean the outside text, append an entry and call
 * Redraw, where PrintMessenger picks the latest entries and GetText colours them by the open or
 * closed state. SetOpen changes that state and redraws. Sending goes the other way, from the input
 * field or a fast-chat button through SendChatInGame to SendRequest, and adds no line to the lists
 * itself.
 */
#include "fish_b/views/panels/ChatUI.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/views/panels/PanelParts.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"

namespace Vantora {

using Platform::GameObject;
using Platform::Handle;

namespace {

// SetColorText keeps NONE and out-of-range values away from here, so it never builds a string from
// the null default. The last two digits are alpha: B3 is about 0.7, the same strength SetOpen
// gives the closed box's text.
const char* OpeningTag(COLOR_CHAT color) {
    switch (color) {
        case COLOR_CHAT::YELLOW: return "<color=#ffff00ff>";
        case COLOR_CHAT::RED: return "<color=#ff0000ff>";
        case COLOR_CHAT::BLUE: return "<color=#0000ffff>";
        case COLOR_CHAT::GREEN: return "<color=#008000ff>";
        case COLOR_CHAT::ORANGE: return "<color=#ffa500ff>";
        case COLOR_CHAT::BLUR_YELLOW: return "<color=#FFFF00B3>";
        case COLOR_CHAT::BLUR_RED: return "<color=#FF0000B3>";
        case COLOR_CHAT::BLUR_BLUE: return "<color=#0000FFB3>";
        case COLOR_CHAT::BLUR_GREEN: return "<color=#008000B3>";
        case COLOR_CHAT::BLUR_ORANGE: return "<color=#FFA500B3>";
        case COLOR_CHAT::TAKE_JACKPOT: return "<color=#FBFF00FF>";
        default: return nullptr;
    }
}

// Outside text without markup of its own, the rest of it as it stands (names keep theirs as
// plain characters: Utils::EscapeRichText).
std::string Plain(const std::string& text) { return AppUtils::StripRichTags(text); }

// The oldest line makes room for the new one, so a list holds at most nine, as many as
// PrintMessenger could show from it alone.
void Append(std::vector<ChatData>& list, ChatData line) {
    if (static_cast<int32_t>(list.size()) >= ChatUI::maxLengthChat) list.erase(list.begin());
    list.push_back(std::move(line));
}

template <class T>
Handle<T> At(GameObject* root, const std::string& path) {
    return Handle<T>(PanelParts::Find<T>(root, path));
}

std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

}  // namespace

void ChatUI::Bind() {
    // The lookups run once. Methods that need the widgets call Bind first, so they also work
    // before SetupChat; each use still checks Get() for null.
    if (bound_) return;
    bound_ = true;
    GameObject* root = GetGameObject();
    input_ = At<Platform::InputField>(root, "BoxChat/ImgBackgroundShow/IFChat");
    text_ = At<Platform::Text>(root, "BoxChat/markText/TextBox");
    area_ = Handle<GameObject>(root->Find("BoxChat/markText"));
    backgroundShow_ = Handle<GameObject>(root->Find("BoxChat/ImgBackgroundShow"));
    backgroundHide_ = Handle<GameObject>(root->Find("BoxChat/ImgBackgroundHide"));
    send_ = At<Platform::Button>(root, "BoxChat/ImgBackgroundShow/BtnEnterChat");
    toggle_ = At<Platform::Toggle>(root, "ToggleChat");
    fastChats_.clear();
    for (int k = 1; k <= kFastChats; ++k)
        fastChats_.push_back(
            At<Platform::Button>(root, "BoxChat/ImgBackgroundShow/ListBtnFastChat/BtnFastChat" + std::to_string(k)));
}

void ChatUI::SetupChat() {
    Bind();
    // The listeners hold a handle and check it on each call, so they do nothing once it no longer
    // yields the chat box.
    Handle<ChatUI> self(this);
    if (auto* b = send_.Get())
        Utils::ClickListener(b, [self] {
            if (auto* s = self.Get()) s->SendMessenger();
        });
    if (auto* t = toggle_.Get())
        t->OnValueChanged().AddListener([self](bool on) {
            if (auto* s = self.Get()) on ? s->ShowChat() : s->HideChat();
        });
    for (int k = 1; k <= kFastChats; ++k)
        if (auto* b = fastChats_[k - 1].Get())
            Utils::ClickListener(b, [self, k] {
                if (auto* s = self.Get()) s->ClickFastChat(k);
            });
    listContentChat.clear();
    listContentNotify.clear();
    timeCheck = 0;
    HideChat();
}

void ChatUI::ShowMessengerChat(const std::string& name, const std::string& content, bool isPlayer) {
    Append(listContentChat, ChatData::Player(Utils::EscapeRichText(name), Plain(content), isPlayer, CHAT_TYPE::USER_CHAT));
    Redraw();
}

void ChatUI::ShowMessengerNotify(int32_t rewardMoney, const std::string& userName, NOTIFICATION_TYPE notifyType) {
    // The kind and amount are stored, not the finished sentence: GetText builds it at each redraw,
    // so its colours follow the box opening and closing.
    ChatData line;
    line.name = Utils::EscapeRichText(userName);
    line.rewardMoney = rewardMoney;
    line.serverType = notifyType;
    line.chatType = CHAT_TYPE::SERVER_NOTIFY;
    Append(listContentNotify, std::move(line));
    Redraw();
}

void ChatUI::ShowChat() { SetOpen(true); }

void ChatUI::HideChat() { SetOpen(false); }

void ChatUI::SetOpen(bool open) {
    Bind();
    // Set without notifying, or the toggle's own listener would call ShowChat or HideChat and
    // enter SetOpen again.
    if (auto* t = toggle_.Get()) t->SetIsOnWithoutNotify(open);
    // Must be set before Redraw, since SetColorText reads it.
    isShowBoxChat = open;
    if (auto* g = backgroundShow_.Get()) g->SetActive(open);
    if (auto* g = backgroundHide_.Get()) g->SetActive(false);
    if (auto* t = text_.Get()) t->SetColor({1, 1, 1, open ? 1.f : 0.7f});
    Redraw();
    // The closed box's lines run wider, where the open box has its buttons.
    if (auto* a = area_.Get()) a->GetTransform()->SetSizeDelta({open ? 380.f : 430.f, 206});
}

void ChatUI::SetChatUIViewer(bool show) {
    Bind();
    if (auto* t = toggle_.Get()) t->GetGameObject()->SetActive(show);
}

void ChatUI::ClearAllChat() {
    HideChat();
    listContentChat.clear();
    listContentNotify.clear();
    // HideChat has already redrawn, but with the old lines; this draws the emptied lists.
    Redraw();
}

void ChatUI::SendMessenger() {
    Bind();
    auto* field = input_.Get();
    if (!field) return;
    const std::string typed = field->GetText();
    // Code points are counted, so a letter of several bytes is one character. timeCheck holds the
    // seconds since the last accepted typed line or SetupChat; a refused text stays in the field
    // for another try.
    if (PanelParts::CodePoints(typed) < 3 || timeCheck < 1) return;
    SendChatInGame(typed);
    field->SetText("");
    timeCheck = 0;
}

void ChatUI::ClickFastChat(int k) {
    if (k < 1 || k > kFastChats) return;
    // Sends the phrase as translated on this client, not its key. It neither checks nor resets
    // timeCheck.
    SendChatInGame(Phrase(("VTR_BTN_FASTCHAT_" + std::to_string(k)).c_str()));
}

void ChatUI::SendChatInGame(const std::string& messenger) {
    SendRequest::Table table{{1, messenger}};
    SendRequest::MST_Client_Chat_In_Room(table);
}

std::string ChatUI::SetColorText(const std::string& text, COLOR_CHAT color, bool isBlur) const {
    int32_t value = static_cast<int32_t>(color);
    // The see-through colours sit five above their full ones: ORANGE 5 becomes BLUR_ORANGE 10.
    // TAKE_JACKPOT has no such form: 11 + 5 = 16 is out of range and gives an empty text, so it
    // must come with isBlur false.
    if (!isShowBoxChat && isBlur) value += 5;
    if (value >= 12 || value < 0) return {};
    if (value == 0) return text;
    return std::string(OpeningTag(static_cast<COLOR_CHAT>(value))) + text + "</color>";
}

std::string ChatUI::GetText(const ChatData& line) const {
    if (line.chatType == CHAT_TYPE::USER_CHAT)
        return SetColorText(line.name, line.isPlayer ? COLOR_CHAT::ORANGE : COLOR_CHAT::YELLOW, true) + ": " +
               line.content;
    if (line.chatType != CHAT_TYPE::SERVER_NOTIFY) return {};
    const std::string reward = AppUtils::FormatMoney4(line.rewardMoney) + Phrase("VTR_COIN");
    const char* phrase = nullptr;
    switch (line.serverType) {
        case NOTIFICATION_TYPE::BIG_FISH: phrase = "VTR_WIN"; break;
        case NOTIFICATION_TYPE::ELECTRIC_FISH: phrase = "VTR_KILL_ELECTRIC_FISH"; break;
        case NOTIFICATION_TYPE::DOUBLE_FISH: phrase = "VTR_WIN_X2"; break;
        case NOTIFICATION_TYPE::TAKE_JACKPOT:
            // The jackpot notice keeps its full-strength tags when the box is closed.
            return SetColorText(line.name, COLOR_CHAT::ORANGE, false) + " " +
                   SetColorText(Phrase("VTR_TAKE_JACKPOT_CHAT"), COLOR_CHAT::TAKE_JACKPOT, false) + " " +
                   SetColorText(reward, COLOR_CHAT::ORANGE, false);
        default: return {};
    }
    return SetColorText(line.name, COLOR_CHAT::ORANGE, true) + " " + Phrase(phrase) + " " +
           SetColorText(reward, COLOR_CHAT::ORANGE, true);
}

std::string ChatUI::PrintMessenger() const {
    const int32_t chats = static_cast<int32_t>(listContentChat.size());
    const int32_t notices = static_cast<int32_t>(listContentNotify.size());
    int32_t showNotices = notices, showChats = chats;
    // Notices get up to four lines and chat the rest; notices take more only when chat cannot fill
    // its five. 9 notices and 9 chats show as 4 and 5, 9 and 2 as 7 and 2, 3 and 9 as 3 and 6.
    if (chats + notices > maxLengthChat) {
        if (notices <= maxLengthNotify) showChats = maxLengthChat - notices;
        else if (chats >= maxLengthChat - maxLengthNotify) showNotices = maxLengthNotify, showChats = maxLengthChat - maxLengthNotify;
        else showNotices = maxLengthChat - chats;
    }
    std::string text;
    // Skips the older entries, so the newest of each list comes last.
    for (int32_t i = notices - showNotices; i < notices; ++i) text += "\n" + GetText(listContentNotify[i]);
    for (int32_t i = chats - showChats; i < chats; ++i) text += "\n" + GetText(listContentChat[i]);
    return text;
}

void ChatUI::Redraw() {
    if (auto* t = text_.Get()) t->SetText(PrintMessenger());
}

void ChatUI::Update() {
    timeCheck += static_cast<float>(Platform::Time::deltaTime());
    // Enter is handled before the modifiers, so with Ctrl held the line can still be sent before
    // the field is emptied.
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Return)) OnEnter();
    // Shortcut editing or pasting leaves nothing in the input.
    using Platform::KeyCode;
    for (KeyCode modifier : {KeyCode::LeftControl, KeyCode::RightControl, KeyCode::LeftCommand, KeyCode::RightCommand}) {
        if (!Platform::Input::GetKey(modifier)) continue;
        Bind();
        if (auto* field = input_.Get()) field->SetText("");
        break;
    }
}

void ChatUI::OnEnter() {
    Bind();
    auto* field = input_.Get();
    auto& events = Platform::EventSystem::Current();
    if (field && events.CurrentSelectedGameObject() == field->GetGameObject()) {
        SendMessenger();
        // Focus returns to the field whether the line was sent or refused, so typing can go on.
        events.SetSelectedGameObject(field->GetGameObject());
        field->ActivateInputField();
    }
    if (!isShow) {
        ShowChat();
        if (field) {
            events.SetSelectedGameObject(field->GetGameObject());
            field->ActivateInputField();
        }
    }
}

}  // namespace Vantora
