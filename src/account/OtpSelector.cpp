/*
 * Keeps the code-request row of a form in step with its kind dropdown and sends the request for a
 * code. Enabling subscribes to the dropdown and also redraws once, since the kind may have changed
 * while nobody listened here. A form that submits a code asks Kind() at that moment, as
 * PanelDongBang does.
 */
#include "account/OtpSelector.h"

#include "account/FormFields.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;

// Kinds other than "1" and "2" share the last note, so "3" and the empty kind both give "se81".
const char* OtpSelector::NoteKey(const std::string& kind) {
    return kind == "1" ? "se26" : kind == "2" ? "se33" : "se81";
}

void OtpSelector::Start() { LayoutKit::Bind(this, BtnGetOtp, &OtpSelector::GetOtp); }

void OtpSelector::OnEnable() {
    if (auto* list = showListObject.Get()) {
        Handle<OtpSelector> self(this);
        chooseSub_ = list->OnChooseItem.Subscribe(this, [self] {
            if (auto* selector = self.Get()) selector->OnChooseOtp();
        });
    }
    OnChooseOtp();
}

void OtpSelector::OnDisable() {
    if (auto* list = showListObject.Get()) list->OnChooseItem.Unsubscribe(chooseSub_);
    chooseSub_ = 0;
}

std::string OtpSelector::Kind() const { return showListObject ? showListObject->ValueObject() : std::string(); }

void OtpSelector::OnChooseOtp() {
    const std::string kind = Kind();
    SetText(TxtNote, Phrase(NoteKey(kind)));
    if (auto* get = BtnGetOtp.Get()) get->GetGameObject()->SetActive(HasGetButton(kind));
}

void OtpSelector::GetOtp() {
    ::Connector* connector = Rest();
    if (!connector) return;
    // The callbacks hold the message line and not the selector, so an outcome can still be written
    // after the selector is gone.
    const Handle<Platform::Text> line = notify;
    auto sent = [line](const char* key) {
        return [line, key] { SayOutcome(line, Phrase(key), true); };
    };
    auto failed = [line](const std::string& text) { SayOutcome(line, text, false); };
    if (Kind() == "1") {
        auto gm = GameManager::Instance();
        connector->GetSmsOtp(gm ? gm->CurrencyId : 1, serviceId, sent("se76"), failed);
    } else {
        connector->GetTavloOtp(0, sent("se82"), failed);
    }
}

void OtpSelector::OnCloned(const Platform::CloneMap& map) { RemapAll(map, showListObject, BtnGetOtp, TxtNote, notify); }
