/*
 * Runs the table's chat box: incoming lines are coloured, kept in a bounded list and printed as
 * one text, while typed text, quick phrases and emoticons go out as requests through MenuPanel.
 * Opening, closing and the icon list all end in SetLayout, which switches the nodes, sizes the
 * line area and sets the fade. `isSHow` tells whether the box is open, and `layout_` which of the
 * three forms it has. Update handles the keys and must run each frame for the send interval to
 * pass.
 */
#include "fish_a/screens/ChatInGameManager.h"

#include "core/Utils.h"
#include "fish_a/core/protocol/IGameLogic.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/MenuPanel.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"

namespace Vurev {
namespace {

using Platform::KeyCode;

void SetShown(const Platform::Handle<Platform::GameObject>& node, bool shown) {
    if (auto* n = node.Get()) n->SetActive(shown);
}

// The line area's size, local position and the lines' alpha in each layout.
struct LayoutRow {
    Platform::Vector2 size;
    Platform::Vector3 position;
    float alpha;
};

LayoutRow RowOf(STATUS_SHOW_CHAT layout) {
    switch (layout) {
        case STATUS_SHOW_CHAT::SHOW_NORMAL: return {{417, 328}, {84, -20, 0}, 1.0f};
        case STATUS_SHOW_CHAT::SHOW_ICON: return {{417, 130}, {84, 190, 0}, 1.0f};
        // The closed box keeps its lines readable at half alpha, in the small area.
        default: return {{417, 130}, {84, -20, 0}, 0.5f};
    }
}

}  // namespace

std::string ChatInGameManager::SetColorText(const std::string& text, COLOR_CHAT color) {
    const char* tag = nullptr;
    switch (color) {
        // NONE leaves the text without a tag, while a value outside the cases gives an empty
        // string.
        case COLOR_CHAT::NONE: return text;
        case COLOR_CHAT::YELLOW: tag = "<color=#ffff00ff>"; break;
        case COLOR_CHAT::RED: tag = "<color=#ff0000ff>"; break;
        case COLOR_CHAT::BLUE: tag = "<color=#0000ffff>"; break;
        case COLOR_CHAT::GREEN: tag = "<color=#008000ff>"; break;
        case COLOR_CHAT::ORANGE: tag = "<color=#ffa500ff>"; break;
        default: return {};
    }
    return tag + text + "</color>";
}

void ChatInGameManager::ShowMessenger(const std::string& nickName, const std::string& content, bool isPlayer) {
    // Name and content pass through the AppUtils text helpers before the colour tag is added, so
    // the tag itself is not altered by them.
    const std::string name = AppUtils::ShownName(nickName, kNameLength);
    AddLine(SetColorText(name, isPlayer ? COLOR_CHAT::ORANGE : COLOR_CHAT::YELLOW) + ": " +
            AppUtils::ShownText(content));
}

void ChatInGameManager::ShowMessengerNotify(const std::string& content, bool notifyMaintenance) {
    AddLine(SetColorText(content, notifyMaintenance ? COLOR_CHAT::RED : COLOR_CHAT::GREEN));
}

void ChatInGameManager::AddLine(std::string line) {
    // A limit of zero or less keeps no lines. It must be caught here, because a negative limit
    // cast to size_t would become huge and the list would never be trimmed.
    if (maxLengthChat <= 0) return;
    listContent.push_back(std::move(line));
    while (listContent.size() > static_cast<size_t>(maxLengthChat)) listContent.pop_front();
    PrintMessenger();
}

void ChatInGameManager::PrintMessenger() {
    std::string text;
    // The break goes before each line, so the text starts with an empty one and the newest line
    // ends it.
    for (const std::string& line : listContent) text += "\n" + line;
    if (auto* box = chatBox.Get()) box->SetText(text);
}

void ChatInGameManager::SendMessenger() {
    auto* input = inputChat.Get();
    // A message sent too early is not lost: the text stays in the field until Enter is pressed
    // again after the interval. Only a sent message clears the field and restarts the timer.
    if (!input || input->GetText().empty() || timeCheck < kSendInterval) return;
    MenuPanel::Send(REQUEST_CODE::MST_CLIENT_CHAT_IN_ROOM, {{1, input->GetText()}});
    input->SetText("");
    timeCheck = 0;
}

void ChatInGameManager::SendFastMessenger(Platform::Text* label) {
    if (label) SendFastMessenger(label->GetText());
}

void ChatInGameManager::SendFastMessenger(const std::string& text) {
    MenuPanel::Send(REQUEST_CODE::MST_CLIENT_CHAT_IN_ROOM, {{1, text}});
}

void ChatInGameManager::SendChatIcon(int32_t iconType) {
    // Relies on the emoticon values being consecutive from LOVE to SMOKE, so two comparisons cover
    // the range.
    if (iconType < static_cast<int32_t>(TYPE_ICON_CHAT::LOVE) || iconType > static_cast<int32_t>(TYPE_ICON_CHAT::SMOKE)) {
        Platform::Log::Warning("fish chat: emoticon " + std::to_string(iconType) + " is not one of 1..8; not sent");
        return;
    }
    // Picking an emoticon closes the box and turns its toggle off before the request goes out.
    ClickBtnHide();
    MenuPanel::Send(REQUEST_CODE::MST_CLIENT_CHAT_EMOTICON, {{1, iconType}});
}

void ChatInGameManager::Update() {
    timeCheck += static_cast<float>(GetEngine().DeltaTime());
    if (Platform::Input::GetKeyDown(KeyCode::Return)) {
        if (InputSelected()) {
            SendMessenger();
            // Selects the field again after sending, so the player can type the next message at
            // once.
            SelectInput();
        }
        // Enter also opens a closed box and puts the cursor in the field, except for a viewer.
        if (!LocalIsViewer() && !isSHow) {
            ClickEnter();
            SelectInput();
        }
    }
    using Platform::Input;
    if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
        Input::GetKey(KeyCode::LeftCommand) || Input::GetKey(KeyCode::RightCommand)) {
        if (auto* input = inputChat.Get()) input->SetText("");
    }
    // Typing closes the icon list; once the normal layout is up there is nothing to redo a frame.
    if (InputSelected() && layout_ != STATUS_SHOW_CHAT::SHOW_NORMAL) {
        SetShown(listIconChat, false);
        SetLayout(STATUS_SHOW_CHAT::SHOW_NORMAL);
    }
}

