/*
 * Fills a set of text labels from one account record and empties them when the component is
 * hidden. OnEnable passes the account held by GameManager to Show, which formats numbers, date and
 * status and writes each label through its handle. A label that the layout leaves out is skipped,
 * so the rest still draw.
 */
#include "account/ProfilePlayer.h"

#include <cstdio>

#include "account/Visibility.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"

using Platform::Handle;
using Platform::Text;

namespace {

constexpr Platform::Color Green{0, 1, 0, 1};

void SetLabel(const Handle<Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

}  // namespace

// Pads day and month to two digits and the year to four: day 5, month 3, year 2024 gives
// "05/03/2024". That is ten characters, and snprintf cuts anything longer than the buffer.
std::string ProfilePlayer::FormatDay(const Platform::Json::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.Day(), date.Month(), date.Year());
    return text;
}

void ProfilePlayer::OnEnable() {
    auto gm = GameManager::Instance();
    if (gm && gm->AccountInfo) Show(*gm->AccountInfo);
}

void ProfilePlayer::Show(const AccountModel& account) {
    const ::GameConfig* config = GameManager::GameConfig();
    SetLabel(name, account.Nickname.value_or(""));
    // A missing configuration or button section counts as VIP texts off, so both labels are
    // hidden; their text is still written below.
    const bool vipTexts = config && config->ButtonConfig && config->ButtonConfig->IsEnabled(EButtonConfig::ButtonVip);
    Visibility::SetShown(txtLevel, vipTexts);
    Visibility::SetShown(nextVipPoint, vipTexts);
    if (config && config->IsInReview()) Visibility::Remove(xu);
    SetLabel(gold, Utils::NumberGroup(account.GoldBalance));
    SetLabel(xu, Utils::NumberGroup(account.CoinBalance));
    SetLabel(ip, account.ClientIP.value_or(""));
    if (auto* t = verify.Get()) {
        // Only status 5 counts as verified; any other value shows "pr8" in white. The colour is
        // set in both cases, so green from an earlier showing cannot remain.
        const bool verified = account.ConfirmStatus == 5;
        t->SetText(VerrinLocalization::GetTranslationText(verified ? "pr9" : "pr8"));
        t->SetColor(verified ? Green : Platform::Color::White());
    }
    SetLabel(txtLevel, Utils::MapLevelName(account.VIPLevel).value_or(""));
    SetLabel(dateJoin, FormatDay(account.LastChange));
    // Only the current points are yellow, since the colour tag closes before the slash and the
    // maximum.
    SetLabel(nextVipPoint, "<color=yellow>" + Utils::NumberGroup(account.VIPPoint) + "</color>/" +
                              Utils::NumberGroupAll(account.VPMax));
    if (auto* back = btnBack.Get()) back->SetActive(false);
}

void ProfilePlayer::OnDisable() {
    for (auto* label : {&name, &gold, &xu, &ip, &dateJoin, &verify, &nextVipPoint}) SetLabel(*label, "");
}

void ProfilePlayer::OnCloned(const Platform::CloneMap& map) {
    for (auto* label : {&name, &gold, &xu, &ip, &dateJoin, &verify, &nextVipPoint, &txtLevel}) map.Remap(*label);
    map.Remap(btnBack);
}
