/*
 * Turns a button press into one call on the profile window, chosen by showType. Start binds the
 * button to Show, which looks for the window first, then for a signed-in connector, and reaches
 * the switch only when both are there.
 */
#include "account/ProfileShow.h"

#include "account/PanelProfile.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/MenuManager.h"

void ProfileShow::Start() { LayoutKit::Bind(this, btnShowProfile, &ProfileShow::Show); }

void ProfileShow::Show() {
    auto profile = PanelProfile::Instance();
    PanelProfile* window = profile.Get();
    if (!window) return;
    auto gm = GameManager::Instance();
    // A missing GameManager or connector is treated like being signed out, so it also leads to the
    // login form.
    if (!(gm && gm->Connector && gm->Connector->IsLogin)) {
        if (auto menu = MenuManager::Instance()) menu->ShowDangNhap();
        return;
    }
    switch (showType) {
    case ShowType::Profile: window->ShowProflie(); break;
    case ShowType::AddGold: window->BuyGold(); break;
    case ShowType::AddCoin: window->BuyXu(); break;
    case ShowType::TieuGold: window->CashOut(); break;
    case ShowType::KetGold: window->KetGold(); break;
    case ShowType::GiftCode: window->ShowGiftCode(); break;
    case ShowType::VipCode: window->ShowVipCode(); break;
    case ShowType::DSDL: window->ShowDSDL(); break;
    }
}

std::string ProfileShow::Describe() const {
    // The names are indexed by the numeric value of ShowType, so their order must follow the enum:
    // GiftCode is 5 and gives "opens gift code". A value past the end, or a negative one that the
    // cast turns into a huge index, gives an empty string.
    static const char* const names[] = {"profile", "gold top-up", "coin top-up", "cash-out",
                                        "safe",    "gift code",   "VIP code",    "agency list"};
    const auto index = static_cast<size_t>(showType);
    return index < std::size(names) ? std::string("opens ") + names[index] : std::string();
}
