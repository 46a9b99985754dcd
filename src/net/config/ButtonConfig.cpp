/*
 * Writes a value for every switch, the ones that are off included, so the map itself names all of
 * them.
 */
#include "net/config/ButtonConfig.h"

ButtonConfig ButtonConfig::GetDefault() {
    using E = EButtonConfig;
    ButtonConfig c;
    auto& m = c.EnableButton;
    m[E::TheNap] = true;
    m[E::MyCard] = false;
    m[E::IAP] = false;
    m[E::IAPCoin] = false;
    m[E::ChangeZulToCoin] = false;
    m[E::BuyCard] = true;
    m[E::NapTruoc] = false;
    m[E::ChuyenKhoan] = true;
    m[E::NapSau] = false;
    m[E::TranferZulToZ] = false;
    m[E::TranferZulToP] = false;
    m[E::TranferZulToZn] = false;
    m[E::ButtonNap] = true;
    // The cash-out tab is on although, of the three cash-out ways, only BuyCard is on above.
    m[E::ButtonTieu] = true;
    m[E::ButtonNapCoin] = true;
    m[E::ButtonSecurity] = true;
    m[E::ButtonVip] = false;
    m[E::ButtonBank] = false;
    m[E::ButtonGiftCode] = true;
    m[E::ChangeCurrency] = true;
    return c;
}
