/*
 * Shows one of three safe panels in place of the chooser. Start wires the three buttons, OnEnable
 * requests the reserve record, and OnDisable puts the chooser back, so the next showing begins
 * there. The callbacks hold handles and test them before use, since a click or an answer may find
 * its object gone.
 */
#include "account/PanelKetAnToan.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"

using Platform::GameObject;
using Platform::Handle;
using Visibility::SetShown;

void PanelKetAnToan::Start() {
    Handle<PanelKetAnToan> self(this);
    // The target comes as a pointer to member because the three handles differ in type; it is read
    // at click time.
    auto opens = [this, self](const Handle<Platform::Button>& button, auto panel) {
        if (auto* b = button.Get())
            b->OnClick().AddListener(this, [self, panel] {
                auto* tab = self.Get();
                if (!tab) return;
                SetShown(tab->*panel, true);
                SetShown(tab->panelChoose, false);
            });
    };
    opens(btnDongBang, &PanelKetAnToan::panelDongBang);
    opens(btnVipPoint, &PanelKetAnToan::panelVipPoint);
    opens(btnGift, &PanelKetAnToan::panelGift);
}

void PanelKetAnToan::OnEnable() {
    ::Connector* connector = FormFields::Rest();
    auto gm = GameManager::Instance();
    if (!connector || !gm) return;
    const Handle<PanelDongBang> lock = panelDongBang;
    // The callback captures only the lock panel's handle, so an answer that arrives after this tab
    // has closed touches nothing of the tab.
    connector->GetStockAccount(gm->CurrencyId, 0, [lock] {
        if (auto* panel = lock.Get(); panel && panel->GetGameObject()->ActiveInHierarchy()) panel->ShowBalances();
    });
}

void PanelKetAnToan::OnDisable() {
    SetShown(panelDongBang, false);
    SetShown(panelVipPoint, false);
    SetShown(panelGift, false);
    SetShown(panelChoose, true);
}

void PanelKetAnToan::OnCloned(const Platform::CloneMap& map) {
    FormFields::RemapAll(map, btnDongBang, btnVipPoint, btnGift, panelDongBang, panelVipPoint, panelGift, panelChoose);
}
