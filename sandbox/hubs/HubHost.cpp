/*
 * Serves HTTP and WebSocket clients on the loopback address from one Boost.Asio event loop with a
 * thread of its own. The constructor binds and listens, then starts the thread, whose accept loop
 * makes a Session for each connection, over TLS or plain TCP. A Session reads one request at a
 * time and gives it to the Handler; once an upgrade is accepted, the same stream carries messages,
 * with outgoing ones queued. Session state has no lock because its steps run on the host's thread,
 * and pending operations keep the Session alive. Stop ends the loop and joins the thread.
 */
#include "sandbox/hubs/HubHost.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <atomic>
#include <deque>
#include <optional>

#include "sandbox/hubs/TestCertificate.h"

namespace Sandbox {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {
// Shared by all hosts in the process, hence atomic: each host makes its sessions on its own
// thread.
std::atomic<uint64_t> g_nextSocketId{1};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// '+' becomes a space and '%' with two hex digits becomes one byte, so "a%2Bb+c" gives "a+b c". A
// '%' without two hex digits after it is kept, as in "5%".
std::string PercentDecode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

template <class Stream>
constexpr bool IsTls = std::is_same_v<Stream, asio::ssl::stream<tcp::socket>>;

template <class Stream>
tcp::socket& Lowest(Stream& s) {
    if constexpr (IsTls<Stream>) return s.next_layer();
    else return s;
}
}  // namespace

std::string HttpRequestInfo::Header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
}

// Splits the raw query first and decodes afterwards, so an encoded '&' inside a value does no
// harm. The first pair with the name wins: "id=a%26b&id=c" gives "a&b". A name without '=' gives
// an empty string, as a missing one does; HasQuery tells them apart.
std::string HttpRequestInfo::QueryValue(std::string_view name) const {
    std::string_view q = query;
    while (!q.empty()) {
        const size_t amp = q.find('&');
        std::string_view pair = q.substr(0, amp);
        const size_t eq = pair.find('=');
        if (PercentDecode(pair.substr(0, eq)) == name)
            return eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        q = q.substr(amp + 1);
    }
    return {};
}

bool HttpRequestInfo::HasQuery(std::string_view name) const {
    std::string_view q = query;
    while (!q.empty()) {
        const size_t amp = q.find('&');
        std::string_view pair = q.substr(0, amp);
        if (PercentDecode(pair.substr(0, pair.find('='))) == name) return true;
        if (amp == std::string_view::npos) break;
        q = q.substr(amp + 1);
    }
    return false;
}

struct HubHost::State {
    asio::io_context context{1};
    asio::ssl::context tls{asio::ssl::context::tls_server};
    tcp::acceptor acceptor{context};
    std::atomic<bool> stopped{false};
};

namespace {

// One client connection: HTTP requests until an upgrade, then a WebSocket on the same stream.
template <class Stream>
class Session final : public ServerSocket, public std::enable_shared_from_this<Session<Stream>> {
public:
    template <class... Args>
    Session(HubHost::Handler& handler, Args&&... args) : handler_(handler), ws_(std::forward<Args>(args)...) {
        id_ = g_nextSocketId++;
    }

    // Uses shared_from_this, so a shared_ptr must own the session before this is called. Each
    // pending operation holds self; a failed TLS handshake leaves none, and the session is freed.
    void Run() {
        auto self = this->shared_from_this();
        error_code ignored;
        Lowest(ws_.next_layer()).set_option(tcp::no_delay(true), ignored);
        if constexpr (IsTls<Stream>) {
            ws_.next_layer().async_handshake(asio::ssl::stream_base::server, [self](const error_code& ec) {
                if (!ec) self->ReadRequest();
            });
        } else {
            ReadRequest();
        }
    }

    // Text is discarded before the upgrade completes and after Close. If a write is running, its
    // completion takes the next text, as Beast allows one outstanding write at a time.
    void Send(std::string text) override {
        if (!open_ || closing_) return;
        queue_.push_back(std::move(text));
        if (!writing_) Write();
    }

