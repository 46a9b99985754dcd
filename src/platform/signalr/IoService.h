#pragma once
// IoService: the asio context that every hub connection of one engine shares, and the TLS settings
// they use. The engine pumps it once a frame (poll, never blocking), so every socket completion,
// event and handler of the hub clients runs on the main thread. After polling it runs the
// per-frame ticks of the connections, which keep their time-outs and keep-alives on the engine's
// unscaled clock: a test moves a manual clock to see a 30 s time-out without waiting for it.
//
// Certificates are verified against the system's trust store and the host name. A test may add
// a certificate authority of its own.
//
// An IoService must not outlive the engine it pumps.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/core/Clock.h"

namespace boost::asio {
class io_context;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace Platform {
class Engine;
}

namespace Platform::SignalR {

class IoService : public std::enable_shared_from_this<IoService> {
public:
    explicit IoService(Engine& engine);
    ~IoService();
    IoService(const IoService&) = delete;
    IoService& operator=(const IoService&) = delete;

    // The service of the current engine, made on first use and kept while anyone holds it.
    static std::shared_ptr<IoService> Shared();

    boost::asio::io_context& Context();
    boost::asio::ssl::context& Tls();
    Engine& GetEngine() { return engine_; }
    // The engine's unscaled time in nanoseconds.
    Nanos Now() const;

    // Trusts a PEM certificate authority in addition to the system's (tests and private CAs).
    bool TrustCertificateAuthority(std::string_view pem);

    using TickId = uint64_t;
    // `tick` runs once a frame after the context is polled, with Now().
    TickId AddTick(std::function<void(Nanos)> tick);
    void RemoveTick(TickId id);

    // Runs ready completions and the ticks; what the engine pump calls.
    void Pump();

private:
    struct State;
    Engine& engine_;
    std::unique_ptr<State> state_;
    uint64_t pumpHook_ = 0;
    // In the order added; each where it was made, so a tick may add or remove ticks while it runs.
    // One removed during a pump is only marked, and goes when the pump is done.
    struct Tick {
        TickId id;
        std::function<void(Nanos)> fn;
        bool removed = false;
    };
    std::vector<std::unique_ptr<Tick>> ticks_;
    TickId nextTick_ = 1;
    int pumping_ = 0;
};

}  // namespace Platform::SignalR
