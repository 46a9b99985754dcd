#pragma once
// MumbleUdpConnection: the voice datagrams between the client and the voice server.
//
// Every datagram is encrypted with the CryptState made from the server's CryptSetup. A ping
// goes out at Connect and then every 5 s; when two pings are still unanswered at the next one,
// voice moves to the control connection's tunnel, and it moves back as soon as any ping answer
// arrives (the pings themselves always go as datagrams). Voice packets are built by the
// encoder; received ones are read here and handed to the voice client.
//
// Threads: the ping timer and the encoder send, each datagram is encrypted and sent under one
// send lock so the client nonce advances in the order of sending; the socket's receive thread
// decrypts and reads; the control connection's reader may replace the server nonce and hand in
// tunnelled voice. Nothing here throws; failures are logged.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/IpEndpoint.h"
#include "platform/net/UdpSocket.h"
#include "voice/CryptState.h"
#include "voice/Mumble.pb.h"
#include "voice/RepeatingTimer.h"

namespace Voice {

// What the datagram connection needs of the voice client.
class IVoiceReceiver {
public:
    virtual ~IVoiceReceiver() = default;
    // One received voice packet (receive thread, or the control connection's reader).
    virtual void ReceiveEncodedVoice(uint32_t session, std::vector<uint8_t> data, int64_t sequence, bool isLast) = 0;
    // The loopback switch: our own voice is fed back to the receive path, without a session.
    virtual bool UseLocalLoopBack() const = 0;
};

// The control connection's end of the voice tunnel.
class IVoiceTunnel {
public:
    virtual ~IVoiceTunnel() = default;
    // Sends one plain voice packet as a UDPTunnel frame; false with the reason in `error`.
    virtual bool SendUdpTunnel(std::span<const uint8_t> packet, std::string& error) = 0;
};

// The voice server's numeric address and port (the control connection's).
using VoiceEndpoint = Platform::Net::IpEndpoint;

class MumbleUdpConnection {
public:
    // `makeTimer` makes the ping timer; empty means a threaded timer.
    MumbleUdpConnection(VoiceEndpoint host, IVoiceReceiver& mumbleClient, RepeatingTimerFactory makeTimer = {});
    ~MumbleUdpConnection();
    MumbleUdpConnection(const MumbleUdpConnection&) = delete;
    MumbleUdpConnection& operator=(const MumbleUdpConnection&) = delete;

    void SetTcpConnection(IVoiceTunnel* tcp) { _tcpConnection = tcp; }

    // Takes the key material, connects the socket, starts receiving and the ping timer and
    // sends the first ping. False (logged) for bad key material or a socket failure.
    bool Connect(const MumbleProto::CryptSetup& cryptSetup);
    // One plain voice packet from the encoder: encrypted as a datagram, or through the tunnel.
    void SendVoicePacket(std::span<const uint8_t> voicePacket);
    // One ping datagram (the timer's action).
    void SendPing();
    // Resynchronisation: a given server nonce replaces ours; null changes nothing.
    void UpdateOcbServerNonce(const std::string* serverNonce);
    // The current client nonce; none before Connect.
    std::optional<CryptState::Block> GetLatestClientNonce() const;
    // The key and the current nonces; empty before Connect.
    MumbleProto::CryptSetup GetCryptSetup() const { return _cryptState.GetCryptSetup(); }
    // Reads one plain voice packet and hands it to the voice client. False when it was dropped
    // (it ends inside a varint or holds less data than it claims).
    bool UnpackOpusVoicePacket(std::span<const uint8_t> plainTextMessage);
    // Stops the timer and closes the socket; a closed connection drops every send silently.
    void Close();

    bool IsConnected() const { return _isConnected; }
    bool UseTcp() const { return _useTcp; }
    bool IsSending() const { return _sendsInFlight > 0; }
    int NumPingsOutstanding() const { return _numPingsOutstanding; }
    int NumPacketsSent() const { return _numPacketsSent; }
    int NumPacketsRecv() const { return _numPacketsRecv; }
    const CryptState& Crypt() const { return _cryptState; }

private:
    void OnDatagram(std::span<const uint8_t> datagram);
    bool SendEncrypted(std::span<const uint8_t> plain, std::string& error);

    VoiceEndpoint _host;
    IVoiceReceiver& _mumbleClient;
    std::atomic<IVoiceTunnel*> _tcpConnection{nullptr};
    RepeatingTimerFactory _makeTimer;
    std::unique_ptr<RepeatingTimer> _udpTimer;
    CryptState _cryptState;
    Platform::Net::UdpSocket _udpClient;
    std::mutex _sendLock;
    std::atomic<bool> _isConnected{false};
    std::atomic<bool> _closed{false};
    std::atomic<int> _sendsInFlight{0};
    std::atomic<bool> _useTcp{false};
    std::atomic<int> _numPingsOutstanding{0};
    std::atomic<int> _numPacketsSent{0};
    std::atomic<int> _numPacketsRecv{0};
};

}  // namespace Voice
