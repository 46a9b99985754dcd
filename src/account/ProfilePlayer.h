#pragma once
// ProfilePlayer: the account summary, the first tab of the profile window. Each showing draws the
// signed-in account (nickname, grouped balances, address, last change as dd/MM/yyyy, whether the
// account is verified, VIP level and points when the configuration enables the VIP texts) and
// hides the tabs' back button; hiding empties the labels. Review mode removes the coin label for
// the rest of the scene. Signed out it draws nothing.

#include <string>

#include "net/records/AccountModel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

class ProfilePlayer : public Platform::Component {
public:
    Platform::Handle<Platform::Text> name, gold, xu, ip, dateJoin, verify, nextVipPoint, txtLevel;
    Platform::Handle<Platform::GameObject> btnBack;  // the tabs' back button, hidden here

    // Draws `account` as each showing does.
    void Show(const AccountModel& account);
    // "dd/MM/yyyy" of a server date.
    static std::string FormatDay(const Platform::Json::DateTime& date);

    std::string TypeName() const override { return "ProfilePlayer"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
