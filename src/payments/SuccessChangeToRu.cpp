#include "payments/SuccessChangeToRu.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/PaymentForm.h"

void SuccessChangeToRu::Start() { LayoutKit::Bind(this, BtnBack, &SuccessChangeToRu::Close); }

void SuccessChangeToRu::OnEnable() {
    for (auto* text : {&TextRuValue, &TextMoxValue})
        if (Platform::Text* t = text->Get()) t->SetText("");
    if (TextRuValue) TextRuValue->SetText(Utils::NumberGroupAll(RuValue));
    if (TextMoxValue) TextMoxValue->SetText(Utils::NumberGroupAll(MoxValue));
    PaymentForm::FetchAccount();
}

void SuccessChangeToRu::Close() {
    if (auto* panel = PanelChuyen.Get()) panel->SetActive(true);
    GetGameObject()->SetActive(false);
}

void SuccessChangeToRu::OnCloned(const Platform::CloneMap& map) {
    map.Remap(TextRuValue);
    map.Remap(TextMoxValue);
    map.Remap(BtnBack);
    map.Remap(PanelChuyen);
}
