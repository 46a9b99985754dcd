#pragma once
// IShowCardInfo: the page that lists bought phone cards, as the history opens it for one past
// card purchase. The payment screens provide the page (HistoryForms::BuildCardInfo).

#include <vector>

#include "net/records/CardInfo.h"
#include "platform/engine/core/Component.h"

class IShowCardInfo : public Platform::Component {
public:
    enum class kindShow : int32_t { whenbuy = 0, history = 1 };

    std::vector<CardInfo> cardInfoResponse;
    kindShow kindshow = kindShow::whenbuy;

    // Shows the page with `cardInfoResponse` as `kindshow` asks.
    virtual void Show() = 0;
};
