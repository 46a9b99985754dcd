/*
 * Collects figures as the resampler reports events, and derives averages from them only when
 * asked. Total and recent counters advance together; a window reset clears the recent ones and
 * moves the start time used for recent averages. Both reports read the counters as they stand, so
 * they have to be composed before the reset that follows them. The lock is not recursive, and
 * ResetRecentCounters takes it itself, so it must be called with the lock free.
 */
#include "audio_processing/ResampleFilterLogger.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "platform/engine/core/Log.h"

namespace AudioProcessing {

namespace {

// The static clock is built on first use and lives until the program ends, so the reference a
// logger keeps to it stays valid.
const Platform::IClock& SharedRealClock() {
    static const Platform::RealClock clock;
    return clock;
}

// Integer division drops the fraction: a sum of 1000 over 3 blocks gives 333.
double LengthAverage(int64_t sum, int64_t count) { return count <= 0 ? 0.0 : static_cast<double>(sum / count); }

// The shortest text that reads back as the same double ("1", "0.25", "1.02").
std::string Text(double v) {
    char buf[32];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices. to_chars
    // writes no terminator, hence the string is built up to r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
std::string Text(int64_t v) { return std::to_string(v); }
const std::string& Text(const std::string& v) { return v; }

// One report line: a label from a string literal and its value already turned into text.
struct Line {
    const char* label;
    std::string value;
};

std::string Join(std::initializer_list<Line> lines) {
    std::string out;
    for (const Line& l : lines) {
        // The break goes before each line except the first, so the text does not end in one.
        if (!out.empty()) out += "\r\n";
        out += l.label;
        out += l.value;
    }
    return out;
}

}  // namespace

ResampleFilterLogger::ResampleFilterLogger(const Platform::IClock* clock)
    : clock_(clock ? *clock : SharedRealClock()) {}

void ResampleFilterLogger::LogSampleSubmitted(std::span<const uint8_t>, int scaledLength, int correctedLength,
                                              double) {
    const Platform::Nanos now = clock_.Now();
    ++c_.TotalSamplesSubmitted;
    ++c_.RecentSamplesSubmitted;
    // The first block starts both the lifetime measurement and the first window.
    if (c_.FirstFrameSubmittedAt == Unset) {
        c_.FirstFrameSubmittedAt = now;
        c_.LastResetAt = now;
    }
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Widened to int64_t so that std::max and std::min see two arguments of one type.
        const int64_t scaled = scaledLength, corrected = correctedLength;
        c_.TotalScaledLength += scaled;
        c_.RecentScaledLength += scaled;
        c_.TotalMaxSampleLength = std::max(c_.TotalMaxSampleLength, scaled);
        c_.RecentMaxScaledLength = std::max(c_.RecentMaxScaledLength, scaled);
        c_.TotalMinSampleLength = std::min(c_.TotalMinSampleLength, scaled);
        c_.RecentMinScaledLength = std::min(c_.RecentMinScaledLength, scaled);
        c_.TotalCorrectedLength += corrected;
        c_.RecentCorrectedLength += corrected;
        c_.TotalMaxCorrectedLength = std::max(c_.TotalMaxCorrectedLength, corrected);
        c_.TotalMinCorrectedLength = std::min(c_.TotalMinCorrectedLength, corrected);
        c_.RecentMaxCorrectedLength = std::max(c_.RecentMaxCorrectedLength, corrected);
        c_.RecentMinCorrectedLength = std::min(c_.RecentMinCorrectedLength, corrected);
    }
    // True at blocks 1000, 2000 and so on. The report comes first because the reset would zero its
    // recent figures. The clock is read again so the new window begins after the logging.
    if (c_.TotalSamplesSubmitted % ReportingInterval == 0) {
        Platform::Log::Debug(SubmissionReport());
        ResetRecentCounters(clock_.Now());
    }
}

void ResampleFilterLogger::LogSamplesRetrieved(int length) {
    const Platform::Nanos now = clock_.Now();
    ++c_.TotalSamplesRetrieved;
    ++c_.RecentSamplesRetrieved;
    // Retrieval has its own lifetime start, so the delay between the first block and the first
    // frame does not enter its average.
    if (c_.FirstFrameRetrievedAt == Unset) c_.FirstFrameRetrievedAt = now;
    c_.TotalSampleLengthRetrieved += length;
    c_.RecentSampleLengthRetrieved += length;
}

void ResampleFilterLogger::LogCorrectionFactorReset(double correctionFactor) {
    // Two separate tests, because the first factor must set both ends: after 1.25 alone, maximum
    // and minimum are both 1.25. Doing this before the report lets the printed range include the
    // new factor.
    if (correctionFactor > c_.MaxCorrectionFactor) c_.MaxCorrectionFactor = correctionFactor;
    if (correctionFactor < c_.MinCorrectionFactor) c_.MinCorrectionFactor = correctionFactor;
    Platform::Log::Debug(CorrectionReport(correctionFactor));
    ResetRecentCounters(clock_.Now());
}

// Counts the event; the number of unread bytes is ignored.
void ResampleFilterLogger::LogReadingTooSlow(int) {
    ++c_.RecentReadsTooSlow;
    ++c_.TotalReadsTooSlow;
}

void ResampleFilterLogger::LogReadingTooFast(int) {
    ++c_.RecentReadsTooFast;
    ++c_.TotalReadsTooFast;
}

void ResampleFilterLogger::ResetRecentCounters(Platform::Nanos now) {
    std::lock_guard<std::mutex> hold(lock_);
    c_.LastResetAt = now;
    c_.RecentSamplesSubmitted = 0;
    c_.RecentScaledLength = 0;
    c_.RecentCorrectedLength = 0;
    c_.RecentReadsTooSlow = 0;
    c_.RecentReadsTooFast = 0;
    c_.RecentSamplesRetrieved = 0;
    c_.RecentSampleLengthRetrieved = 0;
    // The extremes restart at the opposite ends of the type, so the first length of the new window
    // replaces both.
    c_.RecentMaxScaledLength = std::numeric_limits<int64_t>::min();
    c_.RecentMaxCorrectedLength = std::numeric_limits<int64_t>::min();
    c_.RecentMinScaledLength = std::numeric_limits<int64_t>::max();
    c_.RecentMinCorrectedLength = std::numeric_limits<int64_t>::max();
}

// Average spacing in milliseconds from `start` to the present, not to the last event, so it keeps
// growing while nothing arrives. With 2,000,000,000 ns elapsed and 100 blocks, it is 2000 ms / 100
// = 20 ms. The Unset test also keeps the smallest Nanos value out of the subtraction, which would
// overflow.
double ResampleFilterLogger::MillisecondsSince(Platform::Nanos start, int64_t count) const {
    if (count <= 0 || start == Unset) return 0.0;
    const double elapsedMs = static_cast<double>(clock_.Now() - start) / 1e6;
    return elapsedMs / static_cast<double>(count);
}

double ResampleFilterLogger::AverageSubmissionTimeTotal() const {
    return MillisecondsSince(c_.FirstFrameSubmittedAt, c_.TotalSamplesSubmitted);
}
double ResampleFilterLogger::AverageSubmissionTimeRecent() const {
    return MillisecondsSince(c_.LastResetAt, c_.RecentSamplesSubmitted);
}
double ResampleFilterLogger::AverageRetrievalTimeTotal() const {
    return MillisecondsSince(c_.FirstFrameRetrievedAt, c_.TotalSamplesRetrieved);
}
// Uses the window start shared with submissions. Until a block or a reset has set that time, the
// result is 0 even if frames were retrieved.
double ResampleFilterLogger::AverageRetrievalTimeRecent() const {
    return MillisecondsSince(c_.LastResetAt, c_.RecentSamplesRetrieved);
}
double ResampleFilterLogger::AverageScaledLengthTotal() const {
    return LengthAverage(c_.TotalScaledLength, c_.TotalSamplesSubmitted);
}
double ResampleFilterLogger::AverageScaledLengthRecent() const {
    return LengthAverage(c_.RecentScaledLength, c_.RecentSamplesSubmitted);
}
// Corrected lengths are divided by the number of submitted blocks, as scaled lengths are, so the
// two averages can be compared directly.
double ResampleFilterLogger::AverageCorrectedLengthTotal() const {
    return LengthAverage(c_.TotalCorrectedLength, c_.TotalSamplesSubmitted);
}
double ResampleFilterLogger::AverageCorrectedLengthRecent() const {
    return LengthAverage(c_.RecentCorrectedLength, c_.RecentSamplesSubmitted);
}
double ResampleFilterLogger::AverageSamplesLengthRetrievedTotal() const {
    return LengthAverage(c_.TotalSampleLengthRetrieved, c_.TotalSamplesRetrieved);
}
double ResampleFilterLogger::AverageSamplesLengthRetrievedRecent() const {
    return LengthAverage(c_.RecentSampleLengthRetrieved, c_.RecentSamplesRetrieved);
}

// Sets submissions beside retrievals, total and recent, so a difference in pace between writer and
// reader shows. The time averages read the clock during the call, so two calls in a row may
// differ.
std::string ResampleFilterLogger::SubmissionReport() const {
    return Join({
        {"Instance: ", Text(instanceName_)},
        {"Total Submissions: ", Text(c_.TotalSamplesSubmitted)},
        {"Total Retrievals: ", Text(c_.TotalSamplesRetrieved)},
        {"Recent Submissions: ", Text(c_.RecentSamplesSubmitted)},
        {"Recent Retrievals: ", Text(c_.RecentSamplesRetrieved)},
        {"Total Avg Submission Time: ", Text(AverageSubmissionTimeTotal())},
        {"Total Avg Retrieval Time: ", Text(AverageRetrievalTimeTotal())},
        {"Recent Avg Submission Time: ", Text(AverageSubmissionTimeRecent())},
        {"Recent Avg Retrieval Time: ", Text(AverageRetrievalTimeRecent())},
        {"Total Avg Scaled Length: ", Text(AverageScaledLengthTotal())},
        {"Total Avg Retrieval Length: ", Text(AverageSamplesLengthRetrievedTotal())},
        {"Recent Avg Scaled Length: ", Text(AverageScaledLengthRecent())},
        {"Recent Avg Retrieval Length: ", Text(AverageSamplesLengthRetrievedRecent())},
    });
}

// The current factor comes from the argument and is not stored; the range is the logged maximum
// minus the minimum, such as 1.25 - 0.75 = 0.5. If the window holds no block, the recent length
// extremes print as the int64_t limits they were reset to.
std::string ResampleFilterLogger::CorrectionReport(double correctionFactor) const {
    return Join({
        {"Instance: ", Text(instanceName_)},
        {"Total frames: ", Text(c_.TotalSamplesSubmitted)},
        {"Avg Arrival Time Total: ", Text(AverageSubmissionTimeTotal())},
        {"Avg Arrival Time Recent: ", Text(AverageSubmissionTimeRecent())},
        {"Avg Corrected Length Total: ", Text(AverageCorrectedLengthTotal())},
        {"Avg Corrected Length Recent: ", Text(AverageCorrectedLengthRecent())},
        {"Max Corrected Length Total: ", Text(c_.TotalMaxCorrectedLength)},
        {"Min Corrected Length Total: ", Text(c_.TotalMinCorrectedLength)},
        {"Max Corrected Length Recent: ", Text(c_.RecentMaxCorrectedLength)},
        {"Min Corrected Length Recent: ", Text(c_.RecentMinCorrectedLength)},
        {"Reads Too Fast Total: ", Text(c_.TotalReadsTooFast)},
        {"Reads Too Fast Recent: ", Text(c_.RecentReadsTooFast)},
        {"Reads Too Slow total: ", Text(c_.TotalReadsTooSlow)},
        {"Reads Too Slow Recent: ", Text(c_.RecentReadsTooSlow)},
        {"Current Correction Factor: ", Text(correctionFactor)},
        {"Max Correction Factor: ", Text(c_.MaxCorrectionFactor)},
        {"Min Correction Factor: ", Text(c_.MinCorrectionFactor)},
        {"Range Correction Factor: ", Text(c_.MaxCorrectionFactor - c_.MinCorrectionFactor)},
    });
}

}  // namespace AudioProcessing
