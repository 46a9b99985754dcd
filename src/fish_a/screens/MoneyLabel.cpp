/*
 * Reads the shared player record on each frame and rewrites both balance labels, so a balance
 * change needs no signal; an unbound label is skipped.
 */
#include "fish_a/screens/MoneyLabel.h"

#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/util/AppUtils.h"

namespace Vurev {

void MoneyLabel::Update() {
    const MainPlayerInfo& player = MainPlayerInfo::Instance();
    if (Platform::Text* gem = lbGem.Get()) gem->SetText(AppUtils::FormatMoney4(player.gem));
    if (Platform::Text* mox = lbMox.Get()) mox->SetText(AppUtils::FormatMoney4(player.GetMox()));
}

}  // namespace Vurev
