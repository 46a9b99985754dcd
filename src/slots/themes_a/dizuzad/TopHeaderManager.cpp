/*
 * Writes the balance through the counting number when there is one, otherwise straight into the
 * text. An absent account changes nothing.
 */
#include "slots/themes_a/dizuzad/TopHeaderManager.h"

#include "core/Utils.h"

namespace Dizuzad::Managers {

void TopHeaderManager::ShowUpdateAccountInfo(const std::optional<AccountModel>& account) {
    if (account) SetBalance(account->GoldBalance);
}

void TopHeaderManager::SetBalance(int64_t value) {
    if (TextNumberHelper* number = BalanceNumber.Get()) number->SetTo(value);
    else if (Platform::Text* text = TxtBalance.Get()) text->SetText(::Utils::NumberGroup(value));
}

int64_t TopHeaderManager::ShownBalance() const {
    const TextNumberHelper* number = BalanceNumber.Get();
    // Without the counting number this is 0, even if the plain text shows an amount.
    return number ? number->GetValue() : 0;
}

}  // namespace Dizuzad::Managers
