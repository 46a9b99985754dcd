#pragma once
// Price: a row of a top-up price table: what the player pays (`Amount`), the bonus (`promotion`,
// empty where a channel has none), what the account receives (`TotalPrice`) and the currency
// icon. The form that owns the rows fills them; the row has no behaviour of its own.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class Price : public Platform::Component {
public:
    Platform::Handle<Platform::Text> Amount;
    Platform::Handle<Platform::Text> promotion;
    Platform::Handle<Platform::Text> TotalPrice;
    Platform::Handle<Platform::Image> iconMoney;

    // Makes `rows` (copies of `templ` under its parent) fit `count` prices: every row shown, new
    // rows at (0, firstY - step j) for row j, the rows beyond `count` hidden. The caller fills them.
    static void FitRows(Platform::GameObject* templ, std::vector<Platform::Handle<Platform::GameObject>>& rows,
                        size_t count, float firstY, float step);
    // Row `i` of `rows`' Price, when it is there.
    static Price* RowAt(const std::vector<Platform::Handle<Platform::GameObject>>& rows, size_t i);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "Price"; }
};
