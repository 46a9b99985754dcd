#include "payments/SuccessChuyenKhoan.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/PanelChuyenKhoan.h"
#include "payments/PaymentForm.h"

void SuccessChuyenKhoan::Start() { LayoutKit::Bind(this, back, &SuccessChuyenKhoan::Back); }

void SuccessChuyenKhoan::OnEnable() {
    if (TxtGoldValue) TxtGoldValue->SetText(TotalGold ? Utils::NumberGroupAll(*TotalGold) : std::string());
    if (TotalGold)
        PaymentForm::WriteBalances(TotalGold, std::nullopt);
    else
        PaymentForm::FetchAccount();
}

void SuccessChuyenKhoan::Back() {
    GetGameObject()->SetActive(false);
    Platform::GameObject* input = chuyenkhoanInput.Get();
    if (!input) return;
    input->SetActive(true);
    if (Platform::GameObject* form = input->Parent())
        if (auto* transfer = form->GetComponent<PanelChuyenKhoan>()) transfer->ShowGoldBalance();
}
