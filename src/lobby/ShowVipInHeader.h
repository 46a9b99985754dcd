#pragma once
// ShowVipInHeader: the VIP badge of a header: the level's name, the points against the level's
// end ("VP: 1.500/2.999") and a bar filled by the progress through the level. The VIP display
// switch of the configuration decides whether the points and the level group show. It redraws
// when it starts, when the header signs in and on every language change while shown.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

struct AccountModel;

class ShowVipInHeader : public Platform::Component {
public:
    Platform::Handle<Platform::Text> levelName;
    Platform::Handle<Platform::Text> levelValue;
    Platform::Handle<Platform::Image> imageLevel;
    Platform::Handle<Platform::GameObject> VipLevel;  // may be absent

    void LoadInfo();
    // The bar's fill for `account`: the progress through its level, 0 to 1.
    static float Progress(const AccountModel& account);

    std::string TypeName() const override { return "ShowVipInHeader"; }

protected:
    void Start() override { LoadInfo(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::SubscriptionId languageSub_{};
};
