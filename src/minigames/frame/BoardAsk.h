#pragma once
// BoardAsk: the one request a ranking board waits for (the Tai Xiu, Hi-Lo and Bau Cua event
// boards, Tai Xiu's chest window, Mini Poker's ranking and history, Lucky Wild's statistics). Each
// ask supersedes the one before, so the answer for an earlier day or kind is dropped, and the
// shared loading spinner shows until the latest answer comes: the spinner's own deadline tells the
// player when it never does. A board hidden while it waits awaits nothing.

#include <string>

#include "core/MessageContext.h"

class BoardAsk {
public:
    static constexpr float MessageSeconds = 3.5f;

    explicit BoardAsk(std::string what) : gate_(std::move(what)) {}

    // A new request: the spinner shows until its answer.
    RequestGate::Ticket Send();
    // Whether the answer to `ticket` is the one the board waits for (`ask` null: the board is
    // gone); the spinner goes with it. An earlier request's answer, or one that came again, is not.
    static bool Takes(BoardAsk* ask, RequestGate::Ticket ticket);
    // The request to `ticket` failed with `text` (the connector's reading of the failure): when it
    // is the one awaited, the spinner goes and the player is told the text.
    static void Failed(BoardAsk* ask, RequestGate::Ticket ticket, const std::string& text);
    // The board hidden: no answer is awaited; the spinner it showed goes.
    void Close();
    bool Pending() const { return gate_.Pending(); }

private:
    RequestGate gate_;
};
