/*
 * Stores the asked page before switching its object on, so Describe names that page, and gives an
 * empty text before any request.
 */
#include "account/NapTieuStandIn.h"

#include "platform/engine/core/GameObject.h"

void NapTieuStandIn::Show(Page page) {
    page_ = page;
    GetGameObject()->SetActive(true);
}

std::string NapTieuStandIn::Describe() const {
    switch (page_) {
    case Page::None: return {};
    case Page::NapGold: return "page=gold top-up";
    case Page::NapCoin: return "page=coin top-up";
    case Page::Tieu: return "page=cash-out";
    }
    return {};
}
