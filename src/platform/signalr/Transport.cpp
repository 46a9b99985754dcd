/*
 * Carries HTTP requests and WebSocket connections over plain TCP or TLS, as chains of asio
 * handlers that run when the context of IoService is polled. `HttpExchange::Start` and
 * `WebSocketTransport::Open` hand the work to an installed override if there is one; otherwise
 * they pick the stream type by the URL and call `Begin`. Both ways go through `OpenStream`, after
 * which an exchange writes once and reads once, while a session keeps a read pending and sends its
 * queue one message at a time. Handlers hold a shared pointer to their object, so it outlives its
 * pending operations. The state flags have no lock and rely on one thread pumping the context.
 */
#include "platform/signalr/Transport.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>

#include "platform/signalr/IoService.h"

namespace Platform::SignalR {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

using PlainStream = tcp::socket;
using TlsStream = asio::ssl::stream<tcp::socket>;

// Refuses what would change the shape of the request head: a value such as "a\r\nB: c" would be
// sent as two header lines, and a colon in a name would move the point where the name ends.
bool HeadersAreSafe(const Headers& headers) {
    // The length 3 is given because the set contains a NUL, at which a plain literal would be cut.
    auto safe = [](const std::string& s) { return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos; };
    for (auto& [name, value] : headers)
        if (name.empty() || !safe(name) || !safe(value) || name.find(':') != std::string::npos) return false;
    return true;
}

namespace {

template <class Stream>
constexpr bool IsTls = std::is_same_v<Stream, TlsStream>;

// The TCP socket beneath any TLS layer, which is what connecting, socket options and closing work
// on.
template <class Stream>
tcp::socket& Lowest(Stream& s) {
    // Must be `if constexpr`: a plain tcp::socket has no `next_layer()`, so that branch may not be
    // compiled for it.
    if constexpr (IsTls<Stream>) return s.next_layer();
    else return s;
}

// Resolves, connects and (for TLS) verifies and shakes hands. `done` gets an empty text on success.
template <class Stream>
void OpenStream(std::shared_ptr<void> owner, tcp::resolver& resolver, Stream& stream, const Url& url,
                std::function<void(const std::string&)> done) {
    // `stream` and `resolver` are held by reference only; `owner` is the object that contains
    // them, and each handler carries it so that they stay alive until the last step. `url` is
    // copied, as the caller's may be gone by then.
    resolver.async_resolve(
        url.host, url.port,
        [owner, &stream, url, done](const error_code& ec, tcp::resolver::results_type results) {
            if (ec) return done("could not resolve " + url.host + ": " + ec.message());
            asio::async_connect(
                Lowest(stream), results, [owner, &stream, url, done](const error_code& ec, const tcp::endpoint&) {
                    if (ec) return done("could not connect to " + url.HostHeader() + ": " + ec.message());
                    error_code ignored;
                    // Sends small messages at once rather than holding them back to be joined with
                    // later ones. A failure costs only delay, so it is ignored.
                    Lowest(stream).set_option(tcp::no_delay(true), ignored);
                    if constexpr (IsTls<Stream>) {
                        SSL* ssl = stream.native_handle();
                        error_code notIp;
                        asio::ip::make_address(url.host, notIp);
                        if (notIp) {
                            SSL_set_tlsext_host_name(ssl, url.host.c_str());
                            SSL_set1_host(ssl, url.host.c_str());
                        } else {
                            X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), url.host.c_str());
                        }
                        stream.async_handshake(asio::ssl::stream_base::client, [owner, done](const error_code& ec) {
                            if (ec) return done("TLS handshake failed: " + ec.message());
                            done({});
                        });
                    } else {
                        done({});
                    }
                });
        });
}

// ---- HTTP ----

template <class Stream>
class HttpExchangeImpl final : public HttpExchange, public std::enable_shared_from_this<HttpExchangeImpl<Stream>> {
public:
    // `streamArgs` is the TLS context for a TlsStream and nothing for a plain socket, so one
    // constructor serves both.
    template <class... StreamArgs>
    HttpExchangeImpl(asio::io_context& ctx, std::function<void(HttpResponse)> done, size_t bodyLimit,
                     StreamArgs&&... streamArgs)
        : resolver_(ctx), stream_(ctx, std::forward<StreamArgs>(streamArgs)...), done_(std::move(done)),
          bodyLimit_(bodyLimit) {}