    void Close(std::string reason) override {
        if (!open_ || closing_) return;
        closing_ = true;
        closeReason_ = std::move(reason);
        if (!writing_) SendClose();
    }

    // On an open WebSocket this makes the pending read fail, which leads to OnEnd and the
    // handler's OnClosed.
    void Drop() override {
        error_code ignored;
        Lowest(ws_.next_layer()).close(ignored);
    }

private:
    void ReadRequest() {
        auto self = this->shared_from_this();
        // A Beast parser serves one message, so each request gets a new one; buffer_ stays, as it
        // may already hold bytes of the next request.
        parser_.emplace();
        parser_->body_limit(1 << 20);
        http::async_read(ws_.next_layer(), buffer_, *parser_, [self](const error_code& ec, size_t) {
            if (ec) return self->Drop();
            self->OnRequest();
        });
    }

    void OnRequest() {
        auto req = parser_->release();
        info_.method = std::string(req.method_string());
        info_.target = std::string(req.target());
        const size_t q = info_.target.find('?');
        info_.path = info_.target.substr(0, q);
        info_.query = q == std::string::npos ? std::string() : info_.target.substr(q + 1);
        info_.headers.clear();
        for (auto& field : req) {
            std::string name(field.name_string());
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            info_.headers[name] = std::string(field.value());
        }
        info_.body = req.body();
        if (websocket::is_upgrade(req)) {
            if (auto refusal = handler_.OnUpgrade(info_)) return Reply(*refusal, false, req.version());
            auto self = this->shared_from_this();
            ws_.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                          websocket::stream_base::none(), false});
            ws_.read_message_max(16 << 20);
            ws_.async_accept(req, [self](const error_code& ec) {
                if (ec) return self->Drop();
                // Set before OnOpen, so that Send accepts what the handler sends from there.
                self->open_ = true;
                self->ws_.text(true);
                self->handler_.OnOpen(self, self->info_);
                self->ReadMessage();
                if (!self->queue_.empty() && !self->writing_) self->Write();
            });
            return;
        }
        const bool keepAlive = req.keep_alive();
        const unsigned version = req.version();
        // The reply may come from another thread, so it is posted to the stream's executor before
        // it touches the session. The next request is read after Reply has written this one, which
        // leaves info_ unchanged meanwhile.
        handler_.OnHttpLater(info_, [self = this->shared_from_this(), keepAlive, version](HttpReply reply) {
            asio::post(self->ws_.get_executor(), [self, keepAlive, version, reply = std::move(reply)] {
                self->Reply(reply, keepAlive, version);
            });
        });
    }

    void Reply(const HttpReply& reply, bool keepAlive, unsigned version) {
        auto res = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.status), version);
        res->set(http::field::content_type, reply.contentType);
        res->keep_alive(keepAlive);
        res->body() = reply.body;
        res->prepare_payload();
        auto self = this->shared_from_this();
        http::async_write(ws_.next_layer(), *res, [self, res, keepAlive](const error_code& ec, size_t) {
            if (ec || !keepAlive) return self->Drop();
            self->ReadRequest();
        });
    }

    void ReadMessage() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](const error_code& ec, size_t) {
            if (ec) return self->OnEnd();
            auto data = self->buffer_.cdata();
            // The view points into buffer_ and is invalid after consume, so a handler that keeps
            // the text must copy it.
            self->handler_.OnMessage(self, std::string_view(static_cast<const char*>(data.data()), data.size()));
            self->buffer_.consume(self->buffer_.size());
            self->ReadMessage();
        });
    }

    void Write() {
        writing_ = true;
        auto self = this->shared_from_this();
        // The text stays at the front until the write ends, because asio::buffer does not copy it;
        // push_back on a deque leaves references to its elements valid.
        ws_.async_write(asio::buffer(queue_.front()), [self](const error_code& ec, size_t) {
            self->writing_ = false;
            if (ec) return self->Drop();
            self->queue_.pop_front();
            if (!self->queue_.empty()) return self->Write();
            if (self->closing_) self->SendClose();
        });
    }

    void SendClose() {
        auto self = this->shared_from_this();
        ws_.async_close(websocket::close_reason(websocket::close_code::normal, closeReason_),
                        [self](const error_code&) { self->Drop(); });
    }

    // Reached when a read fails, be it through a close, a Drop or a lost connection. open_ is
    // cleared first, so a Send made from OnClosed does nothing.
    void OnEnd() {
        if (ended_) return;
        ended_ = true;
        open_ = false;
        Drop();
        handler_.OnClosed(this->shared_from_this());
    }

    HubHost::Handler& handler_;
    websocket::stream<Stream> ws_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpRequestInfo info_;
    std::deque<std::string> queue_;
    std::string closeReason_;
    bool open_ = false, writing_ = false, closing_ = false, ended_ = false;
};

}  // namespace

