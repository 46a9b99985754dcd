#pragma once
// The error codes of libopus and their names, for the encoder's and decoder's log lines.

#include <string>

namespace Voice {

enum class OpusErrors {
    Ok = 0,
    BadArgument = -1,
    BufferTooSmall = -2,
    InternalError = -3,
    InvalidPacket = -4,
    NotImplemented = -5,
    InvalidState = -6,
    AllocFail = -7,
};

inline std::string OpusErrorName(int code) {
    switch (static_cast<OpusErrors>(code)) {
        case OpusErrors::Ok: return "Ok";
        case OpusErrors::BadArgument: return "BadArgument";
        case OpusErrors::BufferTooSmall: return "BufferTooSmall";
        case OpusErrors::InternalError: return "InternalError";
        case OpusErrors::InvalidPacket: return "InvalidPacket";
        case OpusErrors::NotImplemented: return "NotImplemented";
        case OpusErrors::InvalidState: return "InvalidState";
        case OpusErrors::AllocFail: return "AllocFail";
    }
    return std::to_string(code);
}

// The sample rates libopus encodes and decodes at.
inline bool IsOpusSampleRate(int rate) {
    return rate == 8000 || rate == 12000 || rate == 16000 || rate == 24000 || rate == 48000;
}

}  // namespace Voice
