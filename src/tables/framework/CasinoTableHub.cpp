#include "tables/framework/CasinoTableHub.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"

bool CasinoReplyRule::Check(int64_t& code) const {
    if (remapBet) {
        if (code == -11000) code = -110001;
        else if (code == -10007) code = -100071;
    }
    const bool failed = fails == Fails::NonZero ? code != 0 : code < 0;
    if (!failed) return true;
    if (!quiet) {
        // No format parameters: a phrase that wants them is shown as it stands.
        if (auto gm = GameManager::Instance())
            gm->ShowMessage(Utils::ConvertCasinoError(code).value_or("ca" + std::to_string(code)), 3.5f);
    }
    return false;
}
