#include "platform/signalr/IoService.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/buffer.hpp>
#include <algorithm>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Platform::SignalR {

struct IoService::State {
    boost::asio::io_context context{1};
    boost::asio::ssl::context tls{boost::asio::ssl::context::tls_client};
};

IoService::IoService(Engine& engine) : engine_(engine), state_(std::make_unique<State>()) {
    boost::system::error_code ec;
    state_->tls.set_default_verify_paths(ec);
    if (ec) Log::Warning("hub TLS: the system's certificate store could not be loaded: " + ec.message());
    state_->tls.set_verify_mode(boost::asio::ssl::verify_peer);
    state_->tls.set_options(boost::asio::ssl::context::default_workarounds | boost::asio::ssl::context::no_sslv2 |
                            boost::asio::ssl::context::no_sslv3 | boost::asio::ssl::context::no_tlsv1 |
                            boost::asio::ssl::context::no_tlsv1_1);
    pumpHook_ = engine_.AddPump([this] { Pump(); });
}

IoService::~IoService() {
    engine_.RemoveSystem(pumpHook_);
    ticks_.clear();
    // Pending operations are destroyed with the context; their owners hold no reference back.
    state_.reset();
}

std::shared_ptr<IoService> IoService::Shared() {
    static std::weak_ptr<IoService> shared;
    static Engine* sharedEngine = nullptr;
    Engine& engine = Engine::Current();
    auto s = shared.lock();
    if (s && sharedEngine == &engine) return s;
    s = std::make_shared<IoService>(engine);
    shared = s;
    sharedEngine = &engine;
    return s;
}

boost::asio::io_context& IoService::Context() { return state_->context; }
boost::asio::ssl::context& IoService::Tls() { return state_->tls; }
Nanos IoService::Now() const { return engine_.RealNanos(); }

bool IoService::TrustCertificateAuthority(std::string_view pem) {
    boost::system::error_code ec;
    state_->tls.add_certificate_authority(boost::asio::buffer(pem.data(), pem.size()), ec);
    if (ec) Log::Error("hub TLS: the certificate authority could not be added: " + ec.message());
    return !ec;
}

IoService::TickId IoService::AddTick(std::function<void(Nanos)> tick) {
    const TickId id = nextTick_++;
    ticks_.push_back(std::make_unique<Tick>(Tick{id, std::move(tick)}));
    return id;
}

void IoService::RemoveTick(TickId id) {
    auto it = std::find_if(ticks_.begin(), ticks_.end(), [id](const auto& t) { return t->id == id; });
    if (it == ticks_.end()) return;
    if (pumping_) (*it)->removed = true;
    else ticks_.erase(it);
}

void IoService::Pump() {
    // A completion may drop the last owner of this service; it goes when the pump is done.
    auto keep = weak_from_this().lock();
    auto& ctx = state_->context;
    ctx.poll();
    ctx.restart();
    if (ticks_.empty()) return;
    const Nanos now = Now();
    // The ticks there were when the pump began; one added meanwhile runs from the next pump.
    // The count comes down however the pump ends (a tick may throw to the engine, which goes on),
    // so removals are not left marked for good.
    struct Pumping {
        IoService& io;
        explicit Pumping(IoService& s) : io(s) { ++io.pumping_; }
        ~Pumping() {
            if (--io.pumping_ == 0) std::erase_if(io.ticks_, [](const auto& t) { return t->removed; });
        }
    } pumping(*this);
    for (size_t i = 0, n = ticks_.size(); i < n; ++i) {
        Tick* t = ticks_[i].get();
        if (!t->removed) t->fn(now);
    }
}

}  // namespace Platform::SignalR
