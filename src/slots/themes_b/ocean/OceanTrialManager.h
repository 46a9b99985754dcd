/*
 * Hands the shared trial manager the theme name "Ocean" and publishes the object through the
 * static Instance, which is set only once Awake has run.
 */
#pragma once
// OceanTrialManager: Ocean trial play from canned results (SlotTrialManager).

#include "slots/themes_b/SlotTrialManager.h"

class OceanTrialManager : public SlotTrialManager {
public:
    static inline Platform::Handle<OceanTrialManager> Instance;

    OceanTrialManager() : SlotTrialManager("Ocean") {}
    std::string TypeName() const override { return "OceanTrialManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<OceanTrialManager>(this); }
};
