#include "lobby/FullMessageScript.h"

#include "core/appcore/GameManager.h"
#include "lobby/InboxManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/MessageEntry.h"
#include "platform/engine/ui/Image.h"

using Platform::Handle;

void FullMessageScript::Start() {
    LayoutKit::Bind(this, BtnInbox, &FullMessageScript::OnBackToList);
    LayoutKit::Bind(this, BtnRemove, &FullMessageScript::OnRemove);
    LayoutKit::Bind(this, BtnAccept, &FullMessageScript::OnAccept);
}

void FullMessageScript::OnEnable() {
    if (auto* b = btnBack.Get()) b->SetActive(false);
    if (auto* c = contend.Get()) c->SetActive(false);
}

void FullMessageScript::Init(const InboxMessageModel& userNotify, const std::string& decription) {
    GetGameObject()->SetActive(true);
    if (auto* t = TxtTitle.Get()) t->SetText(userNotify.Subject);
    if (auto* t = TxtContent.Get()) t->SetText(userNotify.Body);
    if (auto* t = TxtDecription.Get()) t->SetText(decription);
    MessageEntry::ShowActions(userNotify, BtnRemove.Get(), BtnAccept.Get(), TXTAcceptButton.Get());
}

void FullMessageScript::OnAccept() {
    if (IGiftClaimPanel* panel = getTurnVQMM.Get()) {
        panel->inboxId = id;
        panel->Show();
    }
    GetGameObject()->SetActive(false);
}

void FullMessageScript::OnBackToList() {
    Handle<FullMessageScript> self(this);
    InboxManager::Fetch(
        [self](const std::optional<InboxManager::List>& list) {
            if (!list) return;
            auto inbox = InboxManager::Instance();
            if (inbox.IsAlive()) inbox->Init(*list, inbox->CurrentSlide);
            if (FullMessageScript* view = self.Get()) view->Hide();
        },
        [] {
            if (auto inbox = InboxManager::Instance(); inbox.IsAlive()) inbox->ShowEmptyInbox();
        });
}

void FullMessageScript::OnRemove() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    Handle<FullMessageScript> self(this);
    connector->DeleteMessage(id, [self] {
        InboxManager::Fetch(
            [self](const std::optional<InboxManager::List>& list) {
                if (auto inbox = InboxManager::Instance(); inbox.IsAlive()) inbox->Init(list);
                if (FullMessageScript* view = self.Get()) view->Hide();
            },
            [self] {
                if (auto inbox = InboxManager::Instance(); inbox.IsAlive()) {
                    inbox->Init(std::nullopt);
                    inbox->ShowEmptyInbox();
                }
                if (FullMessageScript* view = self.Get()) view->Hide();
            });
    });
}

// Back on the list: the list area the view hid shows again.
void FullMessageScript::Hide() {
    GetGameObject()->SetActive(false);
    if (auto* c = contend.Get()) c->SetActive(true);
}

void FullMessageScript::OnCloned(const Platform::CloneMap& map) {
    map.Remap(TxtTitle);
    map.Remap(TxtDecription);
    map.Remap(TxtContent);
    map.Remap(TXTAcceptButton);
    map.Remap(BtnInbox);
    map.Remap(BtnRemove);
    map.Remap(BtnAccept);
    map.Remap(contend);
    map.Remap(btnBack);
    map.Remap(getTurnVQMM);
}

std::string FullMessageScript::Describe() const {
    std::string text = "message #" + std::to_string(id);
    if (const Platform::Text* t = TxtTitle.Get()) text += " " + t->GetText();
    return text;
}

FullMessageScript* FullMessageScript::Build(Platform::GameObject* parent) {
    using namespace LayoutKit;
    auto* go = Node("FullMessage", parent, false);
    go->AddComponent<Platform::Image>();
    auto* view = go->AddComponent<FullMessageScript>();
    view->TxtTitle = AddText(go, "TxtTitle", "");
    view->TxtDecription = AddText(go, "TxtDecription", "");
    view->TxtContent = AddText(go, "TxtContent", "");
    view->BtnInbox = AddButton(go, "BtnInbox", "Back");
    view->BtnRemove = AddButton(go, "BtnRemove", "Delete");
    view->BtnAccept = AddButton(go, "BtnAccept", "", false);
    view->TXTAcceptButton = AddText(view->BtnAccept->GetGameObject(), "Text", "");
    return view;
}
