/*
 * Drives the second-factor form in two independent requests: GetOtp asks for a code to be
 * delivered, and LoginOTPEvent sends the typed one. Both read the chosen kind afresh from the
 * dropdown, so the form keeps no copy that could fall out of step. OnConfirmAnswer sorts the
 * confirmation into unreadable, refused or signed in; each of these ends hides the loading overlay
 * that LoginOTPEvent put up. Callbacks reach the form through a handle, as it may be gone when an
 * answer comes.
 */
#include "account/LoginOTP.h"

#include "account/FormFields.h"
#include "account/OtpSelector.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "net/records/AccountModel.h"
#include "net/rest/ClientMessage.h"
#include "net/rest/RestAnswer.h"
#include "net/rest/SignInScreens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"

using Platform::Handle;

namespace {

std::string OtpPhrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

::Connector* RestClient() {
    auto gm = GameManager::Instance();
    return gm ? gm->Connector.Get() : nullptr;
}

}  // namespace

void LoginOTP::Start() {
    LayoutKit::Bind(this, login, &LoginOTP::LoginOTPEvent);
    LayoutKit::Bind(this, BtnGetOtp, &LoginOTP::GetOtp);
}

void LoginOTP::OnEnable() {
    if (auto* list = showListObject.Get()) {
        Handle<LoginOTP> self(this);
        chooseSub_ = list->OnChooseItem.Subscribe(this, [self] {
            if (auto* form = self.Get()) form->OnChooseOtp();
        });
    }
    // Draws the note and button once by hand, because the subscription reports only later choices.
    OnChooseOtp();
}

void LoginOTP::OnDisable() {
    // The id belongs to the subscription made in OnEnable; without this pairing each showing would
    // add another listener.
    if (auto* list = showListObject.Get()) list->OnChooseItem.Unsubscribe(chooseSub_);
    chooseSub_ = 0;
    if (auto* line = notify.Get()) line->GetGameObject()->SetActive(false);
    if (auto* field = inputOTP.Get()) field->SetTextWithoutNotify("");
}

// Without a dropdown the kind is an empty text, which GetOtp treats like any kind but "1": it asks
// Tavlo.
std::string LoginOTP::Kind() const { return showListObject ? showListObject->ValueObject() : std::string(); }

void LoginOTP::OnChooseOtp() {
    const std::string kind = Kind();
    if (auto* text = TxtNote.Get()) text->SetText(OtpPhrase(OtpSelector::NoteKey(kind)));
    if (auto* get = BtnGetOtp.Get()) get->GetGameObject()->SetActive(OtpSelector::HasGetButton(kind));
}

void LoginOTP::ShowNotify(const std::string& text, bool success) { FormFields::SayOutcome(notify, text, success); }

void LoginOTP::GetOtp() {
    ::Connector* connector = RestClient();
    if (!connector) return;
    Handle<LoginOTP> self(this);
    // Builds the success callback for a given phrase key. The key is a bare pointer kept until the
    // answer comes, so pass only string literals; the phrase itself is looked up at that moment.
    auto sent = [self](const char* key) {
        return [self, key] {
            if (auto* form = self.Get()) form->ShowNotify(OtpPhrase(key), true);
        };
    };
    auto failed = [self](const std::string& text) {
        if (auto* form = self.Get()) form->ShowNotify(text, false);
    };
    if (Kind() == "1") {
        auto gm = GameManager::Instance();
        // Kind "1" asks for an SMS and reports "se76"; the currency falls back to 1 without a game
        // manager. Kind "3" takes the other branch and reports "se82".
        connector->GetSmsOtpNotLogin(gm ? gm->CurrencyId : 1, LoginSmsService, Username(), sent("se76"), failed);
    } else {
        connector->GetTavloOtpNotLogin(Username(), sent("se82"), failed);
    }
}

void LoginOTP::LoginOTPEvent() {
    ::Connector* connector = RestClient();
    if (!connector) return;
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
    Handle<LoginOTP> self(this);
    // A request that fails in transport makes no call: the overlay ends by its own time limit.
    connector->LoginOtp(inputOTP ? inputOTP->GetText() : std::string(), Kind(),
                        [self](const Platform::Http::Response& answer) {
                            if (auto* form = self.Get()) form->OnConfirmAnswer(answer);
                        });
}

void LoginOTP::Refused() {
    if (auto* line = notify.Get()) line->GetGameObject()->SetActive(true);
    if (auto* field = inputOTP.Get()) field->SetTextWithoutNotify("");
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

void LoginOTP::OnConfirmAnswer(const Platform::Http::Response& answer) {
    auto gm = GameManager::Instance();
    if (answer.Text().empty()) {
        Refused();
        return;
    }
    std::string error;
    auto m = Platform::Json::Read<ClientMessage<AccountModel>>(answer.Text(), &error);
    // An unreadable answer is only logged and the overlay hidden; the typed code stays in its
    // field, unlike after Refused.
    if (!m) {
        Platform::Log::Error("The one-time-password answer cannot be read: " + error);
        if (gm) gm->HideLoading();
        return;
    }
    // Both a code from 0 up and an account are needed. Code -5 with an account is refused, code 3
    // with an account signs in, and Done without an account is refused with "me11" as its toast.
    if (static_cast<int32_t>(m->Code) < 0 || !m->Data) {
        Refused();
        // A "success" without the account is no sign-in: it ends as the password sign-in's does.
        const bool emptySuccess = m->Code == ClientMessageCode::Done;
        if (gm)
            gm->ShowMessage(emptySuccess ? VerrinLocalization::GetTranslationText("me11") : RestAnswer::CodeText(*m),
                            3.5f);
        return;
    }
    // Any code from 0 up with an account signs in: the server hands the token over with it.
    if (::Connector* connector = RestClient()) connector->SetToken(m->Message);
    // Only the first parameter is read, as the voice token; with no parameters the holder keeps
    // what it has.
    if (m->Prms && !m->Prms->empty())
        if (auto* voice = GetEngine().FindObjectOfType<IVoiceTokenHolder>(true))
            voice->SetVoiceToken(m->Prms->front().ScalarText());
    if (auto* line = notify.Get()) line->GetGameObject()->SetActive(false);
    if (gm) {
        // The account is stored before LoginOK runs, and the token was handed to the connector
        // above, so whatever LoginOK sets off finds both in place.
        gm->AccountInfo = *m->Data;
        gm->LoginOK(false);
        gm->HideLoading();
    }
    // Hiding comes last, as it runs OnDisable, which drops the subscription and clears the code.
    GetGameObject()->SetActive(false);
}
