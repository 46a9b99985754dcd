#pragma once
// FakeHubPeer: a SignalR Core server in memory, installed in place of the network so hub clients
// can be tested on the engine's manual clock without sockets (FakeHubPeerCore.h). Under
// GoogleTest a hub message from the client that does not read fails the test.
//
//     auto peer = FakeHubPeer::Install();        // removed again by the destructor of `peer`
//     hub->Init("http://hub.test/miniGameHub");
//     RunUntil([&] { return hub->IsInit; });
//     peer->Socket(0).Push("jackpotLW", {...});

#include <gtest/gtest.h>

#include <string>

#include "support/FakeHubPeerCore.h"

namespace Platform::Testing {

inline const bool kFakeHubPeerFailsTests = [] {
    FakeHubPeer::OnUnreadable() = [](const std::string& error) {
        ADD_FAILURE() << "the client sent an unreadable hub message: " << error;
    };
    return true;
}();

}  // namespace Platform::Testing
