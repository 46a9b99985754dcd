/*
 * Swaps the detail page for the history list on Back, and remaps the page's handles when it is
 * cloned.
 */
#include "account/ShowDetailInfo.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "lobby/LayoutKit.h"

void ShowDetailInfo::Start() { LayoutKit::Bind(this, btnBack, &ShowDetailInfo::Back); }

void ShowDetailInfo::Back() {
    // When the list is absent this does nothing and the page still hides.
    Visibility::SetShown(historyContend, true);
    GetGameObject()->SetActive(false);
}

void ShowDetailInfo::OnCloned(const Platform::CloneMap& map) {
    FormFields::RemapAll(map, tranID, time, service, description, amount, btnBack, historyContend);
}
