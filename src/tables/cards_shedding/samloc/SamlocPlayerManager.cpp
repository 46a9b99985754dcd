/*
 * Shows a seat's Sam Loc result through two animation players, a win caption and a separate
 * Sam-win object. ShowResult clears the seat, picks a display from the sign of the money, and then
 * lets the result family refine or replace it. Parts are held as handles and checked at each use,
 * so a seat without one of them skips that display.
 */
#include "tables/cards_shedding/samloc/SamlocPlayerManager.h"

#include "platform/engine/core/GameObject.h"

using namespace SamLoc;

void SamlocPlayerManager::Awake() {
    // Looked up before the base Awake, so that an override the base may call already finds these
    // handles set.
    _winAdvantageEffect = Node("WinAdvantageEffect");
    _txtWinType = Part<Platform::Text>("SamPlayerEffect/WinEffect/Text");
    SheddingPlayerManager::Awake();
}

void SamlocPlayerManager::ShowResult(ResultFamily family, int64_t money, ToiTrangType type, bool isMyPlayer) {
    HideAllEffect();
    if (money > 0)
        ShowWin(money);
    else if (money < 0)
        ShowLose(money);
    else
        ShowPair();
    // The family has the last word over the money. CHAN_SAM with 500 first shows the plain win,
    // then shows it again with its own caption; BET with 0 first shows the draw, then a loss.
    // NORMAL falls to the default and keeps the display chosen by the money.
    switch (family) {
        case ResultFamily::DEN_SAM:
        case ResultFamily::CONG_VA_THOI:
        case ResultFamily::CONG:
        case ResultFamily::THOI_BAI: ShowSpecialLose(family); break;
        case ResultFamily::BET: ShowLose(money); break;
        case ResultFamily::NHAT: ShowWin(money); break;
        case ResultFamily::TOI_TRANG:
            ShowUltimateWin(type);
            StartFlyMoney(isMyPlayer);
            break;
        case ResultFamily::CHAN_SAM: ShowChanSam(money); break;
        case ResultFamily::AN_CA_LANG: ShowWinAdvantage(); break;
        default: break;
    }
    // Only a losing seat gets this label; the TOI_TRANG case above names the winner's type.
    if (money < 0) ShowToiTrangWhenLose(type);
}

void SamlocPlayerManager::SetWinCaption(const char* key) {
    if (auto* caption = _txtWinType.Get()) caption->SetText(Translate(key));
}

void SamlocPlayerManager::ShowWin(int64_t winValue) {
    SheddingPlayerManager::ShowWin(winValue);
    SetWinCaption("ca85");
}

void SamlocPlayerManager::ShowChanSam(int64_t winValue) {
    ShowWin(winValue);
    // Must follow ShowWin, which writes its own caption "ca85" into the same text.
    SetWinCaption("ca214");
}

void SamlocPlayerManager::ShowPair() {
    // Repeats the clearing done by ShowResult, so a direct call also removes earlier effects
    // first.
    HideAllEffect();
    HideTimer();
    BlearPlayer(false);
    if (auto* lose = _effectLoseController.Get()) lose->Play(PairEff);
}

void SamlocPlayerManager::ShowWinAdvantage() {
    Show(_winAdvantageEffect, true);
    // The coroutine is started only while the seat is active in the hierarchy; otherwise the
    // effect is switched on and this call does not schedule the coins.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(IeShowCoins());
}

Platform::Routine SamlocPlayerManager::IeShowCoins() {
    // The handle is resolved after the wait, not before, since the effect may be gone two seconds
    // later.
    co_await Platform::WaitForSeconds(CoinsDelay);
    // Only the effect is hidden again (HideAllEffect): the coins stay on for the next win.
    if (auto* effect = _winAdvantageEffect.Get())
        if (auto* coins = effect->GetChild(2)) coins->SetActive(true);
}

void SamlocPlayerManager::ShowSpecialLose(ResultFamily type) {
    // The effect player is stopped even when the special-loss player is missing, so the two do not
    // run together.
    if (auto* fx = _effectController.Get()) fx->Stop();
    auto* lose = _effectLoseController.Get();
    if (!lose) return;
    switch (type) {
        case ResultFamily::DEN_SAM: lose->Play(LoseAdvantageEff); break;
        case ResultFamily::CONG_VA_THOI:
        case ResultFamily::CONG: lose->Play(CongEffect); break;
        case ResultFamily::THOI_BAI: lose->Play(UngEffect); break;
        default: break;
    }
}

void SamlocPlayerManager::ShowUltimateWin(ToiTrangType type) { ShowUltimateWinNamed(ToiTrangKey(type), type == ToiTrangType::None); }

void SamlocPlayerManager::ShowToiTrangWhenLose(ToiTrangType type) {
    // None returns without touching the label. A value without a key goes on and passes false as
    // the show flag.
    if (type == ToiTrangType::None) return;
    const std::string key = ToiTrangKey(type);
    ShowTypeLabel(key, !key.empty());
}

void SamlocPlayerManager::HideAllEffect() {
    HideEffects();
    Show(_winAdvantageEffect, false);
    Show(_cardCount, false);
}

void SamlocPlayerManager::ShowXinSam() {
    if (auto* fx = _effectController.Get()) fx->Play(GetAdvantageEff);
}

bool SamlocPlayerManager::CheckFold() const {
    // Reads the live scene, not a stored flag: in the built scene, child 0 is the fold mark,
    // active while its state plays. A missing player or child counts as not folded.
    auto* fx = _effectController.Get();
    auto* first = fx ? fx->GetGameObject()->GetChild(0) : nullptr;
    return first && first->ActiveSelf();
}
