#include "platform/signalr/IoService.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/buffer.hpp>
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
    ticks_.emplace(id, std::move(tick));
    return id;
}

void IoService::RemoveTick(TickId id) { ticks_.erase(id); }

void IoService::Pump() {
    // A completion may drop the last owner of this service; it goes when the pump is done.
    auto keep = weak_from_this().lock();
    auto& ctx = state_->context;
    ctx.poll();
    ctx.restart();
    if (ticks_.empty()) return;
    const Nanos now = Now();
    // A tick may add or remove ticks (a connection closing, a callback starting another one).
    std::vector<TickId> ids;
    ids.reserve(ticks_.size());
    for (auto& [id, fn] : ticks_) ids.push_back(id);
    for (TickId id : ids) {
        auto it = ticks_.find(id);
        if (it == ticks_.end()) continue;
        auto fn = it->second;
        fn(now);
    }
}

}  // namespace Platform::SignalR
