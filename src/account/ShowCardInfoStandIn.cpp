/*
 * Activates the page's object and sums up its card list in a line that takes the product name from
 * the first card.
 */
#include "account/ShowCardInfoStandIn.h"

#include "platform/engine/core/GameObject.h"

void ShowCardInfoStandIn::Show() { GetGameObject()->SetActive(true); }

std::string ShowCardInfoStandIn::Describe() const {
    std::string s = std::to_string(cardInfoResponse.size()) + " cards";
    if (!cardInfoResponse.empty()) s += " of " + cardInfoResponse.front().ProductName;
    return s + (kindshow == kindShow::history ? ", history" : ", bought now");
}
