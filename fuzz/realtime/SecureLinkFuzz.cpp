// Feeds arbitrary bytes to both ends of the link's security: the server's answer to a hello, the
// client's check of a reply, and a channel opening datagrams. None may crash, and nothing made up
// may open as authentic.
#include <cstdlib>

#include "platform/realtime/Handshake.h"
#include "platform/realtime/SecureChannel.h"

using namespace Platform::Realtime;

namespace {

struct Fixture {
    KeyPair server;
    SessionKeys keys;
    Fixture() {
        ClientHandshake c(server.Public());
        std::vector<uint8_t> reply;
        SessionKeys s;
        if (!ServerHandshake::Answer(server, c.Hello().data(), c.Hello().size(), reply, s) ||
            !c.Finish(reply.data(), reply.size(), keys))
            std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture f;
    if (size == 0) return 0;
    std::vector<uint8_t> reply, plain;
    SessionKeys keys;
    switch (data[0] % 3) {
        case 0: ServerHandshake::Answer(f.server, data + 1, size - 1, reply, keys); break;
        case 1: {
            ClientHandshake c(f.server.Public());
            if (c.Finish(data + 1, size - 1, keys)) std::abort();  // a reply to another hello
            break;
        }
        default: {
            SecureChannel channel(f.keys, SecureChannel::Side::Server);
            if (channel.Open(data[0] & 1, data + 1, size - 1, plain) == SecureChannel::OpenResult::Ok) std::abort();
        }
    }
    return 0;
}
