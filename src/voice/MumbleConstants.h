#pragma once
// Numbers shared by the voice client's connections, encoder and decoders.

namespace Voice::MumbleConstants {

inline constexpr int MAX_SAMPLE_RATE = 48000;
inline constexpr int SUPPORTED_SAMPLE_RATES[] = {8000, 12000, 16000, 24000, 48000};
inline constexpr int OUTPUT_FRAME_SIZE = 480;
inline constexpr int SAMPLE_BITS = 16;
inline constexpr double MAX_LATENCY_SECONDS = 0.2;
inline constexpr bool IS_LITTLE_ENDIAN = false;
inline constexpr int PING_INTERVAL_MS = 5000;
inline constexpr int USE_FORWARD_ERROR_CORRECTION = 0;
inline constexpr int MAX_FRAMES_PER_PACKET = 6;
inline constexpr int NUM_FRAMES_PER_OUTGOING_PACKET = 2;
inline constexpr int FRAME_SIZE_MS = 20;
inline constexpr int MAX_CHANNELS = 2;
inline constexpr int MAX_BYTES_PER_PACKET = 480;
inline constexpr int RECEIVED_PACKET_BUFFER_SIZE = 10;
// Pings left unanswered before voice moves to the control connection's tunnel.
inline constexpr int MAX_CONSECUTIVE_MISSED_UDP_PINGS = 2;

}  // namespace Voice::MumbleConstants