void ChatInGameManager::Show() {
    if (auto* toggle = btnChat.Get()) toggle->GetGameObject()->SetActive(true);
    isSHow = true;
    // Opens with the emoticon list; ShowIconList below sets the same layout again along with the
    // list itself.
    SetLayout(STATUS_SHOW_CHAT::SHOW_ICON);
    PrintMessenger();
    ShowIconList(true);
}

void ChatInGameManager::Hide() {
    isSHow = false;
    SetLayout(STATUS_SHOW_CHAT::HIDE);
    PrintMessenger();
    // A viewer gets no chat button; everyone else keeps it to open the box again.
    if (auto* toggle = btnChat.Get()) toggle->GetGameObject()->SetActive(!LocalIsViewer());
}

void ChatInGameManager::ClickEnter() {
    Show();
    // Brings the toggle in line with the open box without raising its change event, which would
    // otherwise answer a change made by code.
    if (auto* toggle = btnChat.Get()) toggle->SetIsOnWithoutNotify(true);
}

void ChatInGameManager::ClickBtnHide() {
    Hide();
    if (auto* toggle = btnChat.Get()) toggle->SetIsOnWithoutNotify(false);
}

void ChatInGameManager::ClickBtnChat() {
    if (LocalIsViewer()) return;
    const auto* toggle = btnChat.Get();
    // The toggle's state decides, not `isSHow`; without a toggle the box closes.
    if (toggle && toggle->IsOn())
        Show();
    else
        Hide();
}

void ChatInGameManager::ClickBtnIcon() {
    const auto* toggle = btnChatIcon.Get();
    ShowIconList(toggle && toggle->IsOn());
}

void ChatInGameManager::ShowIconList(bool shown) {
    SetShown(listIconChat, shown);
    SetLayout(shown ? STATUS_SHOW_CHAT::SHOW_ICON : STATUS_SHOW_CHAT::SHOW_NORMAL);
}

void ChatInGameManager::ShowChatNotViewer() {
    // Hiding a closed box again changes little but the chat button, whose visibility is worked out
    // anew from the current viewer state. An open box is left alone.
    if (!isSHow) Hide();
}

void ChatInGameManager::HideChatViewer() { Hide(); }

void ChatInGameManager::ClearAllChat() {
    // Hide prints the stored lines once more, so the text box has to be emptied after it.
    Hide();
    listContent.clear();
    if (auto* box = chatBox.Get()) box->SetText("");
}

void ChatInGameManager::SetLayout(STATUS_SHOW_CHAT layout) {
    // Stored first because Update and Describe read it; `isSHow` is separate and is set by Show
    // and Hide.
    layout_ = layout;
    const bool open = layout != STATUS_SHOW_CHAT::HIDE;
    SetShown(bgChatShow, open);
    SetShown(bgChatHide, !open);
    SetShown(btnClose, open);
    SetShown(quickPhrases, open);
    // A closed box keeps no emoticon list over its faded lines.
    if (!open) SetShown(listIconChat, false);
    const LayoutRow row = RowOf(layout);
    if (auto* mask = maskTextChat.Get()) {
        mask->GetTransform()->SetSizeDelta(row.size);
        mask->GetTransform()->SetLocalPosition(row.position);
    }
    // The fade is applied to the text as a whole, so lines added later take the current alpha too.
    if (auto* box = chatBox.Get()) box->SetColor({1, 1, 1, row.alpha});
}

bool ChatInGameManager::InputSelected() const {
    const auto* input = inputChat.Get();
    return input && Platform::EventSystem::Current().CurrentSelectedGameObject() == input->GetGameObject();
}

void ChatInGameManager::SelectInput() {
    auto* input = inputChat.Get();
    if (!input) return;
    Platform::EventSystem::Current().SetSelectedGameObject(input->GetGameObject());
    // Selecting the object only moves the focus; the field is also activated so that it takes
    // typing.
    input->ActivateInputField();
}

bool ChatInGameManager::LocalIsViewer() {
    const IGameLogic* table = IGameLogic::instance();
    // With no table the local player does not count as a viewer.
    return table && table->IsViewer();
}

std::string ChatInGameManager::Describe() const {
    // Whatever is neither closed nor the emoticon layout is reported as "typing", which is
    // SHOW_NORMAL.
    const char* layout = layout_ == STATUS_SHOW_CHAT::HIDE ? "closed" : layout_ == STATUS_SHOW_CHAT::SHOW_ICON ? "emoticons" : "typing";
    return std::string("chat: ") + layout + " lines " + std::to_string(listContent.size());
}

}  // namespace Vurev
