/*
 * Fills an inbox row from a message and runs its read, delete and accept actions. Build creates
 * the hidden row, Start connects its buttons, and Rendering stores the id, message and description
 * that the button handlers later use. Reading and deleting go through the connector and finish in
 * callbacks, which hold the row by handle because it may be gone when the reply arrives. Accepting
 * only opens the gift panel for the stored id.
 */
#include "lobby/MessageEntry.h"

#include <cstdio>
#include <ctime>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/FullMessageScript.h"
#include "lobby/InboxManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"

using Platform::Handle;

namespace {

std::string InboxPhrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

::Connector* InboxConnector() {
    auto gm = GameManager::Instance();
    return gm ? gm->Connector.Get() : nullptr;
}

}  // namespace

Platform::Json::DateTime MessageEntry::Now() {
    if (LocalNow) return LocalNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so March 2024 is held as 124 and 2 and
    // needs both offsets. If the parts are refused, a default DateTime is returned.
    return Platform::Json::DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                               local.tm_min, local.tm_sec)
        .value_or(Platform::Json::DateTime());
}

std::string MessageEntry::Description(const InboxMessageModel& message) {
    const Platform::Json::DateTime& d = message.CreatedDate;
    // A four-digit year gives 19 characters, as in "05/03/2024 09:07:00", which fits with the
    // terminator; snprintf would cut off anything longer than the buffer.
    char when[32];
    std::snprintf(when, sizeof when, "%02d/%02d/%04d %02d:%02d:%02d", d.Day(), d.Month(), d.Year(), d.Hour(),
                  d.Minute(), d.Second());
    return InboxPhrase("ib2") + " " + message.From + " - " + InboxPhrase("ib13") + " " + when;
}

// Any nonzero ConfirmType counts as a gift, and ConfirmStatus 1 means it was accepted. Each of the
// three widgets may be null, so a caller can pass just those it has.
void MessageEntry::ShowActions(const InboxMessageModel& message, Platform::Button* remove, Platform::Button* accept,
                               Platform::Text* acceptCaption) {
    const bool gift = message.ConfirmType != 0;
    if (remove) remove->GetGameObject()->SetActive(!gift);
    if (accept) accept->GetGameObject()->SetActive(gift);
    if (!gift) return;
    const bool accepted = message.ConfirmStatus == 1;
    if (acceptCaption) acceptCaption->SetText(InboxPhrase(accepted ? "ib10" : "ib9"));
    if (!accept) return;
    // An accept that cannot be used is drawn dimmed.
    if (accepted) {
        Utils::EnableWithSprite(accept, false);
        return;
    }
    const Platform::Json::DateTime today = Now();
    const Platform::Json::DateTime& sent = message.CreatedDate;
    // Calendar dates are compared, not elapsed time: a gift sent at 23:59 can no longer be
    // accepted at 00:01, two minutes later. Both dates are taken as they stand, with no time zone
    // conversion here.
    Utils::EnableWithSprite(accept, today.Year() == sent.Year() && today.Month() == sent.Month() && today.Day() == sent.Day());
}

void MessageEntry::Start() {
    LayoutKit::Bind(this, BtnRead, &MessageEntry::OnRead);
    LayoutKit::Bind(this, BtnRemove, &MessageEntry::OnRemove);
    LayoutKit::Bind(this, BtnAcceptPrize, &MessageEntry::OnAccept);
}

// The content argument is ignored; the full message is kept in _userNotify for the message view.
// The row is activated here because Build leaves it hidden.
void MessageEntry::Rendering(int32_t id, const std::string& title, const std::string& decription,
                             const std::string& /*content*/, int32_t status, const InboxMessageModel& userNotiff) {
    _userNotify = userNotiff;
    ShowActions(userNotiff, BtnRemove.Get(), BtnAcceptPrize.Get(), textAcceptPrize.Get());
    GetGameObject()->SetActive(true);
    _id = id;
    _decription = decription;
    if (Platform::Text* t = TxtTitle.Get()) t->SetText(title);
    if (Platform::Text* t = TxtDecription.Get()) t->SetText(decription);
    // Status 1 dims the row to about 0.39 alpha and status 0 restores it. Any other value leaves
    // the alpha of the previous rendering in place.
    if (status == 1) SetAlpha(ReadAlpha);
    else if (status == 0) SetAlpha(1);
}

