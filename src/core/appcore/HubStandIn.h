#pragma once
// HubStandIn: the base of the app core's stand-ins for the hub clients whose own subsystems are
// built later (the card and casino tables, the mini games). Each is a real SignalR Core hub client
// (BSignalRCore) that also remembers the calls and resets the app core asked of it, oldest first,
// so the app core's steps can be checked whether or not a server is there.

#include <string>
#include <utility>
#include <vector>

#include "net/hubs/BSignalRCore.h"

class HubStandIn : public BSignalRCore {
public:
    void Reset() override {
        calls_.push_back("Reset");
        BSignalRCore::Reset();
    }

    // "Reset" and the calls made, as "Method" or "Method(arg,arg)", oldest first.
    const std::vector<std::string>& Calls() const { return calls_; }

protected:
    // A call whose answer the app core does not read (dropped while not connected).
    template <class... A>
    void Send(const std::string& method, const A&... args) {
        std::string entry = method;
        if constexpr (sizeof...(A) > 0) {
            std::string list;
            ((list += (list.empty() ? "" : ",") + Platform::SignalR::DumpJson(Platform::SignalR::ToJson(args))), ...);
            entry += "(" + list + ")";
        }
        calls_.push_back(std::move(entry));
        Call(method, {}, args...);
    }

private:
    std::vector<std::string> calls_;
};
