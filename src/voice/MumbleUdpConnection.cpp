/*
 * Turns plain voice packets and pings into encrypted datagrams, and decrypted datagrams back into
 * calls on the voice client. Connect prepares keys, socket and timer in that order; from then on
 * SendPing and SendVoicePacket go out through SendEncrypted, while OnDatagram sorts what arrives.
 * _numPingsOutstanding ties the two directions together: SendPing raises it, a received ping
 * clears it, and between them they flip _useTcp, which SendVoicePacket reads to pick its route.
 * The tunnel route also needs SetTcpConnection to have been called.
 */
#include "voice/MumbleUdpConnection.h"

#include <chrono>
#include <exception>

#include "platform/engine/core/Log.h"
#include "voice/MumbleConstants.h"
#include "voice/VoicePacket.h"

namespace Voice {

using Platform::Log;

namespace {

// The current UTC time in 100-nanosecond ticks since 1970-01-01.
uint64_t UdpUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}

}  // namespace

MumbleUdpConnection::MumbleUdpConnection(VoiceEndpoint host, IVoiceReceiver& mumbleClient, RepeatingTimerFactory makeTimer)
    : _host(std::move(host)), _mumbleClient(mumbleClient), _makeTimer(std::move(makeTimer)) {
    if (!_makeTimer) _makeTimer = [] { return RepeatingTimer::MakeThreaded(); };
}

MumbleUdpConnection::~MumbleUdpConnection() { Close(); }

bool MumbleUdpConnection::Connect(const MumbleProto::CryptSetup& cryptSetup) {
    // _closed is never reset, so Close is final. A Connect that failed on the keys or the socket
    // leaves _isConnected false and can be tried again.
    if (_closed || _isConnected) {
        Log::Warning("Voice datagram connection: Connect ignored, already connected or closed");
        return false;
    }
    if (!_cryptState.SetCryptSetup(cryptSetup)) {
        Log::Error("Voice datagram connection: CryptSetup lacks a 16-byte key or nonce");
        return false;
    }
    std::string error;
    if (!_udpClient.Connect(_host, &error)) {
        Log::Error("Voice datagram connection failed: " + error);
        return false;
    }
    // Set before the timer starts and the first ping goes out, because SendPing refuses to send
    // while this is false.
    _isConnected = true;
    _udpClient.StartReceiving([this](std::span<const uint8_t> datagram) { OnDatagram(datagram); });
    _udpTimer = _makeTimer();
    _udpTimer->Start(MumbleConstants::PING_INTERVAL_MS, [this] { SendPing(); });
    SendPing();
    return true;
}

bool MumbleUdpConnection::SendEncrypted(std::span<const uint8_t> plain, std::string& error) {
    std::lock_guard lock(_sendLock);
    std::vector<uint8_t> datagram = _cryptState.Encrypt(plain);
    if (datagram.empty()) {
        error = "no key material";
        return false;
    }
    // Raised only under _sendLock, so it is 0 or 1 and IsSending covers just the socket call, not
    // the encryption.
    ++_sendsInFlight;
    bool sent = _udpClient.Send(datagram, &error);
    --_sendsInFlight;
    return sent;
}

void MumbleUdpConnection::SendPing() {
    if (_closed) return;
    if (!_isConnected) {
        Log::Error("Not yet connected");
        return;
    }
    // With the limit of two, silence after Connect runs like this: the first ping makes the count
    // 1, the next finds 1 and makes it 2, the third finds 2 and moves voice to the tunnel.
    if (!_useTcp && _numPingsOutstanding >= MumbleConstants::MAX_CONSECUTIVE_MISSED_UDP_PINGS) {
        Log::Warning("Error establishing UDP connection, will switch to TCP");
        _useTcp = true;
    }
    // Counted before the send, so a quick answer on the receive thread resets a count that already
    // includes this ping. A ping that fails to send stays counted and also pushes voice towards
    // the tunnel.
    ++_numPingsOutstanding;
    uint8_t ping[9];
    // The packet type sits in the top three bits of the first byte; the ticks follow, lowest byte
    // first, so 0x0102 is stored as 02 01 and six zeros.
    ping[0] = static_cast<uint8_t>(static_cast<uint8_t>(UDPType::Ping) << 5);
    uint64_t ticks = UdpUtcTicks();
    for (int i = 0; i < 8; ++i) ping[1 + i] = static_cast<uint8_t>(ticks >> (8 * i));
    std::string error;
    if (!SendEncrypted(ping, error)) Log::Error("Error sending ping: " + error);
}

