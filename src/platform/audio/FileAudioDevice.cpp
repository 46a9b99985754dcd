/*
 * Simulates a sound device with WAV files, driven by elapsed time instead of hardware. Time comes
 * from the thread in Loop or from calls to Advance, and both end in Tick, which first feeds the
 * recording and then mixes the output due by that moment. The recording is guarded by micMutex_,
 * the output clock and writer by outMutex_, and the stop flag by threadMutex_.
 */
#include "platform/audio/FileAudioDevice.h"

#include "platform/audio/SincResampler.h"
#include "platform/engine/core/Log.h"

namespace Platform::Audio {

FileAudioDevice::FileAudioDevice(Options options) : options_(std::move(options)) {
    if (options_.outputSampleRate < 1000 || options_.outputSampleRate > 384000) {
        Log::Error("File audio device: output rate " + std::to_string(options_.outputSampleRate) + " is not usable, using 48000");
        options_.outputSampleRate = 48000;
    }
    if (options_.periodMs < 1) options_.periodMs = 10;
    if (!options_.microphoneWav.empty()) {
        std::string error;
        if (auto wav = WavFile::Read(options_.microphoneWav, &error)) {
            // Mixed down to mono, as a microphone records.
            microphone_.sampleRate = wav->sampleRate;
            microphone_.channels = 1;
            size_t frames = wav->Frames();
            microphone_.samples.resize(frames);
            for (size_t f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < wav->channels; ++c) sum += wav->samples[f * static_cast<size_t>(wav->channels) + static_cast<size_t>(c)];
                // Averaging the channels instead of summing them keeps the mono sample within the
                // range of its inputs.
                microphone_.samples[f] = sum / static_cast<float>(wav->channels);
            }
            hasMicrophone_ = true;
        } else {
            Log::Error("File audio device: no microphone: " + error);
        }
    }
    if (!options_.outputWav.empty()) {
        std::string error;
        if (!writer_.Open(options_.outputWav, options_.outputSampleRate, ChannelCount(options_.speakerMode), &error))
            Log::Error("File audio device: no output file: " + error);
    }
    // Started last, because the thread uses the microphone, writer and options prepared above.
    if (options_.realtime) thread_ = std::thread([this] { Loop(); });
}

FileAudioDevice::~FileAudioDevice() { Shutdown(); }

// Sets the flag under the mutex that Loop waits with, so the wake-up cannot be missed, and joins
// the thread before closing the writer that Tick uses. The joinable check lets the destructor call
// this again after an explicit shutdown.
void FileAudioDevice::Shutdown() {
    {
        std::lock_guard lock(threadMutex_);
        stop_ = true;
    }
    threadCv_.notify_all();
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(outMutex_);
    writer_.Close();
}

std::vector<std::string> FileAudioDevice::MicrophoneDevices() const {
    if (!hasMicrophone_) return {};
    return {options_.microphoneName};
}

std::shared_ptr<MicrophoneClip> FileAudioDevice::StartMicrophone(const std::string& device, int lengthSeconds, int frequency) {
    if (!hasMicrophone_ || device != options_.microphoneName) {
        Log::Error("Microphone '" + device + "' does not exist");
        return nullptr;
    }
    if (lengthSeconds < 1 || lengthSeconds > 3600 || frequency < 1000 || frequency > 384000) {
        Log::Error("Microphone recording of " + std::to_string(lengthSeconds) + " s at " + std::to_string(frequency) +
                   " Hz is not possible");
        return nullptr;
    }
    // The file at the asked rate first (made once per rate): the recording starts after it, so
    // the time it takes never shows as a jump in the recording.
    const std::vector<float>* source;
    {
        std::lock_guard lock(convertMutex_);
        auto it = converted_.find(frequency);
        if (it == converted_.end())
            it = converted_.emplace(frequency, SincResampler::Resample(microphone_.samples, microphone_.sampleRate, frequency)).first;
        // The recording keeps this pointer and not a copy, so a converted entry has to stay in
        // place while a recording reads it.
        source = &it->second;
    }
    int64_t now;
    int64_t startFrame;
    {
        // Clock and frame count are read under one lock, so they belong to the same moment. The
        // lock is released before micMutex_ is taken; Tick also holds the two one after the other,
        // never together.
        std::lock_guard lock(outMutex_);
        now = elapsedNanos_;
        startFrame = outFrames_;
    }
    std::lock_guard lock(micMutex_);
    auto r = std::make_unique<Recording>();
    r->clip = std::make_shared<MicrophoneClip>(device, static_cast<size_t>(lengthSeconds) * static_cast<size_t>(frequency), frequency);
    r->source = source;
    r->startNanos = now;
    // Replaces a running recording. The earlier clip gets no more samples but stays valid for
    // those who hold it.
    recording_ = std::move(r);
    recordingStartFrame_ = startFrame;
    return recording_->clip;
}

