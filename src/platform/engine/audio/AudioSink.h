#pragma once
// Where the audio mixer sends what is heard. The mixer reports each voice (a clip playing on a
// source) as it starts, changes and stops, and hands over mixed sample blocks for clips that carry
// samples. The recording sink keeps all of it for tests and headless runs; a device sink plays it.

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Platform {

struct AudioVoice {
    uint64_t id = 0;
    std::string clip;
    std::string source;  // the path of the source's object
    float volume = 1;    // source volume times one-shot scale times master volume; 0 when muted
    bool loop = false;
    bool oneShot = false;
};

class IAudioSink {
public:
    virtual ~IAudioSink() = default;
    virtual void VoiceStarted(const AudioVoice& voice, double time) = 0;
    virtual void VoiceChanged(const AudioVoice& voice, double time) = 0;
    // `finished` when the clip ran out, false when it was stopped.
    virtual void VoiceStopped(const AudioVoice& voice, double time, bool finished) = 0;
    // Mixed interleaved samples at the sink's rate and channel count.
    virtual void Write(const float* samples, size_t frames) = 0;
    virtual int SampleRate() const { return 48000; }
    virtual int Channels() const { return 2; }
};

class RecordingAudioSink final : public IAudioSink {
public:
    struct Entry {
        enum class Kind { Started, Changed, Stopped, Finished } kind;
        AudioVoice voice;
        double time;
    };

    void VoiceStarted(const AudioVoice& v, double t) override { Add({Entry::Kind::Started, v, t}); }
    void VoiceChanged(const AudioVoice& v, double t) override { Add({Entry::Kind::Changed, v, t}); }
    void VoiceStopped(const AudioVoice& v, double t, bool finished) override {
        Add({finished ? Entry::Kind::Finished : Entry::Kind::Stopped, v, t});
    }
    // Keeps the first two minutes of mixed sound; a long headless run does not grow without end.
    void Write(const float* samples, size_t frames) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const size_t n = std::min(frames * static_cast<size_t>(Channels()), MaxSamples - std::min(MaxSamples, samples_.size()));
        samples_.insert(samples_.end(), samples, samples + n);
    }
    static constexpr size_t MaxSamples = 48000u * 2u * 120u;
    static constexpr size_t MaxEntries = 100000;

    std::vector<Entry> Entries() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_;
    }
    // Names of the clips started so far, in order.
    std::vector<std::string> StartedClips() const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        for (auto& e : entries_)
            if (e.kind == Entry::Kind::Started) out.push_back(e.voice.clip);
        return out;
    }
    std::vector<float> Samples() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return samples_;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
        samples_.clear();
    }

private:
    void Add(Entry e) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (entries_.size() >= MaxEntries) entries_.erase(entries_.begin(), entries_.begin() + MaxEntries / 2);
        entries_.push_back(std::move(e));
    }
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<float> samples_;
};

}  // namespace Platform