// Texts keep their colour and change only in alpha, while the button images are set to white with
// that alpha. The accept button is left out, since ShowActions controls its dimming.
void MessageEntry::SetAlpha(float alpha) {
    for (const auto& text : {TxtTitle, TxtDecription})
        if (Platform::Text* t = text.Get()) {
            Platform::Color c = t->GetColor();
            c.a = alpha;
            t->SetColor(c);
        }
    for (const auto& button : {BtnRead, BtnRemove})
        if (Platform::Button* b = button.Get())
            if (auto* image = b->GetGameObject()->GetComponent<Platform::Image>()) image->SetColor({1, 1, 1, alpha});
}

void MessageEntry::OnRead() {
    ::Connector* connector = InboxConnector();
    if (!connector) return;
    Handle<MessageEntry> self(this);
    // The view opens only from the acknowledgement callback, so without that reply nothing is
    // shown. Its id is set before Init, which can therefore rely on it.
    connector->AckMessage(_id, [self] {
        MessageEntry* row = self.Get();
        FullMessageScript* view = row ? row->FullMessage.Get() : nullptr;
        if (!view) return;
        view->id = row->_id;
        view->Init(row->_userNotify, row->_decription);
    });
}

void MessageEntry::OnRemove() {
    ::Connector* connector = InboxConnector();
    if (!connector) return;
    Handle<MessageEntry> self(this);
    connector->DeleteMessage(_id, [self] {
        // Hidden first: the refetched list redraws the rows its page still fills.
        if (MessageEntry* row = self.Get()) row->GetGameObject()->SetActive(false);
        // The list is fetched again even if this row has been destroyed meanwhile. The inbox is
        // looked up when the reply arrives, not captured beforehand, so a closed inbox is simply
        // skipped.
        InboxManager::Fetch(
            [](const std::optional<InboxManager::List>& list) {
                if (auto inbox = InboxManager::Instance(); inbox.IsAlive()) inbox->Init(list);
            },
            [] {
                if (auto inbox = InboxManager::Instance(); inbox.IsAlive()) inbox->ShowEmptyInbox();
            });
    });
}

void MessageEntry::OnAccept() {
    if (IGiftClaimPanel* panel = getTurnVQMM.Get()) {
        // The panel must know which message it is claiming for before it is shown.
        panel->inboxId = _id;
        panel->Show();
    }
}

// Remapping points a cloned row's handles at the clone's own widgets; without it, rendering the
// clone would write to the row it was copied from.
void MessageEntry::OnCloned(const Platform::CloneMap& map) {
    map.Remap(TxtTitle);
    map.Remap(TxtDecription);
    map.Remap(textAcceptPrize);
    map.Remap(BtnRead);
    map.Remap(BtnRemove);
    map.Remap(BtnAcceptPrize);
    map.Remap(FullMessage);
    map.Remap(getTurnVQMM);
}

std::string MessageEntry::Describe() const {
    std::string text = "#" + std::to_string(_id);
    if (const Platform::Text* t = TxtTitle.Get()) text += " " + t->GetText();
    return text;
}

// FullMessage and getTurnVQMM are not set here. Until the caller assigns them, a read is
// acknowledged without opening a view, and accepting does nothing.
MessageEntry* MessageEntry::Build(Platform::GameObject* parent, const std::string& name) {
    using namespace LayoutKit;
    auto* go = Node(name, parent, false);
    auto* row = go->AddComponent<MessageEntry>();
    row->TxtTitle = AddText(go, "TxtTitle", "");
    row->TxtDecription = AddText(go, "TxtDecription", "");
    row->BtnRead = AddButton(go, "BtnRead", "Read");
    row->BtnRemove = AddButton(go, "BtnRemove", "Delete");
    row->BtnAcceptPrize = AddButton(go, "BtnAcceptPrize", "", false);
    // The caption is a child of the accept button's object, so it is hidden and shown together
    // with the button.
    row->textAcceptPrize = AddText(row->BtnAcceptPrize->GetGameObject(), "Text", "");
    return row;
}
