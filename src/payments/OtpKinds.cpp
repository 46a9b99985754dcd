/*
 * Turns a kind text into the button state, the note and the code request that belong to it.
 */
#include "payments/OtpKinds.h"

#include "core/appcore/GameManager.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"

void OtpKinds::Apply(const std::string& kind, Platform::Button* getCode, Platform::Text* note) {
    if (getCode) getCode->GetGameObject()->SetActive(kind != "2");
    if (note) note->SetText(PaymentForm::Phrase(kind == "1" ? "se26" : kind == "2" ? "se33" : "se81"));
}

// Kind "2" would take the push branch here; Apply hides the button for it. The answer may come
// late, so `say` keeps the Handle and resolves it only then.
void OtpKinds::Request(const std::string& kind, int32_t smsService, const Platform::Handle<Platform::Text>& notify) {
    auto say = [notify](const std::string& text) { PaymentForm::Notice(notify.Get(), text, false); };
    if (kind == "1") {
        auto gm = GameManager::Instance();
        IShopConnector::Current().GetSmsOtp(gm ? gm->CurrencyId : 1, smsService,
                                            [say] { say(PaymentForm::Phrase("se76")); }, say);
    } else {
        IShopConnector::Current().GetTavloOtp(0, [say] { say(PaymentForm::Phrase("se82")); }, say);
    }
}
