#pragma once
// TopHeaderManager: the Gold Kingdom header: the gold balance, the jackpot of room 3 and the
// buttons of the statistics window (jackpots, history) and the settings. While enabled the
// balance follows every account update of the app core.

#include <cstdint>
#include <optional>

#include "core/TextNumberHelper.h"
#include "net/records/AccountModel.h"
#include "net/records/KingdomJackpotData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/Button.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {

class KMXNew_Statistic;

class TopHeaderManager : public Platform::Component, public ITopHeader {
public:
    static inline Platform::Handle<TopHeaderManager> Instance;

    Platform::Handle<TextNumberHelper> TxtBalance, TxtJackpot;
    Platform::Handle<Platform::Button> BtnJackpot, BtnHistory, BtnSetting;
    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<KMXNew_Statistic> Statistic;

    // When signed in, the theme root's account at once.
    void Show() override;
    void ShowUpdateAccountInfo() override;
    void ShowUpdateAccountInfo(const std::optional<AccountModel>& info);
    // Counts up to the app core's balance.
    void OnGetAccountInfo();
    void ShowJackpot(const Model::JackpotData* jackpot);
    // The trial balance, at once.
    void SetBalance(int64_t value);

    std::string TypeName() const override { return "TopHeaderManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<TopHeaderManager>(this); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Platform::SubscriptionId> accountUpdates_;
};

}  // namespace RoruDozadodOvo
