/*
 * Binds itself to MyNetworkManager while it lives, so that requests sent through the facade land
 * in a list the test can read. HandleConnect only counts; a test sets `connected` itself.
 */
#pragma once
// A recording stand-in of the game's network, bound to the facade while it lives.

#include <functional>
#include <string>
#include <vector>

#include "fish_b/logic/MyNetworkManager.h"

namespace Vantora::Testing {

struct FakeNetwork : IMyNetwork {
    struct Sent {
        REQUEST_CODE code;
        Platform::Realtime::ParameterTable table;
        bool reliable;
    };
    bool connected = false;
    int connects = 0;
    std::string address;
    std::function<void()> action;
    std::vector<Sent> sent;

    FakeNetwork() { MyNetworkManager::Bind(this); }
    ~FakeNetwork() override { MyNetworkManager::Unbind(this); }

    void HandleConnect() override { ++connects; }
    void HandleDisconnect() override { connected = false; }
    // The code goes under key 200 of the caller's own table before the copy is stored, so both
    // carry it.
    void SendMsg(REQUEST_CODE code, Platform::Realtime::ParameterTable& table, bool reliable) override {
        table.Set(200, static_cast<int32_t>(code));
        sent.push_back({code, table, reliable});
    }
    void SetConnectCallback(std::function<void()> a) override {
        // The first callback stays; later ones are dropped.
        if (!action) action = std::move(a);
    }
    bool IsConnecting() const override { return connected; }
    void ChangeConnectString(const std::string& a) override { address = a; }
};

}  // namespace Vantora::Testing
