#pragma once
// Price: a row of a top-up price table: what the player pays (`Amount`), the bonus (`promotion`,
// empty where a channel has none), what the account receives (`TotalPrice`) and the currency
// icon. The form that owns the rows fills them; the row has no behaviour of its own.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class Price : public Platform::Component {
public:
    Platform::Handle<Platform::Text> Amount;
    Platform::Handle<Platform::Text> promotion;
    Platform::Handle<Platform::Text> TotalPrice;
    Platform::Handle<Platform::Image> iconMoney;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "Price"; }
};
