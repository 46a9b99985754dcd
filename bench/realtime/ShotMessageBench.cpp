// Encode and decode of a typical shot request (request code under key 200, the shot text under
// key 1), and the same with the link's sealing and opening of the datagram.
#include <benchmark/benchmark.h>

#include "platform/realtime/Handshake.h"
#include "platform/realtime/MessageCodec.h"
#include "platform/realtime/SecureChannel.h"

namespace {

using namespace Platform::Realtime;

ParameterTable ShotTable() {
    // The int32_t is spelled out so that the entry's type does not hang on a bare literal.
    return ParameterTable{{200, int32_t{5}}, {1, "2,-0.5320421,0.8467125,3,17-1718000000123,12/05/2024 10:11:12.1234,1"}};
}

void BM_EncodeShot(benchmark::State& state) {
    ParameterTable table = ShotTable();
    std::vector<uint8_t> out;
    for (auto _ : state) {
        // Encoding appends to the vector, so without this the message would grow on each pass.
        // Clearing keeps the capacity, so later passes reuse the buffer.
        out.clear();
        MessageCodec::EncodeRequest(100, table, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(out.size()));
}
BENCHMARK(BM_EncodeShot);

void BM_DecodeShot(benchmark::State& state) {
    std::vector<uint8_t> bytes;
    // Encoded once ahead of the loop, so decoding alone is timed.
    MessageCodec::EncodeRequest(100, ShotTable(), bytes);
    for (auto _ : state) {
        auto m = MessageCodec::Decode(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(m);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DecodeShot);

void BM_EncodeAndSealShot(benchmark::State& state) {
    KeyPair server;
    ClientHandshake c(server.Public());
    std::vector<uint8_t> reply;
    SessionKeys serverKeys, clientKeys;
    // The order matters: the server's answer to the client's hello yields the reply and the
    // server's keys, and the client derives its own keys from that reply. Both channels need these
    // keys, and all of it stays outside the timed loop.
    ServerHandshake::Answer(server, c.Hello().data(), c.Hello().size(), reply, serverKeys);
    c.Finish(reply.data(), reply.size(), clientKeys);
    SecureChannel client(clientKeys, SecureChannel::Side::Client);
    SecureChannel srv(serverKeys, SecureChannel::Side::Server);
    ParameterTable table = ShotTable();
    std::vector<uint8_t> frame, sealed, opened;
    for (auto _ : state) {
        // Resets the frame to a single leading byte, 3; the encoder then appends the message after
        // it.
        frame.assign(1, 3);
        MessageCodec::EncodeRequest(100, table, frame);
        sealed.clear();
        client.Seal(1, frame.data(), frame.size(), sealed);
        srv.Open(1, sealed.data(), sealed.size(), opened);
        // Skips that leading byte, so the opened frame must hold at least one byte or the length
        // would wrap round.
        auto m = MessageCodec::Decode(opened.data() + 1, opened.size() - 1);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_EncodeAndSealShot);

}  // namespace

BENCHMARK_MAIN();
