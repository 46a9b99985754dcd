#pragma once
// NapTieuStandIn: the profile window's shop page until the payment screens bring the real shop:
// it shows itself on the asked page (gold top-up, coin top-up, cash-out) and says which in the
// screen dump. It sells nothing.

#include <string>

#include "account/INapTieu.h"

class NapTieuStandIn : public INapTieu {
public:
    enum class Page { None, NapGold, NapCoin, Tieu };

    void ShowNapGold() override { Show(Page::NapGold); }
    void ShowNapCoin() override { Show(Page::NapCoin); }
    void ShowTieu() override { Show(Page::Tieu); }
    Page CurrentPage() const { return page_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "NapTieuStandIn"; }

private:
    void Show(Page page);
    Page page_ = Page::None;
};
