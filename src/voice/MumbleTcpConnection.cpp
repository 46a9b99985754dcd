/*
 * Runs the TLS control connection to the voice server, from connecting to shutdown. StartClient
 * connects in the background; OnTcpConnected then does the handshake, sends our Version, starts
 * the ping timer and queues the reader task. The reader cuts the byte stream into frames, and
 * Dispatch passes their contents to the client or answers them, which carries the login from
 * Version through Authenticate and CryptSetup to ServerSync and ServerConfig. Senders share one
 * write lock. _closed stops reading and sending, while _closeCalled tells a deliberate Close from
 * a lost connection, which is reported to the client.
 */
#include "voice/MumbleTcpConnection.h"

#include <sys/utsname.h>

#include <exception>
#include <vector>

#include "platform/engine/core/Log.h"
#include "voice/ControlMessages.h"
#include "voice/MumbleClient.h"
#include "voice/MumbleConstants.h"

namespace Voice {

using Platform::Log;

namespace {

// The current UTC time in 100-nanosecond ticks since 1970-01-01.
uint64_t UtcTicks() {
    // One tick is 100 ns, so 1.5 s, or 1,500,000,000 ns, becomes 15,000,000 ticks.
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}

// uname returns 0 on success; on failure the fixed name "Linux" is sent, whereas OsVersion falls
// back to an empty string.
std::string OsName() {
    utsname u{};
    return uname(&u) == 0 ? std::string(u.sysname) : std::string("Linux");
}

std::string OsVersion() {
    utsname u{};
    return uname(&u) == 0 ? std::string(u.release) + " " + u.version : std::string();
}

}  // namespace

MumbleTcpConnection::MumbleTcpConnection(Platform::Net::IpEndpoint host, std::string hostname, UpdateOcbServerNonce updateOcbServerNonce,
                                         MumbleUdpConnection* udpConnection, MumbleClient& mumbleClient, Options options)
    : _host(std::move(host)),
      _hostname(std::move(hostname)),
      _updateOcbServerNonce(std::move(updateOcbServerNonce)),
      _udpConnection(udpConnection),
      _mumbleClient(mumbleClient),
      _options(std::move(options)),
      _ssl(_tcpClient) {
    // Filling in the default here lets OnTcpConnected call the factory without checking it.
    if (!_options.timerFactory) _options.timerFactory = [] { return Platform::Net::RepeatingTimer::MakeThreaded(); };
}

// The connect callback, ping timer and reader task all capture this, so they must have ended
// before the members go away.
MumbleTcpConnection::~MumbleTcpConnection() { Close(); }

void MumbleTcpConnection::StartClient(std::string username, std::string password, std::string token, int32_t portalId,
                                      Platform::Net::ThreadPool& pool) {
    // An object serves one connection: a second start is refused, and so is a start after Close or
    // a failure. Reconnecting takes a new object.
    if (_connectTask.Valid() || _closed) {
        Log::Warning("The control connection was started already");
        return;
    }
    // The credentials are stored before connecting because the reader needs them later, when the
    // server's Version is answered with Authenticate. The pool is kept as a pointer and must
    // outlive this connection's use of it.
    _username = std::move(username);
    _password = std::move(password);
    _token = std::move(token);
    _portalId = portalId;
    _pool = &pool;
    _connectTask = _tcpClient.ConnectAsync(_host, _options.connectTimeout,
                                           [this](bool connected, const std::string& error) { OnTcpConnected(connected, error); }, pool);
}

void MumbleTcpConnection::OnTcpConnected(bool connected, const std::string& error) {
    // Close may run during any step here, so _closeCalled is tested again after the handshake;
    // otherwise a timer and a reader would be started for a connection already being shut down.
    if (_closeCalled) return;
    if (!connected) {
        Log::Error("Connection failed! Please confirm that you have internet access, and that the hostname is correct");
        Log::Error("Failed to connect: " + error);
        _closed = true;
        return;
    }
    std::string why;
    if (!_ssl.Handshake(_hostname, _options.handshakeTimeout, &why)) {
        if (_closeCalled) return;
        // The timeout is recognised by the wording of the error text, so this test depends on the
        // phrase "timed out" staying in it.
        if (why.find("timed out") != std::string::npos) Log::Error("Time out waiting for SSL authentication");
        Log::Error("TLS connection to " + _hostname + " failed: " + why);
        _closed = true;
        _tcpClient.Close();
        return;
    }
    if (_closeCalled) return;
    // Version is sent before the reader starts, so it precedes the Authenticate that the reader
    // sends. The timer may tick before login is complete, but SendPing does nothing until
    // ServerConfig has arrived.
    SendVersion();
    _tcpTimer = _options.timerFactory();
    _tcpTimer->Start(MumbleConstants::PING_INTERVAL_MS, [this] { SendPing(); });
    // ReaderEnded and Close read _readerTask from other threads, hence the lock around the
    // assignment.
    std::lock_guard lock(_taskLock);
    _readerTask = _pool->Queue([this] { ProcessTcpData(); });
}

bool MumbleTcpConnection::ReaderEnded() const {
    std::lock_guard lock(_taskLock);
    return _readerTask.Done();
}

void MumbleTcpConnection::SendVersion() {
    MumbleProto::Version version;
    version.set_version(MumbleClient::EncodedVersion);
    version.set_release(MumbleClient::ReleaseName);
    version.set_os(OsName());
    version.set_os_version(OsVersion());
    std::string error;
    if (!SendMessage(MessageType::Version, version, &error)) Log::Error("Error sending Version: " + error);
}

// The frame is encoded outside the lock and written whole under it, so frames from the ping timer,
// the reader and other callers cannot mix in the stream. A failed write returns false but leaves
// _closed alone. `error` may be null.
bool MumbleTcpConnection::SendMessage(MessageType type, const google::protobuf::Message& message, std::string* error) {
    std::string why;
    if (!_closed) {
        auto frame = ControlMessages::EncodeFrame(type, message);
        std::lock_guard lock(_writeLock);
        if (_ssl.WriteAll(frame, &why)) return true;
    }
    // If the connection closed in the meantime, this plain reason replaces whatever the
    // interrupted write reported.
    if (_closed) why = "the connection to the voice server is closed";
    if (error) *error = why;
    return false;
}

// Wraps a voice packet in a control frame and takes the same write lock as SendMessage, so
// tunnelled voice and control messages go out one frame at a time.
bool MumbleTcpConnection::SendUdpTunnel(std::span<const uint8_t> packet, std::string& error) {
    if (!_closed) {
        auto frame = ControlMessages::EncodeTunnelFrame(packet);
        std::lock_guard lock(_writeLock);
        if (_ssl.WriteAll(frame, &error)) return true;
    }
    if (_closed) error = "the connection to the voice server is closed";
    return false;
}

void MumbleTcpConnection::SendPing() {
    // _validConnection is set by ServerConfig and cleared by Reject, so pings run only between the
    // two.
    if (_closed || !_validConnection) return;
    MumbleProto::Ping ping;
    ping.set_timestamp(UtcTicks());
    std::string error;
    if (!SendMessage(MessageType::Ping, ping, &error)) Log::Error("Error sending Ping: " + error);
}

// The reader's exit for read errors, bad frames and failed handlers. The client hears of a network
// failure only if Close was not called; setting _closed then makes later sends fail at once.
void MumbleTcpConnection::Fail(const std::string& why) {
    if (!_closeCalled) _mumbleClient.ReportNetworkFailure();
    Log::Error("Unhandled error: " + why);
    _closed = true;
}

// The reader task's body. One read may hold part of a frame or several frames, so bytes are
// collected in `frames` and the inner loop takes out complete ones until it needs more.
void MumbleTcpConnection::ProcessTcpData() {
    ControlFrameReader frames;
    std::vector<uint8_t> buffer(16 * 1024);
    ControlFrame frame;
    while (!_closed) {
        std::string error;
        ptrdiff_t n = _ssl.Read(buffer.data(), buffer.size(), &error);
        if (n == 0) {
            // An orderly end (the server closed or restarted) loses the session just the same.
            Log::Info("EOS Exception: the voice server closed the connection");
            if (!_closeCalled) _mumbleClient.ReportNetworkFailure();
            _closed = true;
            return;
        }
        if (n < 0) {
            // A read that fails after Close is the expected end of the reader, so it is neither
            // logged nor reported.
            if (_closeCalled) {
                _closed = true;
                return;
            }
            Fail(error);
            return;
        }
        frames.Append(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(n)));
        for (;;) {
            auto result = frames.Next(frame);
            if (result == ControlFrameReader::Result::NeedMore) break;
            if (result == ControlFrameReader::Result::TooLarge) {
                Fail("a control frame is larger than " + std::to_string(ControlFrameReader::kMaxBodySize) + " bytes");
                return;
            }
            bool stop = false;
            // `handled` stays false if Dispatch throws, so an exception takes the same path to
            // Fail as a returned error and does not leave the pool task.
            bool handled = false;
            try {
                handled = Dispatch(frame, stop, error);
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "a message handler failed";
            }
            if (!handled) {
                Fail(error);
                return;
            }
            // Frames still buffered are dropped here. After a Reject the reader ends this way,
            // without reporting a network failure.
            if (stop || _closed) return;
        }
    }
}

