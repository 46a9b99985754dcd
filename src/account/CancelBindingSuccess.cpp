/*
 * Reloads the account and then switches the security window back to its information tab.
 * CancelBindingForm calls the load after a successful cancel, and the back button repeats it. The
 * window changes only inside the account callback, and only if this panel still exists.
 */
#include "account/CancelBindingSuccess.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"

using Platform::Handle;
using Visibility::SetShown;

void CancelBindingSuccess::Start() { LayoutKit::Bind(this, btnBack, &CancelBindingSuccess::LoadAccountInformation); }

void CancelBindingSuccess::LoadAccountInformation() {
    SetShown(btnBack, false);
    auto gm = GameManager::Instance();
    if (!gm) return;
    Handle<CancelBindingSuccess> self(this);
    gm->GetAccountInfo([self] {
        auto* panel = self.Get();
        if (!panel) return;
        SetShown(panel->thongTinBaoMat, true);
        if (auto* header = panel->headerBaoMat.Get()) {
            // The kind is set before LoadKindPanel so that the header loads the information tab
            // and not the one shown before.
            header->kindShow = HeaderBaoMat::KindShowPanel::ThongTin;
            header->LoadKindPanel();
        }
        panel->GetGameObject()->SetActive(false);
        SetShown(panel->panelMain, true);
        SetShown(panel->panelSMSPlus, false);
    });
}

void CancelBindingSuccess::OnCloned(const Platform::CloneMap& map) {
    FormFields::RemapAll(map, headerBaoMat, btnBack, thongTinBaoMat, panelMain, panelSMSPlus);
}
