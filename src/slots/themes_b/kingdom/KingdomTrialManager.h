#pragma once
// KingdomTrialManager: Gold Kingdom trial play from canned results (SlotTrialManager).

#include "slots/themes_b/SlotTrialManager.h"

namespace RoruDozadodOvo {

class KingdomTrialManager : public SlotTrialManager {
public:
    static inline Platform::Handle<KingdomTrialManager> Instance;

    KingdomTrialManager() : SlotTrialManager("Kingdom") {}
    std::string TypeName() const override { return "KingdomTrialManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<KingdomTrialManager>(this); }
};

}  // namespace RoruDozadodOvo
