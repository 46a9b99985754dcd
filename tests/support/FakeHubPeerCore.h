#pragma once
// FakeHubPeer without GoogleTest (fuzz targets use it; tests include FakeHubPeer.h, which makes an
// unreadable client message fail the test).
//
// FakeHubPeer: a SignalR Core server in memory, installed in place of the network so hub clients
// can be tested on the engine's manual clock without sockets. It answers the negotiation, accepts
// the WebSocket (at once, or when the test says so), shakes hands, answers pings, and records
// every message a client sends. The test pushes, completes invocations (or lets rules answer
// them), refuses an opening connection or drops an open one. Everything it delivers goes through
// the connection's IoService, so it arrives on a later pump, as from a real socket.
//
//     auto peer = FakeHubPeer::Install();        // removed again by the destructor of `peer`
//     hub->Init("http://hub.test/miniGameHub");
//     RunUntil([&] { return hub->IsInit; });
//     peer->Socket(0).Push("jackpotLW", {...});

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/signalr/HubProtocol.h"
#include "platform/signalr/IoService.h"
#include "platform/signalr/Transport.h"

namespace Platform::Testing {

class FakeHubPeer : public SignalR::TransportOverride, public std::enable_shared_from_this<FakeHubPeer> {
public:
    using Json = SignalR::Json;

    // One message a client sent after its handshake (pings left out).
    struct Message {
        size_t socket = 0;  // index of the socket it came on
        SignalR::HubMessageType type = SignalR::HubMessageType::Invocation;
        std::string target;
        Json arguments = Json::array();
        std::optional<std::string> invocationId;
        // "Target(arg,arg)" with the arguments as JSON, for compact comparisons.
        std::string Text() const {
            std::string list;
            for (auto& a : arguments) list += (list.empty() ? "" : ",") + a.dump();
            return target + "(" + list + ")";
        }
    };

    class FakeSocket : public SignalR::WebSocketTransport, public std::enable_shared_from_this<FakeSocket> {
    public:
        FakeSocket(std::weak_ptr<FakeHubPeer> peer, SignalR::IoService& io, std::string url, Callbacks callbacks,
                   size_t index)
            : url(std::move(url)), peer_(std::move(peer)), io_(io.shared_from_this()), index_(index), callbacks_(std::move(callbacks)) {}

        const std::string url;
        bool opened = false, handshakeDone = false, closedByClient = false, ended = false;

        // Opens a socket that was held back (the peer's acceptAtOnce off).
        void Accept() {
            Deliver([](FakeSocket& s) {
                s.opened = true;
                if (s.callbacks_.opened) s.callbacks_.opened();
            });
        }
        // A failure to open or a lost connection, with its reason.
        void Drop(std::string reason = "connection reset") { End(std::move(reason), true); }
        // The server closes with the hub protocol's close message.
        void CloseFromServer(std::optional<std::string> error = std::nullopt) {
            SendText(SignalR::HubProtocol::WriteClose(error, false));
        }
        void Push(const std::string& target, Json arguments) {
            SendText(SignalR::HubProtocol::WriteInvocation(target, arguments, std::nullopt));
        }
        void Complete(const std::string& invocationId, const Json& result) {
            SendText(SignalR::HubProtocol::WriteCompletion(invocationId, &result, std::nullopt));
        }
        void CompleteWithError(const std::string& invocationId, const std::string& error) {
            SendText(SignalR::HubProtocol::WriteCompletion(invocationId, nullptr, error));
        }
        // Any text as it stands (records with their separators, or not).
        void SendText(std::string text) {
            Deliver([text = std::move(text)](FakeSocket& s) {
                if (s.callbacks_.message) s.callbacks_.message(text);
            });
        }

        // The client's side.
        void Send(std::string text, std::function<void(bool)> done) override {
            if (aborted_ || ended) {
                if (done) Deliver([done](FakeSocket&) { done(false); }, true);
                return;
            }
            inbox_ += text;
            std::vector<std::string_view> records;
            const size_t used = SignalR::HubProtocol::SplitRecords(inbox_, records);
            for (auto record : records) OnRecord(record);
            inbox_.erase(0, used);
            if (done) Deliver([done](FakeSocket&) { done(true); });
        }
        void Close() override {
            closedByClient = true;
            End({}, false);
        }
        void Abort() override { aborted_ = true; }