// Returning false fails the whole connection with `error` as the reason. Returning true keeps
// reading, unless `stop` is set, which ends the reader quietly.
bool MumbleTcpConnection::Dispatch(const ControlFrame& frame, bool& stop, std::string& error) {
    const auto type = static_cast<MessageType>(frame.type);
    auto parse = [&](google::protobuf::Message& message) {
        if (ControlMessages::Parse(frame.body, message)) return true;
        error = "malformed " + MessageTypeName(type) + " message";
        return false;
    };
    switch (type) {
        case MessageType::Version: {
            MumbleProto::Version version;
            if (!parse(version)) return false;
            _mumbleClient.SetRemoteVersion(version);
            Log::Info("Server version: " + version.release());
            MumbleProto::Authenticate auth;
            auth.set_username(_username);
            auth.add_tokens(_token);
            // The field is unsigned, so a portal id of -1 would go out as 4294967295.
            auth.set_portal_id(static_cast<uint32_t>(_portalId));
            auth.set_opus(true);
            if (!SendMessage(MessageType::Authenticate, auth, &error)) {
                error = "sending Authenticate: " + error;
                return false;
            }
            return true;
        }
        // The body is a raw voice packet rather than a protobuf message, so it goes to the UDP
        // connection unparsed.
        case MessageType::UDPTunnel:
            // A tunnelled packet that does not read is dropped (and logged); reading goes on.
            if (_udpConnection) _udpConnection->UnpackOpusVoicePacket(frame.body);
            return true;
        // Parsed only to check the body: the contents are not used, but a malformed one still
        // fails the connection.
        case MessageType::Ping:
        case MessageType::SuggestConfig: {
            auto message = ControlMessages::NewMessage(type);
            return parse(*message);
        }
        case MessageType::Reject: {
            MumbleProto::Reject reject;
            if (!parse(reject)) return false;
            _validConnection = false;
            Log::Error("Mumble server reject: " + reject.reason());
            stop = true;
            return true;
        }
        case MessageType::ServerSync: {
            MumbleProto::ServerSync sync;
            if (!parse(sync)) return false;
            // The session data must be stored before setup is marked finished, because the
            // microphone starts handing over voice blocks as soon as ConnectionSetupFinished is
            // true.
            _mumbleClient.SetServerSync(sync);
            Log::Info("Server Sync Session= " + std::to_string(sync.session()));
            _mumbleClient.SetConnectionSetupFinished();
            if (_mumbleClient.OurUserIdIsZero()) _mumbleClient.Register(sync.session());
            return true;
        }
        case MessageType::ChannelRemove: {
            MumbleProto::ChannelRemove remove;
            if (!parse(remove)) return false;
            _mumbleClient.RemoveChannel(remove.channel_id());
            return true;
        }
        case MessageType::ChannelState: {
            MumbleProto::ChannelState channel;
            if (!parse(channel)) return false;
            _mumbleClient.AddChannel(channel);
            return true;
        }
        case MessageType::UserRemove: {
            MumbleProto::UserRemove remove;
            if (!parse(remove)) return false;
            _mumbleClient.RemoveUser(remove.session());
            return true;
        }
        case MessageType::UserState: {
            MumbleProto::UserState user;
            if (!parse(user)) return false;
            _mumbleClient.AddUser(user);
            return true;
        }
        case MessageType::TextMessage: {
            MumbleProto::TextMessage text;
            if (!parse(text)) return false;
            Log::Debug("Text message = " + text.message());
            Log::Debug("Text actor = " + std::to_string(text.actor()));
            _mumbleClient.ReceiveTextMessage(text);
            return true;
        }
        case MessageType::PermissionDenied: {
            MumbleProto::PermissionDenied denied;
            if (!parse(denied)) return false;
            Log::Warning("Permission denied with fields Name: " + denied.name() + ", Type: " + std::to_string(denied.type()) +
                         ", Reason: " + denied.reason());
            return true;
        }
        case MessageType::CryptSetup: {
            MumbleProto::CryptSetup crypt;
            if (!parse(crypt)) return false;
            return ProcessCryptSetup(crypt, error);
        }
        case MessageType::PermissionQuery: {
            MumbleProto::PermissionQuery query;
            if (!parse(query)) return false;
            _mumbleClient.SetPermissionQuery(query);
            return true;
        }
        case MessageType::CodecVersion: {
            MumbleProto::CodecVersion codec;
            if (!parse(codec)) return false;
            _mumbleClient.SetCodecVersion(codec);
            return true;
        }
        case MessageType::ServerConfig: {
            MumbleProto::ServerConfig config;
            if (!parse(config)) return false;
            _mumbleClient.SetServerConfig(config);
            Log::Info("Mumble is Connected!");
            // From here on the timer's ticks send pings; the first follows at the next tick, up to
            // 5000 ms later.
            _validConnection = true;
            return true;
        }
        case MessageType::UserCall: {
            // Relayed from another player: a body that does not read is that player's fault, not
            // the server's, so it is skipped and the connection goes on.
            MumbleProto::UserCall call;
            if (!ControlMessages::Parse(frame.body, call)) {
                Log::Warning("Call message skipped: its body does not read");
                return true;
            }
            _mumbleClient.CallResponse(call);
            Log::Info("Call message from: " + std::to_string(call.actor()));
            return true;
        }
        // An unknown type is logged and skipped, so a server that sends newer messages does not
        // lose the connection.
        default:
            Log::Debug("Message type " + std::to_string(frame.type) + " not implemented");
            return true;
    }
}

