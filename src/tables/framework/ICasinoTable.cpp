#include "tables/framework/ICasinoTable.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"

Platform::Routine ICasinoTableBase::OtherDeviceRoutine() {
    if (auto gm = GameManager::Instance()) gm->ShowMessage(Utils::ConvertCasinoError(-20024).value_or(""), 3.5f);
    co_await Platform::WaitForSeconds(3);
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}
