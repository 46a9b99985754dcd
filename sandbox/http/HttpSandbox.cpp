#include "sandbox/http/HttpSandbox.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace Sandbox {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {
class Session;
}

// The server's state, shared by the listener and every connection.
struct ServerCore {
    net::io_context io;
    tcp::acceptor acceptor{io};
    std::thread thread;
    std::atomic<bool> running{false};
    uint16_t port = 0;

    mutable std::mutex mutex;  // guards handlers and records
    std::vector<std::shared_ptr<RouteHandler>> handlers;
    std::vector<SandboxRequest> records;

    std::vector<std::weak_ptr<Session>> sessions;  // server thread only

    void Accept();
    SandboxAnswer Dispatch(const SandboxRequest& request);
    void CloseAll();
};

struct HttpSandbox::Impl : ServerCore {};

namespace {

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, ServerCore& server)
        : stream_(std::move(socket)), timer_(stream_.get_executor()), server_(server) {}

    void Run() { Read(); }

    void Close() {
        beast::error_code ec;
        timer_.cancel();
        stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
        stream_.socket().close(ec);
    }

private:
    void Read() {
        parser_.emplace();
        parser_->body_limit(HttpSandbox::kMaxRequestBody);
        parser_->header_limit(64 * 1024);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ec == http::error::body_limit) {
            auto answer = SandboxAnswer::Text(413, "request body too large");
            Respond(answer, false);
            return;
        }
        if (ec) return Close();
        const auto& req = parser_->get();
        SandboxRequest r;
        r.method = std::string(req.method_string());
        r.target = std::string(req.target());
        auto q = r.target.find('?');
        r.path = PercentDecode(std::string_view(r.target).substr(0, q), false);
        if (q != std::string::npos) r.query = r.target.substr(q + 1);
        for (const auto& field : req) r.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        r.body = req.body();
        keepAlive_ = req.keep_alive();
        {
            std::lock_guard lock(server_.mutex);
            server_.records.push_back(r);
        }
        SandboxAnswer answer = server_.Dispatch(r);
        if (answer.neverAnswer) {
            // Hold the connection; a read notices when the client gives up.
            WaitForClose();
            return;
        }
        if (answer.hold) {
            // Held until released (from any thread), then answered on this connection's strand.
            auto hold = std::exchange(answer.hold, nullptr);
            hold([self = shared_from_this(), answer = std::move(answer)] {
                net::post(self->stream_.get_executor(), [self, answer] { self->Answer(answer); });
            });
            return;
        }
        Answer(answer);
    }

    // Answers after the answer's delay.
    void Answer(const SandboxAnswer& answer) {
        if (answer.delaySeconds > 0) {
            timer_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(answer.delaySeconds)));
            timer_.async_wait([self = shared_from_this(), answer](beast::error_code ec) {
                if (!ec) self->Respond(answer, self->keepAlive_);
            });
            return;
        }
        Respond(answer, keepAlive_);
    }

    void WaitForClose() {
        stream_.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code) {
            // Whatever arrives (the close, more bytes), this connection is done.
            self->Close();
        });
    }

    void Respond(const SandboxAnswer& answer, bool keepAlive) {
        auto res = std::make_shared<http::response<http::string_body>>();
        res->version(11);
        res->result(static_cast<unsigned>(answer.status));
        for (const auto& [name, value] : answer.headers) res->insert(name, value);
        res->body() = answer.body;
        res->keep_alive(keepAlive);
        res->prepare_payload();
        http::async_write(stream_, *res, [self = shared_from_this(), res, keepAlive](beast::error_code ec, size_t) {
            if (ec || !keepAlive) return self->Close();
            self->Read();
        });
    }

    beast::tcp_stream stream_;
    net::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool keepAlive_ = true;
    ServerCore& server_;
};

}  // namespace

void ServerCore::Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        // Closed by Stop; a connection accepted just before it closed is dropped too, since a
        // session started after the others were closed would keep the server thread running.
        if (ec || !acceptor.is_open()) return;
        auto session = std::make_shared<Session>(std::move(socket), *this);
        std::erase_if(sessions, [](auto& w) { return w.expired(); });
        sessions.push_back(session);
        session->Run();
        Accept();
    });
}

SandboxAnswer ServerCore::Dispatch(const SandboxRequest& request) {
    std::vector<std::shared_ptr<RouteHandler>> table;
    {
        std::lock_guard lock(mutex);
        table = handlers;
    }
    for (auto& h : table) {
        try {
            if (auto answer = h->Handle(request)) return *answer;
        } catch (const std::exception& e) {
            return SandboxAnswer::Text(500, std::string("sandbox handler failed: ") + e.what());
        } catch (...) {
            return SandboxAnswer::Text(500, "sandbox handler failed");
        }
    }
    return SandboxAnswer::Text(404, "no route for " + request.method + " " + request.path);
}

void ServerCore::CloseAll() {
    beast::error_code ec;
    acceptor.close(ec);
    for (auto& w : sessions)
        if (auto s = w.lock()) s->Close();
    sessions.clear();
}

HttpSandbox::HttpSandbox() : impl_(std::make_unique<Impl>()) {}

HttpSandbox::~HttpSandbox() { Stop(); }

bool HttpSandbox::Start(uint16_t port) {
    if (impl_->running) return true;
    beast::error_code ec;
    // Loopback only: the sandbox is never reachable from another machine.
    tcp::endpoint endpoint(net::ip::make_address_v4("127.0.0.1"), port);
    impl_->acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl_->acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) impl_->acceptor.bind(endpoint, ec);
    if (!ec) impl_->acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        std::fprintf(stderr, "sandbox: cannot listen on 127.0.0.1:%u: %s\n", port, ec.message().c_str());
        impl_->acceptor.close(ec);
        return false;
    }
    impl_->port = impl_->acceptor.local_endpoint().port();
    impl_->io.restart();
    impl_->Accept();
    impl_->running = true;
    impl_->thread = std::thread([this] { impl_->io.run(); });
    return true;
}

void HttpSandbox::Stop() {
    if (!impl_->running) return;
    net::post(impl_->io, [this] { impl_->CloseAll(); });
    impl_->thread.join();
    impl_->running = false;
}

bool HttpSandbox::Running() const { return impl_->running; }
uint16_t HttpSandbox::Port() const { return impl_->port; }
std::string HttpSandbox::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void HttpSandbox::AddHandler(std::shared_ptr<RouteHandler> handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers.push_back(std::move(handler));
}

void HttpSandbox::AddRoute(std::string method, std::string path, FunctionRoute::Fn fn) {
    AddHandler(std::make_shared<FunctionRoute>(std::move(method), std::move(path), std::move(fn)));
}

void HttpSandbox::ClearHandlers() {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers.clear();
}

std::vector<SandboxRequest> HttpSandbox::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->records;
}

size_t HttpSandbox::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->records.size();
}

void HttpSandbox::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->records.clear();
}

}  // namespace Sandbox