// The fields present decide the case: key and both nonces set up encryption, a server nonce
// without that full set updates the server's nonce, and anything else is answered with our current
// nonce.
bool MumbleTcpConnection::ProcessCryptSetup(const MumbleProto::CryptSetup& cryptSetup, std::string& error) {
    if (cryptSetup.has_key() && cryptSetup.has_client_nonce() && cryptSetup.has_server_nonce()) {
        _mumbleClient.SetCryptSetup(cryptSetup);
        MumbleProto::CryptSetup answer;
        answer.set_client_nonce(cryptSetup.client_nonce());
        if (!SendMessage(MessageType::CryptSetup, answer, &error)) {
            error = "sending CryptSetup: " + error;
            return false;
        }
        // UDP starts only after the client has the keys and the answer was sent; a failed send
        // returns before this.
        _mumbleClient.ConnectUdp();
    } else if (cryptSetup.has_server_nonce()) {
        // The pointer refers into the message being handled, which is gone once Dispatch returns,
        // so the callback must copy what it wants to keep.
        if (_updateOcbServerNonce) _updateOcbServerNonce(&cryptSetup.server_nonce());
    } else {
        // The server asks for our nonce.
        MumbleProto::CryptSetup answer;
        // With no UDP connection or no nonce yet, the answer is still sent, with the field left
        // unset.
        if (_udpConnection)
            if (auto nonce = _udpConnection->GetLatestClientNonce()) answer.set_client_nonce(std::string(nonce->begin(), nonce->end()));
        if (!SendMessage(MessageType::CryptSetup, answer, &error)) {
            error = "sending CryptSetup: " + error;
            return false;
        }
    }
    return true;
}

void MumbleTcpConnection::Close() {
    // _closeCalled is set first so that a reader whose read breaks off sees a deliberate close and
    // does not report a network failure.
    _closeCalled = true;
    _closed = true;
    _ssl.Close();
    // The connect task is waited for before the timer and the reader because it creates both. Each
    // wait is skipped on the task's own thread, where a handler that calls Close would otherwise
    // wait for itself forever.
    if (!_connectTask.OnCurrentThread()) _connectTask.Wait();
    if (_tcpTimer) _tcpTimer->Stop();
    Platform::Net::PoolTask reader;
    {
        // The handle is copied under the lock and waited on outside it, so ReaderEnded is not
        // blocked while the reader finishes.
        std::lock_guard lock(_taskLock);
        reader = _readerTask;
    }
    if (!reader.OnCurrentThread()) reader.Wait();
}

}  // namespace Voice
