#pragma once
// BoardAsk: the one request a ranking board waits for (the Tai Xiu, Hi-Lo and Bau Cua event
// boards, Tai Xiu's chest window, Mini Poker's ranking and history, Lucky Wild's statistics, the
// wheels' histories and the VIP wheel's ranking). Each ask supersedes the one before, so the
// answer for an earlier day or kind is dropped, and the shared loading spinner (with the board's
// own loading mark, when it has one) shows until the latest answer comes. The wait has the
// spinner's deadline: when no answer comes by then the player is told and the spinner and the
// mark go; an answer after it is still drawn. A board hidden while it waits awaits nothing.

#include <string>

#include "core/MessageContext.h"
#include "platform/engine/core/GameObject.h"

class BoardAsk {
public:
    static constexpr float MessageSeconds = 3.5f;

    explicit BoardAsk(std::string what) : gate_(std::move(what)) {}

    // A new request of the board `owner` (whose timer the deadline is): the spinner and `mark`
    // show until its answer or its deadline.
    RequestGate::Ticket Send(Platform::Component& owner, Platform::GameObject* mark = nullptr);
    // Whether the answer to `ticket` is the one the board waits for (`ask` null: the board is
    // gone); the spinner and the mark go with it. An earlier request's answer, or one that came
    // again, is not.
    static bool Takes(BoardAsk* ask, RequestGate::Ticket ticket);
    // The request to `ticket` failed with `text` (the connector's reading of the failure): when it
    // is the one awaited, the spinner goes and the player is told the text.
    static void Failed(BoardAsk* ask, RequestGate::Ticket ticket, const std::string& text);
    // The board hidden: no answer is awaited; the spinner and the mark it showed go.
    void Close();
    bool Pending() const { return gate_.Pending(); }

private:
    // The spinner and the mark shown or gone.
    static void Marks(bool on, Platform::GameObject* mark);

    RequestGate gate_;
    Platform::Handle<Platform::GameObject> mark_;
};
