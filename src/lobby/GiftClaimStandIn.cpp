#include "lobby/GiftClaimStandIn.h"

#include "core/VerrinLocalization.h"
#include "lobby/InboxManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"

namespace {

void InboxTitle(const char* key) {
    auto inbox = InboxManager::Instance();
    if (Platform::Text* title = inbox.IsAlive() ? inbox->TxtTitle.Get() : nullptr)
        title->SetText(VerrinLocalization::GetTranslationText(key));
}

}  // namespace

void GiftClaimStandIn::Start() {
    if (Platform::Button* back = BtnBack.Get()) {
        Platform::Handle<Platform::GameObject> panel(GetGameObject());
        back->OnClick().AddListener(this, [panel] {
            if (auto* p = panel.Get()) p->SetActive(false);
        });
    }
}

void GiftClaimStandIn::OnEnable() {
    InboxTitle("ib11");
    if (Platform::Text* info = TxtInfo.Get()) info->SetText("#" + std::to_string(inboxId));
}

void GiftClaimStandIn::OnDisable() { InboxTitle("ib1"); }

void GiftClaimStandIn::OnCloned(const Platform::CloneMap& map) {
    map.Remap(TxtInfo);
    map.Remap(BtnBack);
}

GiftClaimStandIn* GiftClaimStandIn::Build(Platform::GameObject* parent) {
    auto* go = LayoutKit::Node("PanelGetTurn", parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<GiftClaimStandIn>();
    panel->TxtInfo = LayoutKit::AddText(go, "TxtInfo", "");
    panel->BtnBack = LayoutKit::AddButton(go, "BtnBack", "Back");
    return panel;
}
