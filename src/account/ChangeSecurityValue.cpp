/*
 * Sends one changed contact value to the account update and closes the form once the account has
 * been read again. The derived form supplies the field kind, the input and the view to bring back
 * through virtual methods, so the whole flow lives here.
 */
#include "account/ChangeSecurityValue.h"

#include "account/FormFields.h"
#include "account/SecurityAccount.h"
#include "account/Visibility.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "net/rest/RestAnswer.h"

using namespace FormFields;
using Platform::Handle;

void ChangeSecurityValue::Start() {
    LayoutKit::Bind(this, BtnChange, &ChangeSecurityValue::ChangeClick);
    LayoutKit::Bind(this, BtnBack, &ChangeSecurityValue::Close);
}

void ChangeSecurityValue::ChangeClick() {
    ::Connector* connector = Rest();
    if (!connector) return;
    const std::string value = Read(Input());
    const Field field = Changes();
    auto only = [&](Field f) { return field == f ? value : std::string(); };
    ShowLoading();
    Handle<ChangeSecurityValue> self(this);
    connector->UpdateAccount(
        only(Field::Mobile), "", only(Field::Email), only(Field::Tavlo),
        [self](const ClientMessage<Platform::Json::Raw>& m) {
            // An answered request is not yet a success; another code leaves the form open with its
            // typed value.
            if (m.Code != ClientMessageCode::Done) {
                SecurityAccount::Notify(RestAnswer::CodeText(m));
                return;
            }
            auto gm = GameManager::Instance();
            if (gm)
                gm->GetAccountInfo([self] {
                    // Closing waits for the refresh, and the handle skips a form that has gone
                    // meanwhile.
                    if (auto* form = self.Get()) form->Close();
                });
        },
        [](const std::string& text) {
            SecurityAccount::Notify(text);
            HideLoading();
        });
}

void ChangeSecurityValue::Close() {
    Visibility::SetShown(Old(), true);
    GetGameObject()->SetActive(false);
    if (ClearOnClose()) Empty(Input());
}

void ChangeSecurityValue::OnCloned(const Platform::CloneMap& map) {
    // Input() and Old() return references, so this remaps the derived form's own handles.
    RemapAll(map, BtnBack, BtnChange, Input(), Old());
}
