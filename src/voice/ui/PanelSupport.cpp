/*
 * Prepares the support and admin rows and keeps at most one of them selected by clicks.
 */
#include "voice/ui/PanelSupport.h"

#include "voice/ui/ChatUi.h"

void PanelSupport::Start() {
    Platform::Handle<PanelSupport> self(this);
    // Each row is set up on its own, so one still works when the other is absent.
    if (auto* s = UserSupport.Get()) {
        s->Init();
        ChatUi::OnClick(s->Button.Get(), this, [self] {
            if (auto* p = self.Get()) p->OnClickUserSupport();
        });
    }
    if (auto* a = UserAdmin.Get()) {
        a->Init();
        ChatUi::OnClick(a->Button.Get(), this, [self] {
            if (auto* p = self.Get()) p->OnClickUserAdmin();
        });
    }
}

void PanelSupport::OnClickUserSupport() {
    // The other row is deselected before this one is selected, so the two are not selected
    // together.
    if (auto* a = UserAdmin.Get()) a->UnSelect();
    if (auto* s = UserSupport.Get()) s->Select();
}

void PanelSupport::OnClickUserAdmin() {
    if (auto* s = UserSupport.Get()) s->UnSelect();
    if (auto* a = UserAdmin.Get()) a->Select();
}
