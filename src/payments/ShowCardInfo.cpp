#include "payments/ShowCardInfo.h"

#include "lobby/LayoutKit.h"
#include "payments/CardBuyInformation.h"
#include "payments/MenhGiaMuaTheManager.h"
#include "payments/PanelMuathe.h"
#include "payments/PaymentForm.h"

void ShowCardInfo::Start() { LayoutKit::Bind(this, btnBack, &ShowCardInfo::Back); }

void ShowCardInfo::Show() {
    // Shown already: the new cards replace the rows (a history mode showing fetches nothing).
    if (GetGameObject()->ActiveSelf())
        GetResult();
    else
        GetGameObject()->SetActive(true);
}

void ShowCardInfo::HideRows() {
    for (auto& row : listCard)
        if (Platform::GameObject* go = row.Get()) go->SetActive(false);
}

void ShowCardInfo::GetResult() {
    HideRows();
    const bool bought = kindshow == kindShow::whenbuy;
    const std::vector<CardInfo>& cards = bought ? buyCardInfoResponse : cardInfoResponse;
    for (size_t i = 0; i < cards.size(); ++i) {
        Platform::GameObject* row = MenhGiaMuaTheManager::RowAt(listCard, i);
        if (!row) break;
        if (auto* info = row->GetComponent<CardBuyInformation>()) info->Fill(cards[i]);
        row->SetActive(true);
    }
    if (bought) PaymentForm::FetchAccount();
}

void ShowCardInfo::Back() {
    if (Platform::GameObject* view = panelMuaThe.Get()) {
        view->SetActive(true);
        Platform::GameObject* parent = view->Parent();
        if (auto* form = parent ? parent->GetComponent<PanelMuathe>() : nullptr) form->GetPrice();
    }
    GetGameObject()->SetActive(false);
}

void ShowCardInfo::OnCloned(const Platform::CloneMap& map) {
    map.Remap(panelMuaThe);
    map.Remap(btnBack);
    for (auto& row : listCard) map.Remap(row);
}

std::string ShowCardInfo::Describe() const {
    return std::string(kindshow == kindShow::whenbuy ? "whenbuy" : "history") +
           " cards=" + std::to_string((kindshow == kindShow::whenbuy ? buyCardInfoResponse : cardInfoResponse).size());
}
