#pragma once
// ProfileShow: makes a button anywhere open the scene's profile window on a fixed page. A press
// does nothing in a scene without the window; signed out it shows the lobby's login form instead
// (when the scene has the lobby) and leaves the window closed.

#include <cstdint>
#include <string>

#include "platform/engine/ui/Button.h"

class ProfileShow : public Platform::Component {
public:
    enum class ShowType : int32_t {
        Profile = 0,
        AddGold = 1,
        AddCoin = 2,
        TieuGold = 3,
        KetGold = 4,
        GiftCode = 5,
        VipCode = 6,
        DSDL = 7,
    };

    ShowType showType = ShowType::Profile;
    Platform::Handle<Platform::Button> btnShowProfile;

    // What a press does.
    void Show();

    std::string Describe() const override;
    std::string TypeName() const override { return "ProfileShow"; }
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(btnShowProfile); }

protected:
    void Start() override;
};
