/*
 * Shows the player's VIP level, points and progress bar in the header. LoadInfo does all the
 * drawing from the account held by the app core: a signed-out state with the parts hidden, or the
 * level name, the points and a bar filled by Progress. While the badge is enabled, a language
 * change runs LoadInfo again so that its texts follow.
 */
#include "lobby/ShowVipInHeader.h"

#include <algorithm>
#include <stdexcept>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "net/config/ButtonConfig.h"
#include "net/config/GameConfig.h"
#include "platform/engine/core/Log.h"

using Platform::Handle;

namespace {

// Takes either an object or a component, whose object is then switched. A part the layout lacks is
// skipped, and SetActive is called only on a real change.
template <class T>
void ShowVipPart(const Handle<T>& handle, bool on) {
    T* p = handle.Get();
    if (!p) return;
    Platform::GameObject* go;
    if constexpr (std::is_same_v<T, Platform::GameObject>)
        go = p;
    else
        go = p->GetGameObject();
    if (go->ActiveSelf() != on) go->SetActive(on);
}

}  // namespace

// Paired with OnDisable, which gives the subscription back; without that, each enabling would add
// another LoadInfo per language change.
void ShowVipInHeader::OnEnable() {
    Handle<ShowVipInHeader> self(this);
    languageSub_ = VerrinLocalization::OnLocalizationChanged.Subscribe(this, [self] {
        if (auto* badge = self.Get()) badge->LoadInfo();
    });
}

void ShowVipInHeader::OnDisable() { VerrinLocalization::OnLocalizationChanged.Unsubscribe(languageSub_); }

float ShowVipInHeader::Progress(const AccountModel& account) {
    // A level whose span is empty or reversed shows an empty bar rather than a division by it.
    const int64_t span = account.VPMax - account.VPMin + 1;
    if (span <= 0) return 0;
    const double fill = static_cast<double>(account.VIPPoint - account.VPMin) / static_cast<double>(span);
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

void ShowVipInHeader::LoadInfo() {
    auto gm = GameManager::Instance();
    const AccountModel* account = gm && gm->AccountInfo ? &*gm->AccountInfo : nullptr;
    if (!account) {
        ShowVipPart(levelName, false);
        ShowVipPart(levelValue, false);
        ShowVipPart(imageLevel, false);
        // The texts and bar are reset although they are hidden, so the last account's figures do
        // not linger in them.
        if (auto* t = levelName.Get()) t->SetText(VerrinLocalization::GetTranslationText("pr11"));
        if (auto* t = levelValue.Get()) t->SetText("VP: 0/80");
        if (auto* i = imageLevel.Get()) i->SetFillAmount(0);
        return;
    }
    try {
        const ::GameConfig* config = GameManager::GameConfig();
        const ButtonConfig* buttons = config && config->ButtonConfig ? &*config->ButtonConfig : nullptr;
        const bool* found = buttons ? buttons->EnableButton.Find(EButtonConfig::ButtonVip) : nullptr;
        // Find gives a pointer, so a missing switch differs from one set to false. Missing throws
        // before any part is touched, and the badge keeps its look.
        if (!found) throw std::out_of_range("the configuration has no VIP display switch (EnableButton 14)");
        const bool on = *found;
        ShowVipPart(VipLevel, on);
        ShowVipPart(levelValue, on);
        // Hidden while signed out: back with the badge.
        ShowVipPart(levelName, true);
        ShowVipPart(imageLevel, true);
        const std::optional<std::string> name = Utils::MapLevelName(account->VIPLevel);
        // By now the parts are already shown or hidden, so an unknown level leaves the earlier
        // texts and bar in place and only the error is logged.
        if (!name) throw std::out_of_range("no VIP level " + std::to_string(account->VIPLevel));
        if (auto* t = levelName.Get()) t->SetText(*name);
        if (auto* t = levelValue.Get())
            t->SetText("VP: " + Utils::NumberGroupAll(account->VIPPoint) + "/" + Utils::NumberGroupAll(account->VPMax));
        if (auto* i = imageLevel.Get()) i->SetFillAmount(Progress(*account));
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("VIP badge: ") + e.what());
    }
}
