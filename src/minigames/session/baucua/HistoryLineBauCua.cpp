/*
 * Links a history row to the detail view: a click hides the listing, hands over the row's record
 * and switches the view on.
 */
#include "minigames/session/baucua/HistoryLineBauCua.h"

#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/DetailHistoryBauCuaManager.h"

using Platform::Handle;

void HistoryLineBauCua::Start() {
    if (auto* b = btnDetailInformation.Get()) {
        b->OnClick().RemoveAllListeners();
        Handle<HistoryLineBauCua> self(this);
        b->OnClick().AddListener(this, [self] {
            if (auto* l = self.Get()) l->ShowDetail();
        });
    }
}

void HistoryLineBauCua::ShowDetail() {
    Cells::SetShown(panelHistory, false);
    if (auto* d = panelDetail.Get()) {
        // The record goes in before the view is switched on, because the view reads it while being
        // enabled; the other way round it would show the previous session.
        d->detail = detail;
        d->GetGameObject()->SetActive(false);  // each opening fills it afresh
        d->GetGameObject()->SetActive(true);
    }
}

void HistoryLineBauCua::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&txtSession, &txtTime, &txtRoom, &txtResult, &txtBetValue, &txtPrizeValue}) map.Remap(*h);
    map.Remap(btnDetailInformation);
    map.Remap(panelDetail);
    map.Remap(panelHistory);
}
