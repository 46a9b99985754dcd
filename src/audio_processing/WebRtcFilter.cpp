/*
 * Construction checks the recorded format, configures the webrtc front end once and allocates two
 * 10 ms frames; PerformEchoCancellation then passes each block of a recorded and played pair
 * through those frames. A setup step that fails throws, so a constructed filter has a fully
 * configured front end. The processed samples come back in the same frame that carried the
 * recorded block in. The frames and the front end's adaptive state carry over between calls, so
 * blocks must arrive in time order.
 */
#include "audio_processing/WebRtcFilter.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <webrtc/modules/interface/module_common_types.h>

namespace AudioProcessing {

namespace {

[[noreturn]] void RefuseFilter(const std::string& why) { throw std::invalid_argument("WebRtcFilter: " + why); }

// Turns a library error code into an exception during setup; step names the failing call in its
// text.
void Check(int result, const char* step) {
    if (result != webrtc::AudioProcessing::kNoError)
        RefuseFilter(std::string(step) + " failed with error " + std::to_string(result));
}

bool NativeRate(int rate) { return rate == 8000 || rate == 16000 || rate == 32000 || rate == 48000; }

}  // namespace

// The header only forward-declares the library class, so the delete stands here, where the full
// definition is known.
void WebRtcFilter::Deleter::operator()(webrtc::AudioProcessing* apm) const { delete apm; }

WebRtcFilter::WebRtcFilter(int expectedAudioLatency, int filterLength, const AudioFormat& recordedAudioFormat,
                           const AudioFormat& playedAudioFormat, bool enableAec, bool enableDenoise, bool enableAgc,
                           std::unique_ptr<IAudioFilter> playedResampler,
                           std::unique_ptr<IAudioFilter> recordedResampler)
    : EchoCancelFilter(expectedAudioLatency, filterLength, recordedAudioFormat, playedAudioFormat,
                       std::move(playedResampler), std::move(recordedResampler)),
      enableAec_(enableAec),
      enableDenoise_(enableDenoise),
      enableAgc_(enableAgc) {
    const AudioFormat& f = recordedAudioFormat;
    if (!NativeRate(f.SamplesPerSecond()))
        RefuseFilter("recorded rate " + std::to_string(f.SamplesPerSecond()) + " is not 8000, 16000, 32000 or 48000");
    if (f.Channels() > 2) RefuseFilter("recorded audio has " + std::to_string(f.Channels()) + " channels; at most 2");
    // Counts all channels: 16000 Hz stereo gives 160 * 2 = 320 samples.
    blockSamples_ = f.SamplesPer10Ms();
    // The processing loop takes whole blocks only, so a remainder would never reach outFrame.
    if (SamplesPerFrame() % blockSamples_ != 0)
        RefuseFilter("a recorded frame of " + std::to_string(SamplesPerFrame()) + " samples is not whole 10 ms blocks");

    // The filter length in ms picks the echo canceller's filter.
    extendedFilter_ = int64_t{FilterLength()} * 1000 > int64_t{StandardFilterMs} * SamplesPerSecond();

    webrtc::Config config;
    // Config takes ownership of the objects passed to Set. At 16000 samples per second the 48 ms
    // limit is 768 samples: a FilterLength of 768 keeps the standard filter, 769 selects the
    // extended one.
    config.Set<webrtc::ExtendedFilter>(new webrtc::ExtendedFilter(extendedFilter_));
    config.Set<webrtc::DelayAgnostic>(new webrtc::DelayAgnostic(false));
    // The experimental gain control would take over the gain control and switch it to fixed mode.
    config.Set<webrtc::ExperimentalAgc>(new webrtc::ExperimentalAgc(false));
    config.Set<webrtc::ExperimentalNs>(new webrtc::ExperimentalNs(false));
    config.Set<webrtc::Intelligibility>(new webrtc::Intelligibility(false));
    apm_.reset(webrtc::AudioProcessing::Create(config));
    if (!apm_) RefuseFilter("the audio processing front end could not be created");

    const auto layout = f.Channels() == 2 ? webrtc::AudioProcessing::kStereo : webrtc::AudioProcessing::kMono;
    const int rate = f.SamplesPerSecond();
    // Input, output and reverse stream share one rate and layout, so played blocks must already
    // have the recorded format.
    Check(apm_->Initialize(rate, rate, rate, layout, layout, layout), "initialisation");

    Check(apm_->high_pass_filter()->Enable(true), "high-pass filter");

    auto* aec = apm_->echo_cancellation();
    Check(aec->set_suppression_level(webrtc::EchoCancellation::kModerateSuppression), "echo suppression level");
    Check(aec->enable_drift_compensation(false), "echo drift compensation");
    Check(aec->enable_metrics(false), "echo metrics");
    Check(aec->Enable(enableAec), "echo canceller");

    auto* ns = apm_->noise_suppression();
    Check(ns->set_level(webrtc::NoiseSuppression::kLow), "noise suppression level");
    Check(ns->Enable(enableDenoise), "noise suppressor");

    auto* agc = apm_->gain_control();
    Check(agc->set_analog_level_limits(0, 255), "gain control levels");
    Check(agc->set_mode(webrtc::GainControl::kAdaptiveDigital), "gain control mode");
    Check(agc->set_target_level_dbfs(3), "gain control target");
    Check(agc->set_compression_gain_db(9), "gain control compression");
    Check(agc->enable_limiter(true), "gain control limiter");
    Check(agc->Enable(enableAgc), "gain control");

    // Allocated once and reused for every block. samples_per_channel_ leaves out the channel
    // count: a stereo block of 320 samples has 160 per channel.
    capture_ = std::make_unique<webrtc::AudioFrame>();
    reverse_ = std::make_unique<webrtc::AudioFrame>();
    for (webrtc::AudioFrame* frame : {capture_.get(), reverse_.get()}) {
        frame->sample_rate_hz_ = rate;
        frame->num_channels_ = f.Channels();
        frame->samples_per_channel_ = static_cast<size_t>(blockSamples_ / f.Channels());
    }
}

// Defined here because destroying the AudioFrame members needs their complete type.
WebRtcFilter::~WebRtcFilter() = default;

void WebRtcFilter::PerformEchoCancellation(std::span<int16_t> recorded, std::span<const int16_t> played,
                                           std::span<int16_t> outFrame) {
    const size_t block = static_cast<size_t>(blockSamples_);
    const size_t blockBytes = block * sizeof(int16_t);
    // The results of the library calls are not examined: the chain always runs to its end.
    for (size_t at = 0; at + block <= recorded.size(); at += block) {
        // Echo cancelling and gain control both use the far end, so the played block must go in
        // before the recorded one; with both off it is not needed. The offset is the same in all
        // three spans, so played and outFrame must be at least as long as recorded.
        if (enableAec_ || enableAgc_) {
            std::memcpy(reverse_->data_, played.data() + at, blockBytes);
            apm_->ProcessReverseStream(reverse_.get());
        }
        std::memcpy(capture_->data_, recorded.data() + at, blockBytes);
        // The echo canceller expects the delay to be set anew before each ProcessStream call.
        if (enableAec_) apm_->set_stream_delay_ms(0);
        // Every block starts from the same level; captureLevels0_ only keeps the level read back
        // for CaptureLevel() and is not fed in again.
        if (enableAgc_) apm_->gain_control()->set_stream_analog_level(VirtualMicLevel);
        apm_->ProcessStream(capture_.get());
        if (enableAgc_) captureLevels0_ = apm_->gain_control()->stream_analog_level();
        std::memcpy(outFrame.data() + at, capture_->data_, blockBytes);
    }
}

}  // namespace AudioProcessing