    // Needs an owning shared_ptr already in place for `shared_from_this`, so it cannot be part of
    // the constructor. A failure before an answer is read ends in status 0 with an error text; an
    // answer such as 404 is a result with an empty error.
    void Begin(const HttpRequest& request) {
        auto self = this->shared_from_this();
        if (!HeadersAreSafe(request.headers)) {
            // Posted rather than called, so that `done` does not run before `Start` has returned
            // the exchange to its caller.
            asio::post(resolver_.get_executor(), [self] { self->Finish({0, {}, "a header value holds a line break"}); });
            return;
        }
        req_.method_string(request.method);
        req_.target(request.url.Target());
        req_.version(11);
        req_.set(http::field::host, request.url.HostHeader());
        // The socket serves one exchange and is closed in `Finish`, so the server is told not to
        // keep it open.
        req_.keep_alive(false);
        // `set` replaces a field of the same name: a caller's Host wins over the one above, and
        // `contentType` below wins over a Content-Type given here.
        for (auto& [name, value] : request.headers) req_.set(name, value);
        if (!request.contentType.empty()) req_.set(http::field::content_type, request.contentType);
        req_.body() = request.body;
        // Derives the length fields from the body, so it has to follow the assignment of the body.
        req_.prepare_payload();
        OpenStream(self, resolver_, stream_, request.url, [self](const std::string& error) {
            if (self->canceled_) return;
            if (!error.empty()) return self->Finish({0, {}, error});
            http::async_write(self->stream_, self->req_, [self](const error_code& ec, size_t) {
                if (self->canceled_) return;
                if (ec) return self->Finish({0, {}, "the request could not be sent: " + ec.message()});
                self->parser_.emplace();
                // The limit must be set before reading starts. A longer body ends the read with an
                // error, so the caller gets status 0 and no partial body.
                self->parser_->body_limit(self->bodyLimit_);
                http::async_read(self->stream_, self->buffer_, *self->parser_, [self](const error_code& ec, size_t) {
                    if (self->canceled_) return;
                    if (ec) return self->Finish({0, {}, "the answer could not be read: " + ec.message()});
                    auto& res = self->parser_->get();
                    self->Finish({static_cast<int>(res.result_int()), std::move(res.body()), {}});
                });
            });
        });
    }

    // After this `done` is not called. Pending handlers still run, with an error from the closed
    // socket, and leave at their `canceled_` check; a `Finish` already posted finds `done_` empty.
    void Cancel() override {
        canceled_ = true;
        done_ = nullptr;
        resolver_.cancel();
        error_code ignored;
        Lowest(stream_).close(ignored);
    }

private:
    void Finish(HttpResponse response) {
        error_code ignored;
        Lowest(stream_).close(ignored);
        // Moved out before the call, so `done` runs at most once and may itself call `Cancel`
        // without destroying the function that is running.
        auto done = std::move(done_);
        done_ = nullptr;
        if (done) done(std::move(response));
    }

    tcp::resolver resolver_;
    Stream stream_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> req_;
    std::optional<http::response_parser<http::string_body>> parser_;
    std::function<void(HttpResponse)> done_;
    size_t bodyLimit_;
    bool canceled_ = false;
};

// ---- WebSocket ----

