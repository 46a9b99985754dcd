/*
 * Shows the account name with one bound contact value and requests a code for it. The derived form
 * picks the value and the channel, by SMS or through the Tavlo app. The labels are filled from the
 * account at each showing and blanked on hiding, so they do not carry over old data.
 */
#include "account/ContactForm.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;

namespace {
constexpr int32_t kContactServiceId = 15;
}

void ContactForm::Start() {
    LayoutKit::Bind(this, BtnGetOtp, &ContactForm::GetOtp);
    LayoutKit::Bind(this, btnBack, &ContactForm::Back);
}

void ContactForm::OnEnable() {
    auto gm = GameManager::Instance();
    // Without a loaded account the labels keep the blanks OnDisable left.
    if (!gm || !gm->AccountInfo) return;
    SetText(accountName, gm->AccountInfo->Username.value_or(""));
    SetText(valueText, Value(*gm->AccountInfo));
}

void ContactForm::OnDisable() {
    SetText(accountName, "");
    SetText(valueText, "");
}

void ContactForm::GetOtp() {
    ::Connector* connector = Rest();
    if (!connector) return;
    // The callbacks hold the message line's handle rather than the form, so a late answer still
    // finds the line if it exists and is skipped if it has gone.
    const Handle<Platform::Text> line = notify;
    auto failed = [line](const std::string& text) { Say(line, text); };
    if (BySms()) {
        auto gm = GameManager::Instance();
        connector->GetSmsOtp(gm ? gm->CurrencyId : 1, kContactServiceId, [line] { Say(line, Phrase("se76")); }, failed);
    } else {
        connector->GetTavloOtp(0, [line] { Say(line, Phrase("se82")); }, failed);
    }
}

void ContactForm::Back() {
    Visibility::SetShown(panelMain, true);
    GetGameObject()->SetActive(false);
}

void ContactForm::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, accountName, valueText, btnBack, BtnGetOtp, inputOTP, panelMain, notify);
}
