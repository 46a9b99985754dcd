/*
 * Builds a table's quick chat panel, fills it with the current game's phrases and sends what the
 * player types. Each enabling runs the layout: pooled phrase buttons are hidden, the cursor goes
 * back to its start, and each phrase takes a free or newly cloned button and moves the cursor on.
 * Typed lines, phrase buttons and emoticon buttons all meet in SendToTable, which looks up the
 * hubs at the moment of sending.
 */
#include "lobby/ChatInGameManager.h"

#include <string_view>

#include "core/appcore/GameManager.h"
#include "lobby/EmotionScript.h"
#include "platform/look/Layouts.h"
#include "lobby/FastMessageScript.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// Text of blanks alone gives an empty string. Once a first non-blank is found, a last one exists
// too, so the length needs no check: " hi " has first 1 and last 2, which keeps 2 characters.
std::string TrimmedChat(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

// The two hubs are tested separately, so a line goes out on both when both are set and is dropped
// silently when neither is.
void ChatInGameManager::SendToTable(const std::string& text) {
    auto gm = GameManager::Instance();
    if (!gm) return;
    if (ICardGameHub* card = gm->CurGameHub.Get()) card->SendMessage(text);
    if (ICasinoHub* casino = gm->CurCasinoHub.Get()) casino->SendMessage(text);
}

std::optional<std::string> ChatInGameManager::EmoticonName(const std::string& text) {
    const std::string_view marker = EmoticonMarker;
    if (text.find(marker) == std::string::npos) return std::nullopt;
    std::string name = text;
    // The search restarts at the front after each cut, so a marker formed by joining the pieces
    // around a removed one goes as well. "__<emoticon>smile" becomes "smile"; the marker alone
    // gives an empty name, which still differs from no emoticon.
    for (size_t at; (at = name.find(marker)) != std::string::npos;) name.erase(at, marker.size());
    return name;
}

void ChatInGameManager::Start() { LayoutKit::Bind(this, BtnSend, &ChatInGameManager::SendMessage); }

void ChatInGameManager::OnEnable() { InitFastMessage(); }

// Hiding the buttons first is what frees them for GetFastMessage, and the cursor must be reset
// before the first SpawnMessage. Without a game manager or settings the panel is left with no
// phrases.
void ChatInGameManager::InitFastMessage() {
    for (const auto& button : _poolMessageObj)
        if (FastMessageScript* b = button.Get()) b->GetGameObject()->SetActive(false);
    _curPos = StartCursor;
    _chatContent.clear();
    auto gm = GameManager::Instance();
    ::GameConfig* config = GameManager::GameConfig();
    if (!gm || !config) return;
    // The built-in settings again: the phrases follow the language chosen now.
    config->ChatConfig = ChatConfig::GetDefault();
    if (const auto* phrases = config->ChatConfig->ChatInGameContent.Find(gm->CurGame)) _chatContent = *phrases;
    for (const std::string& phrase : _chatContent) SpawnMessage(phrase);
}

// An inactive button counts as free, so the caller must activate the one it gets before asking
// again, or the same button comes back. A new copy joins the pool switched off, in the same state
// as a reused one. Null means there is no template.
FastMessageScript* ChatInGameManager::GetFastMessage() {
    for (const auto& button : _poolMessageObj)
        if (FastMessageScript* b = button.Get(); b && !b->GetGameObject()->ActiveSelf()) return b;
    const FastMessageScript* temp = MessageTemp.Get();
    if (!temp) return nullptr;
    GameObject* copy = Platform::Instantiate(temp->GetGameObject(), PanelFastChat.Get());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(false);
    auto* button = copy->GetComponent<FastMessageScript>();
    _poolMessageObj.emplace_back(button);
    return button;
}

void ChatInGameManager::SpawnMessage(const std::string& content) {
    FastMessageScript* button = GetFastMessage();
    if (!button) return;
    button->GetGameObject()->SetActive(true);
    button->SetContent(content);
    // The caption must hold the new phrase before it is measured, since its preferred width sets
    // the button's width.
    const Platform::Text* caption = button->TxtContent.Get();
    const float width = (caption ? caption->PreferredWidth() : 0) + TextPadding;
    Platform::Transform* rect = button->GetGameObject()->GetTransform();
    rect->SetSizeDelta({width, ButtonHeight});
    // With the cursor at x 540, a button 100 wide would end at 640, past 630, so it starts the
    // next row at x 20, 55 lower.
    if (_curPos.x + width > RowWidth) {
        _curPos.x = StartCursor.x;
        _curPos.y -= RowStep;
    }
    // The cursor marks the button's left edge while the position set is its middle: a button 100
    // wide at x 20 is placed at 70, and the next one starts at 20 + 100 + 15 = 135.
    rect->SetAnchoredPosition({_curPos.x + width / 2, _curPos.y});
    _curPos.x += width + Gap;
}

// A blank line is not sent, yet the field is emptied and the panel closes all the same. Opening it
// again runs OnEnable and so lays out the phrases anew.
void ChatInGameManager::SendMessage() {
    if (Platform::InputField* input = IfMessage.Get()) {
        const std::string text = TrimmedChat(input->GetText());
        if (!text.empty()) SendToTable(text);
        input->SetText("");
    }
    GetGameObject()->SetActive(false);
}

void ChatInGameManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(IfMessage);
    map.Remap(BtnSend);
    map.Remap(MessageTemp);
    map.Remap(PanelFastChat);
    // The pool is remapped along with the other handles, so that a cloned panel reuses its own
    // buttons and not those of the panel it was copied from.
    for (auto& button : _poolMessageObj) map.Remap(button);
}

