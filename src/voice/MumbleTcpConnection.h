#pragma once
// MumbleTcpConnection: the voice client's control connection, one TLS connection to the voice
// server carrying the framed control messages both ways and, while datagrams fail, the voice
// packets themselves (the tunnel).
//
// StartClient connects on a pool thread, runs the TLS handshake with the server's host name
// (certificate chain and name are checked), sends Version, starts the 5 s ping timer and queues
// the reader loop, which hands every received message to the voice client. Pings go out only
// while the connection is valid: from ServerConfig on, and no longer after a Reject.
//
// Ending: Close (any thread but the reader) marks the connection closed, wakes whatever blocks
// in the socket and waits for the connect job and the reader to end; nothing is reported to the
// manager for it. The reader ends by itself on a Reject; at the end of the stream (the server
// closed or restarted) and on any other failure, and only while Close has not been called, the
// manager's HandleDisConnectByNetWork is posted once. Sends on a closed connection fail with
// their error and the connection is never reopened.
//
// Any thread may send: each whole frame is written under the write lock.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include <google/protobuf/message.h>

#include "platform/net/IpEndpoint.h"
#include "platform/net/RepeatingTimer.h"
#include "platform/net/TcpSocket.h"
#include "platform/net/ThreadPool.h"
#include "platform/net/TlsClientStream.h"
#include "voice/ControlFrameReader.h"
#include "voice/MessageType.h"
#include "voice/MumbleUdpConnection.h"

namespace Voice {

class MumbleClient;

class MumbleTcpConnection final : public IVoiceTunnel {
public:
    using UpdateOcbServerNonce = std::function<void(const std::string* serverNonce)>;

    struct Options {
        Platform::Net::RepeatingTimerFactory timerFactory;  // empty: a threaded timer
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds handshakeTimeout{2000};
    };

    MumbleTcpConnection(Platform::Net::IpEndpoint host, std::string hostname, UpdateOcbServerNonce updateOcbServerNonce,
                        MumbleUdpConnection* udpConnection, MumbleClient& mumbleClient, Options options);
    ~MumbleTcpConnection() override;
    MumbleTcpConnection(const MumbleTcpConnection&) = delete;
    MumbleTcpConnection& operator=(const MumbleTcpConnection&) = delete;

    // Stores the identity (the password is kept and never sent) and connects in the background.
    void StartClient(std::string username, std::string password, std::string token, int32_t portalId,
                     Platform::Net::ThreadPool& pool = Platform::Net::ThreadPool::Shared());
    // Frames and writes one message. True when written or dropped because the connection is
    // closed; false with the reason when the write failed.
    bool SendMessage(MessageType type, const google::protobuf::Message& message, std::string* error = nullptr);
    bool SendUdpTunnel(std::span<const uint8_t> packet, std::string& error) override;
    void Close();

    bool IsClosed() const { return _closed; }
    bool IsValidConnection() const { return _validConnection; }
    // The reader loop has ended (or never started).
    bool ReaderEnded() const;

private:
    void OnTcpConnected(bool connected, const std::string& error);
    void SendVersion();
    void SendPing();
    void ProcessTcpData();
    // Handles one frame; false with the reason when it is malformed. Sets `stop` on a Reject.
    bool Dispatch(const ControlFrame& frame, bool& stop, std::string& error);
    bool ProcessCryptSetup(const MumbleProto::CryptSetup& cryptSetup, std::string& error);
    void Fail(const std::string& why);

    const Platform::Net::IpEndpoint _host;
    const std::string _hostname;
    UpdateOcbServerNonce _updateOcbServerNonce;
    MumbleUdpConnection* _udpConnection;
    MumbleClient& _mumbleClient;
    Options _options;
    Platform::Net::ThreadPool* _pool = nullptr;

    Platform::Net::TcpSocket _tcpClient;
    Platform::Net::TlsClientStream _ssl;
    std::mutex _writeLock;
    std::unique_ptr<Platform::Net::RepeatingTimer> _tcpTimer;

    std::string _username, _password, _token;
    int32_t _portalId = 0;
    std::atomic<bool> _closed{false};
    std::atomic<bool> _closeCalled{false};
    std::atomic<bool> _validConnection{false};
    Platform::Net::PoolTask _connectTask;
    mutable std::mutex _taskLock;  // the reader's task, made on the connect thread
    Platform::Net::PoolTask _readerTask;
};

}  // namespace Voice
