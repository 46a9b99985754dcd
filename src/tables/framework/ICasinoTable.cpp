/*
 * The message and closing behaviour shared by the casino tables.
 */
#include "tables/framework/ICasinoTable.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"

Platform::Routine ICasinoTableBase::OtherDeviceRoutine() {
    ShowCasinoMessage(-20024);
    co_await Platform::WaitForSeconds(3);
    // Looked up only after the wait, since the manager may have gone meanwhile.
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}

void ICasinoTableBase::ShowCasinoMessage(int64_t code, const nlohmann::json& args) {
    if (code == 0) return;
    // A code without a text shows as "ca" and its number, such as "ca-20024".
    if (auto gm = GameManager::Instance())
        gm->ShowMessage(Utils::ConvertCasinoError(code, args).value_or("ca" + std::to_string(code)), 3.5f);
}