std::string ChatInGameManager::Describe() const {
    size_t shown = 0;
    for (const auto& button : _poolMessageObj)
        if (const FastMessageScript* b = button.Get(); b && b->GetGameObject()->ActiveSelf()) ++shown;
    return std::to_string(shown) + " phrases";
}

const std::vector<std::string>& ChatInGameManager::Emoticons() {
    static const std::vector<std::string> names = {"smile", "laugh", "love",  "cool", "cry",  "angry",
                                                   "shock", "sleep", "shy",   "kiss", "wink", "sad"};
    return names;
}

ChatInGameManager* ChatInGameManager::Build(GameObject* parent, const std::vector<std::string>& emoticons) {
    return BuildOn(LayoutKit::Node("ChatInGame", parent, false), emoticons);
}

// The image is added only when missing, because the root may be an existing panel. The template
// gets its caption and panel handles here, before any phrase button is cloned from it.
ChatInGameManager* ChatInGameManager::BuildOn(GameObject* root, const std::vector<std::string>& emoticons) {
    using namespace LayoutKit;
    if (!root->GetComponent<Platform::Image>()) root->AddComponent<Platform::Image>();
    auto* chat = root->AddComponent<ChatInGameManager>();
    chat->IfMessage = AddInput(root, "IfMessage", "", false);
    chat->BtnSend = AddButton(root, "BtnSend", "Send");
    auto* phrases = Node("PanelFastChat", root);
    chat->PanelFastChat = phrases;
    Platform::Button* temp = AddButton(phrases, "MessageTemp", "", false);
    auto* phrase = temp->GetGameObject()->AddComponent<FastMessageScript>();
    phrase->TxtContent = AddText(temp->GetGameObject(), "Text", "");
    phrase->PanelChat = root;
    chat->MessageTemp = phrase;
    auto* faces = Node("PanelEmotion", root);
    for (const std::string& name : emoticons) {
        Platform::Button* face = AddButton(faces, "Emotion_" + name, "");
        // The picture's name doubles as the message: EmotionScript reads it back from the image on
        // a click.
        face->GetGameObject()->GetComponent<Platform::Image>()->SetSprite(Platform::Sprite::Make(name, {50, 50}));
        face->GetGameObject()->AddComponent<EmotionScript>()->PanelChat = root;
    }
    // Applied last, when all the named nodes exist.
    Platform::Layouts::Apply(root, "Tables/Chat");
    return chat;
}
