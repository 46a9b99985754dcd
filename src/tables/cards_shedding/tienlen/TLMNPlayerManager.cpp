/*
 * Shows a seat's Tien Len result. ShowResult clears the seat, shows a win or loss by the sign of
 * the money, then lets the result family replace or extend that, and finally labels a loser with
 * the instant-win type. Instant-win names go through ToiTrangKey for winner and loser alike.
 */
#include "tables/cards_shedding/tienlen/TLMNPlayerManager.h"

#include "platform/engine/core/GameObject.h"

using namespace TienLenMienNam;

std::string TLMNPlayerManager::ToiTrangKey(ToiTrangType type) {
    switch (type) {
        case ToiTrangType::TuQuyBa: return "ca144";
        case ToiTrangType::BaDoiThongChuaBaBich: return "ca68";
        case ToiTrangType::SanhRong: return "ca66";
        case ToiTrangType::NamDoiThong: return "ca69";
        case ToiTrangType::SauDoiBatKy: return "ca143";
        case ToiTrangType::TuQuyHai: return "ca64";
        default: return {};
    }
}

void TLMNPlayerManager::ShowResult(ResultFamily family, int64_t money, ToiTrangType type, bool isMyPlayer) {
    HideAllEffect();
    if (money > 0)
        ShowWin(money);
    else
        ShowLose(money);
    // Runs after the money's display and can overrule it: NHAT with 0 shows a loss first and then
    // a win. Families not listed keep what the money chose.
    switch (family) {
        case ResultFamily::CONG_VA_THOI:
        case ResultFamily::CONG:
        case ResultFamily::THOI_BAI: ShowSpecialLose(family); break;
        case ResultFamily::BET: ShowLose(money); break;
        case ResultFamily::NHAT: ShowWin(money); break;
        case ResultFamily::TOI_TRANG:
            ShowUltimateWin(type);
            StartFlyMoney(isMyPlayer);
            break;
        default: break;
    }
    // Strictly below zero: a seat with 0 is shown as losing but gets no instant-win label.
    if (money < 0) ShowToiTrangWhenLose(type);
}

void TLMNPlayerManager::ShowSpecialLose(ResultFamily type) {
    // Stopped before the null check, so a running effect ends even if no special-loss player
    // exists.
    if (auto* fx = _effectController.Get()) fx->Stop();
    auto* lose = _effectLoseController.Get();
    if (!lose) return;
    if (type == ResultFamily::CONG_VA_THOI || type == ResultFamily::CONG)
        lose->Play(CongEffect);
    else if (type == ResultFamily::THOI_BAI)
        lose->Play(UngEffect);
}

void TLMNPlayerManager::ShowUltimateWin(ToiTrangType type) { ShowUltimateWinNamed(ToiTrangKey(type), type == ToiTrangType::None); }

void TLMNPlayerManager::ShowToiTrangWhenLose(ToiTrangType type) {
    if (type == ToiTrangType::None) return;
    ShowTypeLabel(ToiTrangKey(type), true);
}

void TLMNPlayerManager::HideAllEffect() {
    HideEffects();
    // ShowResult calls this first, so a child left active by an earlier result does not stay on
    // under the new one.
    if (auto* fx = _effectController.Get())
        for (auto* child : fx->GetGameObject()->Children()) child->SetActive(false);
}
