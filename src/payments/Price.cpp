#include "payments/Price.h"

void Price::OnCloned(const Platform::CloneMap& map) {
    map.Remap(Amount);
    map.Remap(promotion);
    map.Remap(TotalPrice);
    map.Remap(iconMoney);
}
