/*
 * Sends the typed nickname to the server and completes the sign-in when it is accepted. The
 * button's click reads the field and passes the text to the connector, which answers through one
 * of two callbacks. Both hold a handle to the form instead of a plain pointer, so an answer that
 * finds the form gone leaves its widgets alone.
 */
#include "account/UpdateProfileManager.h"

#include "account/PanelProfile.h"
#include "core/appcore/GameManager.h"

using Platform::Handle;

void UpdateProfileManager::Start() {
    if (auto* button = BtnUpdate.Get()) {
        Handle<UpdateProfileManager> self(this);
        button->OnClick().AddListener(this, [self] {
            UpdateProfileManager* form = self.Get();
            if (form) form->UpdateProfile(form->IfNickName ? form->IfNickName->GetText() : std::string());
        });
    }
}

void UpdateProfileManager::Init(const std::string& nickName) {
    if (auto* field = IfNickName.Get()) field->SetTextWithoutNotify(nickName);
}

void UpdateProfileManager::UpdateProfile(const std::string& nickName) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    // With no game manager or connector the click ends here, without a notice.
    if (!connector) return;
    Handle<UpdateProfileManager> self(this);
    connector->UpdateNickname(
        nickName,
        [self] {
            auto core = GameManager::Instance();
            if (core) {
                core->HideLoading();
                core->UpdateAccountInfo();
            }
            // Only this step needs the form; the others run even when it is gone.
            if (UpdateProfileManager* form = self.Get()) form->Init("");
            if (auto profile = PanelProfile::Instance()) profile->Close();
        },
        [self](const std::string& text) {
            if (UpdateProfileManager* form = self.Get())
                if (auto* notice = form->TxtNotice.Get()) notice->SetText(text);
        });
}

void UpdateProfileManager::OnDisable() { Init(""); }