void FileAudioDevice::EndMicrophone(const std::string& device) {
    std::lock_guard lock(micMutex_);
    if (recording_ && recording_->clip->Device() == device) {
        recording_.reset();
        // -1 marks that no recording is running.
        recordingStartFrame_ = -1;
    }
}

bool FileAudioDevice::IsRecording(const std::string& device) const {
    std::lock_guard lock(micMutex_);
    return recording_ && recording_->clip->Device() == device;
}

size_t FileAudioDevice::MicrophonePosition(const std::string& device) const {
    std::lock_guard lock(micMutex_);
    return recording_ && recording_->clip->Device() == device ? recording_->clip->Position() : 0;
}

int64_t FileAudioDevice::OutputFrames() const {
    std::lock_guard lock(outMutex_);
    return outFrames_;
}

int64_t FileAudioDevice::MicrophoneStartFrame() const {
    std::lock_guard lock(micMutex_);
    return recordingStartFrame_;
}

// Moves the device's time on by hand. The lock covers only reading the clock, since Tick takes
// outMutex_ itself.
void FileAudioDevice::Advance(std::chrono::nanoseconds elapsed) {
    int64_t now;
    {
        std::lock_guard lock(outMutex_);
        now = elapsedNanos_ + elapsed.count();
    }
    Tick(now);
}

// Takes the total time since the start, not a step. Both halves work out how much should exist by
// then and produce the difference, so rounding does not add up over many ticks.
void FileAudioDevice::Tick(int64_t nowNanos) {
    // Capture: the samples of the recording's time so far.
    {
        std::lock_guard lock(micMutex_);
        if (Recording* r = recording_.get()) {
            const int freq = r->clip->Frequency();
            // A recording at 16000 Hz that is 25 ms old should hold 400 samples; if 240 are done,
            // this tick writes 160.
            const int64_t due = (nowNanos - r->startNanos) * freq / 1000000000;
            std::vector<float> block;
            // The new samples start as zeros, so a file that has ended without looping, or an
            // empty one, records silence.
            if (due > r->samplesDone) block.resize(static_cast<size_t>(due - r->samplesDone));
            const auto& src = *r->source;
            for (size_t i = 0; i < block.size(); ++i) {
                const int64_t at = r->samplesDone + static_cast<int64_t>(i);
                if (src.empty()) break;
                // Looping wraps the position: with 1000 source samples, position 2500 reads index
                // 500.
                if (options_.loopMicrophone) block[i] = src[static_cast<size_t>(at) % src.size()];
                else if (at < static_cast<int64_t>(src.size())) block[i] = src[static_cast<size_t>(at)];
            }
            if (!block.empty()) r->clip->Write(block.data(), block.size());
            r->samplesDone = std::max(due, r->samplesDone);
        }
    }
    // Output: the frames of the time so far, mixed and written.
    std::lock_guard lock(outMutex_);
    // Output time never runs backwards; an earlier time than the last one is ignored.
    if (nowNanos < elapsedNanos_) return;
    elapsedNanos_ = nowNanos;
    // At 48000 Hz, 10 ms makes 480 frames due. A fraction of a frame is left for a later tick.
    const int64_t due = nowNanos * options_.outputSampleRate / 1000000000;
    if (due <= outFrames_) return;
    const auto frames = static_cast<size_t>(due - outFrames_);
    const int channels = ChannelCount(options_.speakerMode);
    mix_.resize(frames * static_cast<size_t>(channels));
    mixer_.Mix(mix_.data(), frames, channels);
    // Mixing happens even without an output file, so the streams are still consumed at the normal
    // pace.
    if (writer_.IsOpen()) writer_.Write(mix_.data(), frames);
    outFrames_ = due;
}

void FileAudioDevice::Loop() {
    const auto start = std::chrono::steady_clock::now();
    const auto period = std::chrono::milliseconds(options_.periodMs);
    auto next = start + period;
    std::unique_lock lock(threadMutex_);
    while (!threadCv_.wait_until(lock, next, [&] { return stop_; })) {
        // Unlocked during the tick, so Shutdown can set the flag without waiting for the mixing.
        lock.unlock();
        Tick(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
        lock.lock();
        // Deadlines advance from the previous deadline, not from now, so one late tick does not
        // shift those after it.
        next += period;
    }
}

}  // namespace Platform::Audio