template <class Stream>
class WebSocketSession final : public WebSocketTransport,
                               public std::enable_shared_from_this<WebSocketSession<Stream>> {
public:
    // The callbacks live behind a shared_ptr so that a running one can be kept alive while `Abort`
    // lets go of them. A message larger than `maxMessage` makes the read fail, which ends the
    // session with an error.
    template <class... StreamArgs>
    WebSocketSession(asio::io_context& ctx, Callbacks callbacks, size_t maxMessage, StreamArgs&&... streamArgs)
        : resolver_(ctx), ws_(ctx, std::forward<StreamArgs>(streamArgs)...),
          callbacks_(std::make_shared<Callbacks>(std::move(callbacks))) {
        ws_.read_message_max(maxMessage);
    }

    void Begin(const Url& url, const Headers& headers) {
        auto self = this->shared_from_this();
        if (!HeadersAreSafe(headers)) {
            asio::post(resolver_.get_executor(), [self] { self->Report("a header value holds a line break", true); });
            return;
        }
        OpenStream(self, resolver_, ws_.next_layer(), url, [self, url, headers](const std::string& error) {
            if (self->aborted_ || self->reported_) return;
            if (!error.empty()) return self->Report(error, true);
            // Switches off the stream's own handshake and idle timers and its keep-alive pings;
            // the connections keep their time-outs on the engine's clock instead.
            self->ws_.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                                websocket::stream_base::none(), false});
            self->ws_.set_option(websocket::stream_base::decorator([headers](websocket::request_type& req) {
                for (auto& [name, value] : headers) req.set(name, value);
            }));
            self->ws_.async_handshake(self->response_, url.HostHeader(), url.Target(), [self](const error_code& ec) {
                if (self->aborted_ || self->reported_) return;
                if (ec) {
                    const unsigned status = self->response_.result_int();
                    if (status != 0 && status != 101)
                        return self->Report("the server answered " + std::to_string(status) + " to the WebSocket request", true);
                    return self->Report("the WebSocket request failed: " + ec.message(), true);
                }
                self->response_ = {};
                // Set before `opened` runs, so a message sent from inside that callback is written
                // at once instead of waiting in the queue.
                self->open_ = true;
                self->ws_.text(true);
                if (auto cbs = self->callbacks_; cbs && cbs->opened) cbs->opened();
                // `opened` may have called `Abort`, after which no read may be started.
                if (self->aborted_ || self->reported_) return;
                self->Read();
                // Sends what was queued before the connection opened, unless a `Send` within
                // `opened` has already started a write that will work through the queue.
                if (!self->queue_.empty() && !self->writing_) self->Write();
            });
        });
    }

    // Accepted before the connection is open too: the text waits in the queue. Once the session is
    // closing or ended it is refused, and `done(false)` is posted so that it does not run inside
    // the caller's `Send`.
    void Send(std::string text, std::function<void(bool)> done) override {
        if (aborted_ || reported_ || closing_) {
            if (done) asio::post(resolver_.get_executor(), [done] { done(false); });
            return;
        }
        queue_.emplace_back(std::move(text), std::move(done));
        if (open_ && !writing_) Write();
    }

    void Close() override {
        if (aborted_ || reported_ || closing_) return;
        closing_ = true;
        // Without a finished handshake there is no WebSocket to close politely, so the socket is
        // dropped. The report is posted, which keeps `closed` from running inside `Close`.
        if (!open_) {
            auto self = this->shared_from_this();
            Drop();
            asio::post(resolver_.get_executor(), [self] { self->Report({}, false); });
            return;
        }
        // The close frame is a write too: it follows the queued messages, never overlaps them.
        if (writing_ || !queue_.empty()) return;
        StartClose();
    }

    // Ends without a word: `closed` does not follow, and messages still in the queue go without
    // their `done`. `Close` is the way to end with a report.
    void Abort() override {
        aborted_ = true;
        callbacks_.reset();
        queue_.clear();
        Drop();
    }

