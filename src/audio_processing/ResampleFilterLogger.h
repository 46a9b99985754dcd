#pragma once
// ResampleFilterLogger: statistics of one resampler. It counts submitted blocks with their scaled
// and corrected lengths, retrieved frames and their lengths, reads that came too fast or too slow,
// and the range of correction factors, over the filter's whole life and over a recent window.
// The window begins at the first submitted block and again after every 1000th block and after
// every correction-factor report. Two reports, composed just before a window ends, go to the debug
// log as CRLF-joined lines.
//
// Time comes from an injectable clock (the shared real clock by default); "unset" times read as the
// smallest value. Length sums and extremes and the window reset are taken under the logger's lock;
// the other counters expect one feeding thread at a time.

#include <cstdint>
#include <limits>
#include <mutex>
#include <span>
#include <string>

#include "platform/engine/core/Clock.h"

namespace AudioProcessing {

class ResampleFilterLogger {
public:
    // A submission report is composed after every this many blocks.
    static constexpr int64_t ReportingInterval = 1000;
    static constexpr Platform::Nanos Unset = std::numeric_limits<Platform::Nanos>::min();

    // The counters, with their values in a new logger.
    struct Counters {
        Platform::Nanos FirstFrameSubmittedAt = Unset;
        Platform::Nanos LastResetAt = Unset;
        int64_t TotalSamplesSubmitted = 0;
        int64_t TotalScaledLength = 0;
        int64_t TotalMaxSampleLength = std::numeric_limits<int64_t>::min();
        int64_t TotalMinSampleLength = std::numeric_limits<int64_t>::max();
        int64_t RecentSamplesSubmitted = 0;
        int64_t RecentScaledLength = 0;
        int64_t RecentMaxScaledLength = std::numeric_limits<int64_t>::min();
        int64_t RecentMinScaledLength = std::numeric_limits<int64_t>::max();
        int64_t TotalCorrectedLength = 0;
        int64_t TotalMinCorrectedLength = std::numeric_limits<int64_t>::max();
        int64_t TotalMaxCorrectedLength = std::numeric_limits<int64_t>::min();
        int64_t RecentCorrectedLength = 0;
        int64_t RecentMinCorrectedLength = std::numeric_limits<int64_t>::max();
        int64_t RecentMaxCorrectedLength = std::numeric_limits<int64_t>::min();
        int64_t RecentReadsTooSlow = 0;
        int64_t TotalReadsTooSlow = 0;
        int64_t RecentReadsTooFast = 0;
        int64_t TotalReadsTooFast = 0;
        double MinCorrectionFactor = std::numeric_limits<double>::max();
        double MaxCorrectionFactor = -std::numeric_limits<double>::max();
        Platform::Nanos FirstFrameRetrievedAt = Unset;
        int64_t TotalSamplesRetrieved = 0;
        int64_t RecentSamplesRetrieved = 0;
        int64_t TotalSampleLengthRetrieved = 0;
        int64_t RecentSampleLengthRetrieved = 0;
    };

    // `clock` must outlive the logger; null means the shared real clock.
    explicit ResampleFilterLogger(const Platform::IClock* clock = nullptr);

    // One submitted block; `sampleData` and `correctionFactor` are not used.
    void LogSampleSubmitted(std::span<const uint8_t> sampleData, int scaledLength, int correctedLength,
                            double correctionFactor);
    // One retrieved frame of `length` bytes.
    void LogSamplesRetrieved(int length);
    // A new correction factor: widens the factor range, composes the correction report and starts
    // a new window.
    void LogCorrectionFactorReset(double correctionFactor);

    // For the library's resamplers: a read reported as too slow, or one that found less than a frame.
    void LogReadingTooSlow(int unreadBytes);
    void LogReadingTooFast(int unreadBytes);
    // For the library: starts a new recent window at `now`; totals and the factor range remain.
    void ResetRecentCounters(Platform::Nanos now);

    const std::string& InstanceName() const { return instanceName_; }
    void SetInstanceName(std::string name) { instanceName_ = std::move(name); }

    // Averages; each is 0 while its count is not positive, and a time average is 0 while its start
    // time is unset. Lengths divide in integers before the conversion to double.
    double AverageSubmissionTimeTotal() const;
    double AverageSubmissionTimeRecent() const;
    double AverageRetrievalTimeTotal() const;
    double AverageRetrievalTimeRecent() const;
    double AverageScaledLengthTotal() const;
    double AverageScaledLengthRecent() const;
    double AverageCorrectedLengthTotal() const;
    double AverageCorrectedLengthRecent() const;
    double AverageSamplesLengthRetrievedTotal() const;
    double AverageSamplesLengthRetrievedRecent() const;

    const Counters& Values() const { return c_; }

    // The two reports as they would be composed now (the correction report for `correctionFactor`).
    std::string SubmissionReport() const;
    std::string CorrectionReport(double correctionFactor) const;

private:
    double MillisecondsSince(Platform::Nanos start, int64_t count) const;

    const Platform::IClock& clock_;
    std::string instanceName_;
    Counters c_;
    mutable std::mutex lock_;
};

}  // namespace AudioProcessing
