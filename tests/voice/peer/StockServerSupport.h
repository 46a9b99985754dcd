#pragma once
// Shared by the tests against the stock voice server: a permanent channel made by its SuperUser,
// a speech file made by espeak-ng, and the measures that tell whether a recording holds that
// speech (a level profile, its correlation with a lag, the length of speech).

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "voice/ControlMessages.h"
#include "voice/MumbleClient.h"
#include "voice/peer/MumbleServerProcess.h"
#include "voice/peer/TlsTestClient.h"

namespace Voice::Testing {

inline constexpr double kProfileWindow = 0.01;  // seconds per point of the level profile

// The stock server lets guests neither make channels nor temporary ones: its SuperUser, whose
// password the server prints on its first start, makes a permanent one. Its id, or 0.
inline uint32_t MakeChannelAsSuperUser(MumbleServerProcess& server, const std::string& name) {
    const std::string marker = "Password for 'SuperUser' set to '";
    std::string out = server.Output();
    auto at = out.find(marker);
    if (at == std::string::npos) return 0;
    auto end = out.find('\'', at + marker.size());
    std::string password = out.substr(at + marker.size(), end - at - marker.size());
    TlsTestClient admin;
    std::string error;
    if (!admin.Connect(server.Port(), server.CertificatePem(), "localhost", &error)) return 0;
    MumbleProto::Version version;
    version.set_version(MumbleClient::EncodedVersion);
    MumbleProto::Authenticate auth;
    auth.set_username("SuperUser");
    auth.set_password(password);
    auth.set_opus(true);
    admin.Write(ControlMessages::EncodeFrame(MessageType::Version, version));
    admin.Write(ControlMessages::EncodeFrame(MessageType::Authenticate, auth));
    bool synced = false;
    while (auto frame = admin.ReadFrame()) {
        auto type = static_cast<MessageType>(frame->type);
        if (type == MessageType::ServerSync && !synced) {
            synced = true;
            MumbleProto::ChannelState channel;
            channel.set_parent(0);
            channel.set_name(name);
            admin.Write(ControlMessages::EncodeFrame(MessageType::ChannelState, channel));
        } else if (type == MessageType::ChannelState && synced) {
            MumbleProto::ChannelState made;
            if (ControlMessages::Parse(frame->body, made) && made.name() == name) return made.channel_id();
        } else if (type == MessageType::Reject || type == MessageType::PermissionDenied) {
            return 0;
        }
    }
    return 0;
}

// Writes `text` spoken by espeak-ng to `wavPath`; false with the command in `error`.
inline bool MakeSpeech(const std::string& wavPath, const std::string& text, std::string* error) {
    std::string command = "espeak-ng -s 150 -w '" + wavPath + "' '" + text + "' 2>&1";
    int rc = std::system(command.c_str());
    if (rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 0) return true;
    if (error) *error = "espeak-ng (Debian package espeak-ng) failed: " + command;
    return false;
}

// The level profile: the RMS of each window of kProfileWindow seconds.
inline std::vector<double> Profile(const std::vector<float>& s, int rate) {
    const size_t w = static_cast<size_t>(rate * kProfileWindow);
    std::vector<double> out;
    for (size_t at = 0; at + w <= s.size(); at += w) {
        double sum = 0;
        for (size_t i = at; i < at + w; ++i) sum += double(s[i]) * s[i];
        out.push_back(std::sqrt(sum / static_cast<double>(w)));
    }
    return out;
}

inline double Correlation(const std::vector<double>& a, const std::vector<double>& b, size_t lag) {
    const size_t n = std::min(a.size(), b.size() > lag ? b.size() - lag : 0);
    if (n < 10) return 0;
    double ma = 0, mb = 0;
    for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i + lag];
    ma /= static_cast<double>(n), mb /= static_cast<double>(n);
    double cov = 0, va = 0, vb = 0;
    for (size_t i = 0; i < n; ++i) {
        cov += (a[i] - ma) * (b[i + lag] - mb);
        va += (a[i] - ma) * (a[i] - ma);
        vb += (b[i + lag] - mb) * (b[i + lag] - mb);
    }
    return va > 0 && vb > 0 ? cov / std::sqrt(va * vb) : 0;
}

// The best correlation of `heard` with `source` over lags up to `maxLagSeconds`, and that lag.
struct Match {
    double correlation = -1;
    double lagSeconds = 0;
};
inline Match BestMatch(const std::vector<double>& source, const std::vector<double>& heard, double maxLagSeconds) {
    Match best;
    for (size_t lag = 0; static_cast<double>(lag) * kProfileWindow <= maxLagSeconds + 1e-9; ++lag) {
        double c = Correlation(source, heard, lag);
        if (c > best.correlation) best = {c, static_cast<double>(lag) * kProfileWindow};
    }
    return best;
}

// Seconds from the first to the last window above 1/30 of the profile's peak (-30 dB).
inline double SpeechSeconds(const std::vector<double>& p) {
    if (p.empty()) return 0;
    double peak = *std::max_element(p.begin(), p.end());
    size_t first = p.size(), last = 0;
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i] > peak / 30) first = std::min(first, i), last = i;
    return first > last ? 0 : static_cast<double>(last - first + 1) * kProfileWindow;
}

}  // namespace Voice::Testing
