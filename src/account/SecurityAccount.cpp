/*
 * Passes messages to the security window if one exists and runs the account fetch behind the
 * loading overlay; without a game manager, Refresh drops `then` and shows nothing.
 */
#include "account/SecurityAccount.h"

#include "account/FormFields.h"
#include "account/PanelBaoMat.h"
#include "core/appcore/GameManager.h"

void SecurityAccount::Notify(const std::string& text) {
    if (auto window = PanelBaoMat::Instance()) window->ShowNotify(text);
}

void SecurityAccount::Refresh(std::function<void()> then) {
    auto gm = GameManager::Instance();
    if (!gm) return;
    FormFields::ShowLoading();
    gm->GetAccountInfo([then = std::move(then)] {
        FormFields::HideLoading();
        if (then) then();
    });
}
