#pragma once
// CasinoTableLook: what the currency looks of the Baccarat and Sedie tables share: a list of the
// table's texts painted in one colour (a hexadecimal text, Utils::HexToColor).

#include <vector>

#include "core/Utils.h"
#include "platform/engine/ui/Text.h"

class CasinoTableLook {
public:
    static void Paint(const std::vector<Platform::Handle<Platform::Text>>& texts, const char* hex) {
        const auto colour = Utils::HexToColor(hex);
        if (!colour) return;
        for (const auto& t : texts)
            if (auto* text = t.Get()) text->SetColor(*colour);
    }
};