void MumbleUdpConnection::SendVoicePacket(std::span<const uint8_t> voicePacket) {
    if (_closed) return;
    if (!_isConnected) {
        Log::Error("Not yet connected");
        return;
    }
    // Loopback plays our packet locally in addition to sending it; the routes below still run.
    if (_mumbleClient.UseLocalLoopBack()) UnpackOpusVoicePacket(voicePacket);
    std::string error;
    if (_useTcp) {
        // Copied once from the atomic, so the null check and the call see the same pointer even if
        // SetTcpConnection changes it meanwhile.
        IVoiceTunnel* tunnel = _tcpConnection;
        if (!tunnel) error = "no control connection for the tunnel";
        else if (tunnel->SendUdpTunnel(voicePacket, error)) return;
        Log::Error("Error sending packet: " + error);
        return;
    }
    if (!SendEncrypted(voicePacket, error)) {
        Log::Error("Error sending packet: " + error);
        return;
    }
    // Reached by voice datagrams only: pings never count here, and tunnelled packets have returned
    // above.
    ++_numPacketsSent;
}

void MumbleUdpConnection::OnDatagram(std::span<const uint8_t> datagram) {
    // Keeps exceptions from decryption, parsing or the voice client out of the socket's receive
    // thread.
    try {
        auto plain = _cryptState.Decrypt(datagram);
        if (!plain || plain->empty()) return;  // forged, replayed, too late or empty: dropped quietly
        UDPType type = VoicePacket::TypeOf((*plain)[0]);
        if (type == UDPType::Ping) {
            // Any ping answer clears the whole count, even one to an older ping; the ticks in it
            // are not compared.
            _numPingsOutstanding = 0;
            if (_useTcp) {
                Log::Info("Switching back to UDP");
                _useTcp = false;
            }
        } else if (type == UDPType::Opus) {
            UnpackOpusVoicePacket(*plain);
        } else {
            Log::Error("Not implemented: " + VoicePacket::TypeName(type));
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Voice datagram handling failed: ") + e.what());
    } catch (...) {
        Log::Error("Voice datagram handling failed");
    }
}

bool MumbleUdpConnection::UnpackOpusVoicePacket(std::span<const uint8_t> plainTextMessage) {
    // Counted before parsing, so dropped packets, looped-back ones and tunnelled ones are all
    // included.
    ++_numPacketsRecv;
    std::string error;
    auto packet = VoicePacket::ReadOpus(plainTextMessage, !_mumbleClient.UseLocalLoopBack(), &error);
    if (!packet) {
        Log::Warning("Dropped voice packet: " + error);
        return false;
    }
    if (packet->isLast) Log::Info("Found last byte in seq");
    if (packet->extraBytes > 0) Log::Warning("We have " + std::to_string(packet->extraBytes) + " bytes!");
    _mumbleClient.ReceiveEncodedVoice(packet->session, std::move(packet->data), packet->sequence, packet->isLast);
    return true;
}

void MumbleUdpConnection::UpdateOcbServerNonce(const std::string* serverNonce) {
    if (!serverNonce) return;
    auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(serverNonce->data()), serverNonce->size());
    if (!_cryptState.UpdateServerNonce(bytes))
        Log::Error("CryptSetup server nonce of " + std::to_string(serverNonce->size()) + " bytes ignored");
}

std::optional<CryptState::Block> MumbleUdpConnection::GetLatestClientNonce() const {
    if (!_cryptState.IsValid()) return std::nullopt;
    return _cryptState.GetClientNonce();
}

// _closed goes first so that new sends return early, and the timer stops before the socket its
// action uses is closed. Runs again from the destructor after an explicit call.
void MumbleUdpConnection::Close() {
    _closed = true;
    _isConnected = false;
    if (_udpTimer) _udpTimer->Stop();
    _udpClient.Close();
}

}  // namespace Voice