private:
    void Read() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](const error_code& ec, size_t) {
            if (self->aborted_ || self->reported_) return;
            if (ec) {
                // A close frame from the other side is a normal end and passes on its reason text,
                // which may be empty; any other failure is reported as an error.
                if (ec == websocket::error::closed) {
                    const auto& reason = self->ws_.reason();
                    return self->Report(std::string(reason.reason.data(), reason.reason.size()), false);
                }
                return self->Report(ec.message(), true);
            }
            auto data = self->buffer_.cdata();
            // This copy keeps the callbacks alive if `message` calls `Abort`, which resets the
            // member.
            auto cbs = self->callbacks_;
            if (cbs && cbs->message) cbs->message(std::string_view(static_cast<const char*>(data.data()), data.size()));
            // The view given to `message` points into this buffer and is valid only during the
            // call. Without emptying it the next message would be appended to this one.
            self->buffer_.consume(self->buffer_.size());
            if (!self->aborted_ && !self->reported_) self->Read();
        });
    }

    // Called only with no write under way and the queue empty, either by `Close` or at the end of
    // the last write.
    void StartClose() {
        auto self = this->shared_from_this();
        ws_.async_close(websocket::close_code::normal, [self](const error_code& ec) {
            if (self->aborted_ || self->reported_) return;
            if (ec) self->Report("the close handshake failed: " + ec.message(), true);
            // Otherwise the pending read ends with `closed` and reports.
        });
    }

    // Call only when the queue has a message and `writing_` is false, as the stream allows one
    // write at a time. The text stays at the front until the write ends, because the operation
    // reads from it; `Send` may append meanwhile, since adding to the end of a deque leaves the
    // other elements in place.
    void Write() {
        writing_ = true;
        auto self = this->shared_from_this();
        ws_.async_write(asio::buffer(queue_.front().first), [self](const error_code& ec, size_t) {
            // An empty queue here means that `Report` took the messages and has already answered
            // this one with `done(false)`.
            if (self->aborted_ || self->queue_.empty()) {
                self->writing_ = false;
                return;
            }
            auto done = std::move(self->queue_.front().second);
            self->queue_.pop_front();
            if (ec) {
                self->writing_ = false;
                if (done) done(false);
                return self->Report("the message could not be sent: " + ec.message(), true);
            }
            // Still writing while `done` runs: what it sends or closes waits for this write's end.
            if (done) done(true);
            self->writing_ = false;
            if (self->aborted_ || self->reported_) return;
            // With A and B queued when `Close` is called, A's end starts B, and B's end starts the
            // close handshake.
            if (!self->queue_.empty()) self->Write();
            else if (self->closing_) self->StartClose();
        });
    }

    // Cancelling and closing make the pending operations complete with an error; their handlers
    // then return at the `aborted_` or `reported_` check.
    void Drop() {
        resolver_.cancel();
        error_code ignored;
        Lowest(ws_.next_layer()).close(ignored);
    }

    // The single end of a session that was not aborted. Read, write and close may all fail from
    // one broken connection, but only the first gets through, so `closed` runs at most once and
    // after the `done(false)` of the unsent messages.
    void Report(const std::string& reason, bool error) {
        if (reported_ || aborted_) return;
        // Set before any callback runs, so a `Send` or `Close` made from one of them is turned
        // away.
        reported_ = true;
        Drop();
        auto queued = std::move(queue_);
        // A moved-from deque has no promised content, and the write handler relies on finding this
        // one empty.
        queue_.clear();
        for (auto& [text, done] : queued)
            if (done) done(false);
        auto cbs = std::move(callbacks_);
        if (cbs && cbs->closed) cbs->closed(reason, error);
    }

    tcp::resolver resolver_;
    websocket::stream<Stream> ws_;
    beast::flat_buffer buffer_;
    websocket::response_type response_;
    std::shared_ptr<Callbacks> callbacks_;
    // Each text with its `done`, oldest first; the front one is being written while `writing_` is
    // set, except while its own `done` runs.
    std::deque<std::pair<std::string, std::function<void(bool)>>> queue_;
    bool open_ = false, writing_ = false, closing_ = false, reported_ = false, aborted_ = false;
};

}  // namespace

namespace {
// One per process, made on first use and null until something is installed.
std::shared_ptr<TransportOverride>& InstalledOverride() {
    static std::shared_ptr<TransportOverride> peer;
    return peer;
}
}  // namespace

// Passing null removes the override, and new connections use real sockets again.
void TransportOverride::Install(std::shared_ptr<TransportOverride> peer) { InstalledOverride() = std::move(peer); }
// The pointer does not own the override and must not be kept beyond the next `Install`.
TransportOverride* TransportOverride::Installed() { return InstalledOverride().get(); }

std::shared_ptr<HttpExchange> HttpExchange::Start(IoService& io, HttpRequest request,
                                                  std::function<void(HttpResponse)> done, size_t bodyLimit) {
    // Asked first, so with an override in place no resolver or socket is created.
    if (auto* peer = TransportOverride::Installed()) return peer->StartExchange(io, std::move(request), std::move(done));
    if (request.url.Secure()) {
        auto x = std::make_shared<HttpExchangeImpl<TlsStream>>(io.Context(), std::move(done), bodyLimit, io.Tls());
        x->Begin(request);
        // The caller may let go of the result without ending the exchange, because the pending
        // handlers own it too; stopping it takes `Cancel`.
        return x;
    }
    auto x = std::make_shared<HttpExchangeImpl<PlainStream>>(io.Context(), std::move(done), bodyLimit);
    x->Begin(request);
    return x;
}

std::shared_ptr<WebSocketTransport> WebSocketTransport::Open(IoService& io, const Url& url, const Headers& headers,
                                                             Callbacks callbacks, size_t maxMessageBytes) {
    if (auto* peer = TransportOverride::Installed()) return peer->OpenWebSocket(io, url, headers, std::move(callbacks));
    // The scheme is converted before the choice below, and the session is opened with the
    // converted URL.
    const Url socketUrl = url.WithSocketScheme();
    if (socketUrl.Secure()) {
        auto s = std::make_shared<WebSocketSession<TlsStream>>(io.Context(), std::move(callbacks), maxMessageBytes,
                                                               io.Tls());
        s->Begin(socketUrl, headers);
        return s;
    }
    auto s = std::make_shared<WebSocketSession<PlainStream>>(io.Context(), std::move(callbacks), maxMessageBytes);
    s->Begin(socketUrl, headers);
    return s;
}

}  // namespace Platform::SignalR
