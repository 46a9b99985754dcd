/*
 * Plays the mixer's output and records microphones through ALSA, with a thread for the output and
 * one for each recording. The constructor opens the playback handle and gives it to OutputLoop,
 * which closes it when it ends. StartMicrophone builds a Capture and stores it in captures_;
 * destroying that entry stops its thread and closes its handle. Both loops compare the frames
 * moved with the steady clock and sleep when they run ahead.
 */
#include "platform/audio/AlsaAudioDevice.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>

#include "platform/engine/core/Log.h"

namespace Platform::Audio {

namespace {

// Opens `name` for `stream` with interleaved floats; null (logged) on failure.
snd_pcm_t* OpenPcm(const std::string& name, snd_pcm_stream_t stream, int channels, int rate, int latencyMs) {
    snd_pcm_t* pcm = nullptr;
    // Non-blocking mode makes reads and writes return -EAGAIN instead of waiting, so the loops get
    // back to their stop flags.
    int rc = snd_pcm_open(&pcm, name.c_str(), stream, SND_PCM_NONBLOCK);
    if (rc < 0) {
        Log::Error("ALSA: cannot open '" + name + "': " + snd_strerror(rc));
        return nullptr;
    }
    // The 1 allows ALSA to resample in software, and the latency is passed in microseconds: 60 ms
    // becomes 60000.
    rc = snd_pcm_set_params(pcm, SND_PCM_FORMAT_FLOAT_LE, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(channels),
                            static_cast<unsigned>(rate), 1, static_cast<unsigned>(latencyMs) * 1000u);
    if (rc < 0) {
        Log::Error("ALSA: cannot set up '" + name + "': " + snd_strerror(rc));
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

}  // namespace

// One running recording. It owns the handle and the thread but only shares the clip, which the
// caller may keep after the recording ends.
struct AlsaAudioDevice::Capture {
    std::shared_ptr<MicrophoneClip> clip;
    snd_pcm_t* pcm = nullptr;
    std::atomic<bool> stop{false};
    std::thread thread;

    // The thread uses pcm until it is joined, so the handle is closed last.
    ~Capture() {
        stop = true;
        if (thread.joinable()) thread.join();
        if (pcm) snd_pcm_close(pcm);
    }

    void Loop() {
        // A hundredth of a second per read: 160 samples at 16000 Hz.
        const auto period = static_cast<snd_pcm_uframes_t>(std::max(1, clip->Frequency() / 100));
        std::vector<float> block(period);
        // The loop waits before its first read, so the stream has to be running already.
        snd_pcm_start(pcm);
        const auto start = std::chrono::steady_clock::now();
        int64_t captured = 0;
        while (!stop) {
            // Some devices (the null one) deliver without end at once: the wall clock sets the pace.
            const auto elapsed = std::chrono::steady_clock::now() - start;
            // Up to one period ahead of the clock is allowed: at 16000 Hz, 100 ms in, the loop
            // sleeps once captured is above 1600 + 160 = 1760.
            if (captured > std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * clip->Frequency() / 1000000 +
                               static_cast<int64_t>(period)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            // The 100 ms limit bounds how long a silent device can delay noticing stop. A timeout
            // falls through to the read.
            if (snd_pcm_wait(pcm, 100) < 0) snd_pcm_recover(pcm, -EPIPE, 1);
            snd_pcm_sframes_t n = snd_pcm_readi(pcm, block.data(), period);
            if (n == -EAGAIN) continue;
            if (n < 0) {
                if (snd_pcm_recover(pcm, static_cast<int>(n), 1) < 0) {
                    Log::Error(std::string("ALSA: capture failed: ") + snd_strerror(static_cast<int>(n)));
                    return;
                }
                continue;
            }
            // A read may bring fewer than a full period; only the n samples received are written
            // and counted.
            clip->Write(block.data(), static_cast<size_t>(n));
            captured += n;
        }
    }
};

AlsaAudioDevice::AlsaAudioDevice(Options options) : options_(std::move(options)) {
    if (options_.periodMs < 1) options_.periodMs = 10;
    // At least two periods of latency: a 10 ms period raises a latency of 5 ms to 20 ms.
    if (options_.latencyMs < 2 * options_.periodMs) options_.latencyMs = 2 * options_.periodMs;
    snd_pcm_t* pcm = OpenPcm(options_.outputDevice, SND_PCM_STREAM_PLAYBACK, ChannelCount(options_.speakerMode),
                             options_.outputSampleRate, options_.latencyMs);
    if (!pcm) return;
    // Set before the thread starts, because OutputLoop clears it on exit and a later store here
    // could undo that.
    outputOpen_ = true;
    outputThread_ = std::thread([this, pcm] { OutputLoop(pcm); });
}

AlsaAudioDevice::~AlsaAudioDevice() {
    stop_ = true;
    if (outputThread_.joinable()) outputThread_.join();
    captures_.EndAll();
}

void AlsaAudioDevice::OutputLoop(void* handle) {
    auto* pcm = static_cast<snd_pcm_t*>(handle);
    const int channels = ChannelCount(options_.speakerMode);
    // Counted in frames: 48000 Hz and 10 ms give 480 frames, which is 960 floats in stereo.
    const auto period = static_cast<size_t>(std::max(1, options_.outputSampleRate * options_.periodMs / 1000));
    std::vector<float> block(period * static_cast<size_t>(channels));
    const auto start = std::chrono::steady_clock::now();
    // The lead over the clock: 48000 Hz and 60 ms give 2880 frames, so one second in, writing
    // pauses at 50880 frames.
    const int64_t ahead = static_cast<int64_t>(options_.outputSampleRate) * options_.latencyMs / 1000;
    size_t offset = period;  // frames of `block` already handed to the device
    while (!stop_) {
        // Some devices (the null one) take everything at once: the wall clock sets the pace.
        const auto elapsed = std::chrono::steady_clock::now() - start;
        const int64_t allowed = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() *
                                    options_.outputSampleRate / 1000000 + ahead;
        if (outFrames_ >= allowed) {
            std::this_thread::sleep_for(std::chrono::milliseconds(options_.periodMs / 2 + 1));
            continue;
        }
        // A new block is mixed only when the last one is fully written. After a short write,
        // offset marks where the rest begins, so no mixed sound is skipped.
        if (offset == period) {
            mixer_.Mix(block.data(), period, channels);
            offset = 0;
        }
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, block.data() + offset * static_cast<size_t>(channels), period - offset);
        if (n == -EAGAIN) {
            snd_pcm_wait(pcm, 100);
            continue;
        }
        if (n < 0) {
            if (snd_pcm_recover(pcm, static_cast<int>(n), 1) < 0) {
                Log::Error(std::string("ALSA: playback failed: ") + snd_strerror(static_cast<int>(n)));
                break;
            }
            // The offset is unchanged, so the same frames are offered again after the recovery.
            continue;
        }
        offset += static_cast<size_t>(n);
        outFrames_ += n;
    }
    // Discards what is still queued, so shutting down does not wait for it to play.
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
    outputOpen_ = false;
}

std::vector<std::string> AlsaAudioDevice::MicrophoneDevices() const {
    std::vector<std::string> names{"default"};
    void** hints = nullptr;
    if (snd_device_name_hint(-1, "pcm", &hints) < 0) return names;
    for (void** h = hints; *h; ++h) {
        char* name = snd_device_name_get_hint(*h, "NAME");
        char* io = snd_device_name_get_hint(*h, "IOID");
        // A hint without IOID serves both directions, so it counts as an input too. The search
        // keeps "default" from being listed twice.
        if (name && (!io || std::string(io) == "Input") && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
        free(name);
        free(io);
    }
    snd_device_name_free_hint(hints);
    return names;
}

std::shared_ptr<MicrophoneClip> AlsaAudioDevice::StartMicrophone(const std::string& device, int lengthSeconds, int frequency) {
    if (lengthSeconds < 1 || lengthSeconds > 3600 || frequency < 1000 || frequency > 384000) {
        Log::Error("Microphone recording of " + std::to_string(lengthSeconds) + " s at " + std::to_string(frequency) +
                   " Hz is not possible");
        return nullptr;
    }
    // The old recording ends before the device is opened again, so its handle is closed by then.
    // It stays ended even if the new open fails.
    EndMicrophone(device);
    snd_pcm_t* pcm = OpenPcm(device, SND_PCM_STREAM_CAPTURE, 1, frequency, 50);
    if (!pcm) return nullptr;
    auto c = std::make_unique<Capture>();
    c->clip = std::make_shared<MicrophoneClip>(device, static_cast<size_t>(lengthSeconds) * static_cast<size_t>(frequency), frequency);
    c->pcm = pcm;
    // The Capture stays at the same address when its unique_ptr moves into the table, so the
    // thread's pointer remains valid until the destructor joins it.
    Capture* raw = c.get();
    c->thread = std::thread([raw] { raw->Loop(); });
    return captures_.Put(device, std::move(c));
}

void AlsaAudioDevice::EndMicrophone(const std::string& device) { captures_.End(device); }

bool AlsaAudioDevice::IsRecording(const std::string& device) const { return captures_.Has(device); }

size_t AlsaAudioDevice::MicrophonePosition(const std::string& device) const { return captures_.Position(device); }

}  // namespace Platform::Audio
