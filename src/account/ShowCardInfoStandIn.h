#pragma once
// ShowCardInfoStandIn: the card-detail page until the payment screens bring theirs: it shows
// itself and says in the screen dump how many cards it was given and of which card (code and
// serial stay off the dump).

#include <string>

#include "account/IShowCardInfo.h"

class ShowCardInfoStandIn : public IShowCardInfo {
public:
    void Show() override;
    std::string Describe() const override;
    std::string TypeName() const override { return "ShowCardInfoStandIn"; }
};
