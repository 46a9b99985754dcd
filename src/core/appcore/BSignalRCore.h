#pragma once
// BSignalRCore: what the app core uses of a SignalR Core hub client: whether a connection was
// opened (IsInit), Reset, and calls by hub method name. This is the stand-in until the hub client
// base is built on the SignalR client: it never connects, so every call is dropped with the log
// line "Hub error: " and the method name, as a call on a hub that is not connected is. It keeps
// the calls and resets it was asked for, in order, so the app core's steps can be checked.

#include <string>
#include <vector>

#include "platform/engine/Component.h"

class BSignalRCore : public Platform::Component {
public:
    // A connection has been opened (and not reset since).
    bool IsInit = false;

    // Closes the connection and forgets it; the next Init connects again.
    virtual void Reset();
    // A hub call without arguments whose answer nobody reads.
    void Send(const std::string& method);

    // "Reset" and the method names of calls, oldest first.
    const std::vector<std::string>& Calls() const { return calls_; }

    std::string Describe() const override { return IsInit ? "connected" : "not connected"; }

private:
    std::vector<std::string> calls_;
};
