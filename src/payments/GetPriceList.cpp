#include "payments/GetPriceList.h"

#include "payments/PanelNapThe.h"

void GetPriceList::GetList(const ChooseCard& row) {
    Platform::GameObject* holder = panelNapMox.Get();
    if (auto* form = holder ? holder->GetComponent<PanelNapThe>() : nullptr) form->MenhGia(row.value);
}