    private:
        void OnRecord(std::string_view record) {
            if (!handshakeDone) {
                handshakeDone = true;
                SendText(std::string("{}") + SignalR::HubProtocol::RecordSeparator);
                return;
            }
            std::string error;
            auto m = SignalR::HubProtocol::ParseMessage(record, &error);
            if (!m) {
                if (auto& report = FakeHubPeer::OnUnreadable()) report(error);
                return;
            }
            if (m->type == SignalR::HubMessageType::Ping) {
                SendText(SignalR::HubProtocol::WritePing());
                return;
            }
            if (m->type == SignalR::HubMessageType::Close) {
                End({}, false);
                return;
            }
            auto peer = peer_.lock();
            if (!peer) return;
            peer->messages.push_back(Message{index_, m->type, m->target, m->arguments, m->invocationId});
            if (m->type == SignalR::HubMessageType::Invocation && m->invocationId) {
                auto rule = peer->results.find(m->target);
                if (rule != peer->results.end()) Complete(*m->invocationId, rule->second);
            }
        }
        void End(std::string reason, bool error) {
            if (ended) return;
            ended = true;
            Deliver([reason = std::move(reason), error](FakeSocket& s) {
                if (s.callbacks_.closed) s.callbacks_.closed(reason, error);
            }, true);
        }
        // Runs `fn` on a later pump unless the client has aborted the socket meanwhile.
        void Deliver(std::function<void(FakeSocket&)> fn, bool evenWhenEnded = false) {
            boost::asio::post(io_->Context(), [weak = weak_from_this(), fn = std::move(fn), evenWhenEnded] {
                auto self = weak.lock();
                if (!self || self->aborted_ || (self->ended && !evenWhenEnded)) return;
                fn(*self);
            });
        }

        std::weak_ptr<FakeHubPeer> peer_;
        std::shared_ptr<SignalR::IoService> io_;
        size_t index_;
        Callbacks callbacks_;
        std::string inbox_;
        bool aborted_ = false;
    };

    // Installs a fresh peer in place of the network; Uninstall brings the network back.
    static std::shared_ptr<FakeHubPeer> Install() {
        auto peer = std::make_shared<FakeHubPeer>();
        SignalR::TransportOverride::Install(peer);
        return peer;
    }
    static void Uninstall() { SignalR::TransportOverride::Install(nullptr); }

    // Called with the reader's error when a client sends a hub message that does not read; nothing
    // by default.
    static std::function<void(const std::string&)>& OnUnreadable() {
        static std::function<void(const std::string&)> report;
        return report;
    }

    // Sockets open at once; when false each waits for its Accept (or Drop).
    bool acceptAtOnce = true;
    // Invocations of these methods are completed at once with the given result.
    std::map<std::string, Json> results;

    std::vector<std::shared_ptr<FakeSocket>> sockets;
    std::vector<SignalR::HttpRequest> requests;
    std::vector<Message> messages;

    FakeSocket& Socket(size_t index) { return *sockets.at(index); }
    FakeSocket& LastSocket() { return *sockets.back(); }
    // The invocations clients sent, as "Target(args)", oldest first.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (auto& m : messages)
            if (m.type == SignalR::HubMessageType::Invocation) out.push_back(m.Text());
        return out;
    }
    void ClearMessages() { messages.clear(); }

    // ---- TransportOverride ----
    std::shared_ptr<SignalR::HttpExchange> StartExchange(SignalR::IoService& io, SignalR::HttpRequest request,
                                                         std::function<void(SignalR::HttpResponse)> done) override {
        requests.push_back(request);
        auto exchange = std::make_shared<Exchange>();
        boost::asio::post(io.Context(), [weak = std::weak_ptr<Exchange>(exchange), done = std::move(done),
                                         n = requests.size()] {
            auto x = weak.lock();
            if (!x || x->cancelled) return;
            SignalR::HttpResponse r;
            r.status = 200;
            r.body = R"({"negotiateVersion":1,"connectionId":"c)" + std::to_string(n) + R"(","connectionToken":"t)" +
                     std::to_string(n) +
                     R"(","availableTransports":[{"transport":"WebSockets","transferFormats":["Text"]}]})";
            done(std::move(r));
        });
        return exchange;
    }
    std::shared_ptr<SignalR::WebSocketTransport> OpenWebSocket(SignalR::IoService& io, const SignalR::Url& url,
                                                               const SignalR::Headers&,
                                                               SignalR::WebSocketTransport::Callbacks callbacks) override {
        auto socket = std::make_shared<FakeSocket>(weak_from_this(), io, url.ForLog(), std::move(callbacks), sockets.size());
        sockets.push_back(socket);
        if (acceptAtOnce) socket->Accept();
        return socket;
    }

private:
    struct Exchange : SignalR::HttpExchange {
        bool cancelled = false;
        void Cancel() override { cancelled = true; }
    };
};

// Installs a FakeHubPeer for the life of a test fixture.
struct FakeHubPeerScope {
    std::shared_ptr<FakeHubPeer> peer = FakeHubPeer::Install();
    ~FakeHubPeerScope() { FakeHubPeer::Uninstall(); }
    FakeHubPeer* operator->() const { return peer.get(); }
};

}  // namespace Platform::Testing
