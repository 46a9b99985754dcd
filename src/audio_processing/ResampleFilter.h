#pragma once
// ResampleFilter: converts 16-bit PCM blocks from one AudioFormat to another (sample rate and
// channel count) and re-cuts the result into frames of the output format. The conversion is a
// plain index mapping, block by block, with no filtering: decimation copies the sample at each
// mapped position, and where upsampling reaches an input sample a second time the pair of output
// samples is interpolated a third and two thirds of the way between its neighbours. Nothing of one
// block carries into the next. Mapping positions are computed in single precision, exactly as
// the stream's other users expect.
//
// Converted bytes wait in a buffer of 100 output frames, allocated once; a block that does not fit
// behind the unread bytes drops them. Blocks are taken as whole samples (an odd trailing byte is
// ignored). One thread at a time: Write moves both positions without a lock; Read also holds the
// filter's own lock while it copies.

#include <mutex>
#include <vector>

#include "audio_processing/AudioFormat.h"
#include "audio_processing/IAudioFilter.h"
#include "audio_processing/ResampleFilterLogger.h"

namespace AudioProcessing {

class ResampleFilter : public IAudioFilter {
public:
    static constexpr int BufferFrames = 100;

    // Both formats must carry 16-bit samples; otherwise throws std::invalid_argument. `clock` (for the
    // logger) must outlive the filter; null means the shared real clock.
    ResampleFilter(const AudioFormat& input, const AudioFormat& output, const Platform::IClock* clock = nullptr);

    const std::string& InstanceName() const override { return instanceName_; }
    // Names the logger too.
    void SetInstanceName(std::string name) override;
    void Write(std::span<const uint8_t> sampleData) override;
    bool Read(std::span<uint8_t> outBuffer, bool& moreFrames) override;
    // Output bytes to produce for a block of `scaledLength` bytes; a derived filter may adjust it to
    // a whole number of output samples.
    virtual int GetCorrectedLength(int scaledLength) { return scaledLength; }

    // Output bytes for an input block of `sampleLength` bytes.
    int GetScaledLength(int sampleLength) const;

    ResampleFilterLogger& Logger() { return logger_; }
    const ResampleFilterLogger& Logger() const { return logger_; }

    int InputBytesPerSample() const { return inputBytesPerSample_; }
    int InputSamplesPerSecond() const { return inputSamplesPerSecond_; }
    int InputChannels() const { return inputChannels_; }
    int OutputBytesPerSample() const { return outputBytesPerSample_; }
    int OutputSamplesPerSecond() const { return outputSamplesPerSecond_; }
    int OutputChannels() const { return outputChannels_; }
    int OutputBytesPerFrame() const { return outputBytesPerFrame_; }
    int OutputMillisecondsPerFrame() const { return outputMillisecondsPerFrame_; }
    double CorrectionFactor() const { return correctionFactor_; }
    double ScalingFactor() const { return scalingFactor_; }
    int Capacity() const { return static_cast<int>(scaledBuffer_.size()); }
    int UnreadBytes() const { return writePosition_ - readPosition_; }
    int ReadPosition() const { return readPosition_; }
    int WritePosition() const { return writePosition_; }

protected:
    void SetCorrectionFactor(double factor) { correctionFactor_ = factor; }
    // Maps `originalData` (whole samples) onto exactly `scaledLength` output bytes and appends them.
    void ScaleSampleOntoBuffer(std::span<const uint8_t> originalData, int scaledLength);

private:
    ResampleFilterLogger logger_;
    std::vector<uint8_t> scaledBuffer_;
    double scalingFactor_;
    std::string instanceName_;
    int readPosition_ = 0;
    int writePosition_ = 0;
    int inputBytesPerSample_, inputSamplesPerSecond_, inputChannels_;
    int outputBytesPerSample_, outputSamplesPerSecond_, outputChannels_;
    int outputBytesPerFrame_, outputMillisecondsPerFrame_;
    double correctionFactor_ = 1.0;
    std::mutex readLock_;
};

}  // namespace AudioProcessing