HubHost::HubHost(Handler& handler, bool tls) : handler_(handler), tls_(tls), state_(std::make_unique<State>()) {
    if (tls_) {
        TestCertificate cert = TestCertificate::Generate();
        certificatePem_ = cert.certificatePem;
        state_->tls.use_certificate_chain(asio::buffer(cert.certificatePem));
        state_->tls.use_private_key(asio::buffer(cert.privateKeyPem), asio::ssl::context::pem);
    }
    // Port 0 lets the system pick a free port, read back below. Listening before the thread starts
    // makes Port() valid once the constructor returns.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    state_->acceptor.open(endpoint.protocol());
    state_->acceptor.set_option(asio::socket_base::reuse_address(true));
    state_->acceptor.bind(endpoint);
    state_->acceptor.listen();
    port_ = state_->acceptor.local_endpoint().port();

    // The function holds itself weakly, since a strong reference would be a cycle that is never
    // freed. The thread's lambda owns it while the loop runs.
    auto accept = std::make_shared<std::function<void()>>();
    *accept = [this, weakAccept = std::weak_ptr<std::function<void()>>(accept)] {
        state_->acceptor.async_accept([this, weakAccept](const error_code& ec, tcp::socket socket) {
            if (ec) return;  // the acceptor closed
            if (tls_) {
                auto s = std::make_shared<Session<asio::ssl::stream<tcp::socket>>>(handler_, std::move(socket), state_->tls);
                s->Run();
            } else {
                auto s = std::make_shared<Session<tcp::socket>>(handler_, std::move(socket));
                s->Run();
            }
            if (auto next = weakAccept.lock()) (*next)();
        });
    };
    // Started last, because handler calls can begin from here on, even before the constructor
    // returns.
    thread_ = std::thread([this, accept] {
        (*accept)();
        state_->context.run();
    });
}

HubHost::~HubHost() { Stop(); }

// Ignored after Stop. Without a delay fn is still queued, so it does not run inside Post even on
// the host's thread.
void HubHost::Post(std::function<void()> fn, int delayMs) {
    if (state_->stopped) return;
    if (delayMs <= 0) {
        asio::post(state_->context, std::move(fn));
        return;
    }
    // The wait's handler owns the timer, as destroying the timer would cancel the wait.
    auto timer = std::make_shared<asio::steady_timer>(state_->context, std::chrono::milliseconds(delayMs));
    timer->async_wait([timer, fn = std::move(fn)](const error_code& ec) {
        if (!ec) fn();
    });
}

// Stopping the context abandons pending work: delayed functions do not run and sockets still open
// get no OnClosed. The join waits for a handler call in progress, so Stop must not be called on
// the host's thread.
void HubHost::Stop() {
    if (state_->stopped) return;
    state_->stopped = true;
    asio::post(state_->context, [this] {
        error_code ignored;
        state_->acceptor.close(ignored);
        state_->context.stop();
    });
    if (thread_.joinable()) thread_.join();
}

}  // namespace Sandbox
