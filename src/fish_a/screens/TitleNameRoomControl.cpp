#include "fish_a/screens/TitleNameRoomControl.h"

#include "core/VerrinLocalization.h"
#include "core/VerrinLocalizedImage.h"
#include "fish_a/core/util/AppUtils.h"

namespace Vurev {

void TitleNameRoomControl::SetTexts(int64_t money, int64_t idRoom, bool battle) {
    if (auto* t = moneyRoom.Get()) {
        t->SetText(AppUtils::FormatMoney4(money));
        t->GetGameObject()->SetActive(battle);
    }
    if (auto* t = roomId.Get()) t->SetText("#" + std::to_string(idRoom));
    if (auto* n = nameRoomObj.Get()) n->SetActive(!battle);
}

void TitleNameRoomControl::SetTitleRoom(const std::string& name, int64_t money, int64_t idRoom) {
    if (auto* image = nameLbl.Get()) image->SetPhraseName(name);
    if (auto* t = tierName.Get())
        t->SetText(VerrinLocalization::GetTranslationText(AppUtils::GetRoomNameFromMoney(static_cast<int32_t>(money))));
    SetTexts(money, idRoom, false);
}

void TitleNameRoomControl::SetTitleBattle(int64_t money, int64_t idRoom) { SetTexts(money, idRoom, true); }

std::string TitleNameRoomControl::Describe() const {
    const auto* n = nameRoomObj.Get();
    return std::string("room title, ") + (n && n->ActiveSelf() ? "tier picture" : "bet");
}

}  // namespace Vurev
