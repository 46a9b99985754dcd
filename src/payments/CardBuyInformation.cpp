#include "payments/CardBuyInformation.h"

#include "core/Utils.h"

void CardBuyInformation::Fill(const CardInfo& card) {
    auto put = [](const Platform::Handle<Platform::Text>& t, const std::string& text) {
        if (Platform::Text* label = t.Get()) label->SetText(text);
    };
    put(txtNameCard, card.CategoryName);
    put(txtValueCard, Utils::NumberGroupAll(card.Value));
    put(txtCardCode, card.Code);
    put(txtCardSeri, card.Serial);
    put(txtExpriredDate, card.ExpriredDateFormat);
    put(txtExportDate, card.ExportDateFormat);
    put(txtOrderID, std::to_string(card.ExportOrderID));
}

void CardBuyInformation::OnCloned(const Platform::CloneMap& map) {
    for (auto* t : {&txtNameCard, &txtValueCard, &txtCardCode, &txtCardSeri, &txtExpriredDate, &txtExportDate, &txtOrderID})
        map.Remap(*t);
}
