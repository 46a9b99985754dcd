/*
 * Runs the resampler's logger on a hand-moved clock and captures its output, so averages and
 * report texts can be compared exactly. Submissions, retrievals and correction events feed two
 * sets of counters, one for the logger's whole life and one for the current window. The thousandth
 * submission or a correction factor reset writes a report and then clears recent counters, while
 * the totals carry on.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "audio_processing/ResampleFilterLogger.h"
#include "platform/engine/core/Log.h"

namespace AudioProcessing {
namespace {

using Platform::LogCapture;
using Platform::ManualClock;

// Splits a report at each CR LF pair. The piece after the last pair is always added, even when
// empty, so a report ending in a line break would yield one extra empty line and fail the
// comparisons.
std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = report.find("\r\n", start)) != std::string::npos; start = at + 2)
        out.push_back(report.substr(start, at - start));
    out.push_back(report.substr(start));
    return out;
}

class ResampleFilterLoggerTest : public testing::Test {
protected:
    // Sends no audio and a fixed last argument, so only the two lengths vary between calls.
    void Submit(int scaled, int corrected) { logger.LogSampleSubmitted({}, scaled, corrected, 1.0); }
    // Must be declared before the logger, which is given its address: members are built in this
    // order and destroyed in reverse.
    ManualClock clock;
    ResampleFilterLogger logger{&clock};
};

TEST_F(ResampleFilterLoggerTest, NewLoggerAveragesAreZero) {
    // Time has passed but nothing was counted, so each average must come out as 0 and not as a
    // division by zero.
    clock.Advance(5);
    for (double v : {logger.AverageSubmissionTimeTotal(), logger.AverageSubmissionTimeRecent(),
                     logger.AverageRetrievalTimeTotal(), logger.AverageRetrievalTimeRecent(),
                     logger.AverageScaledLengthTotal(), logger.AverageScaledLengthRecent(),
                     logger.AverageCorrectedLengthTotal(), logger.AverageCorrectedLengthRecent(),
                     logger.AverageSamplesLengthRetrievedTotal(), logger.AverageSamplesLengthRetrievedRecent()})
        EXPECT_EQ(v, 0.0);
}

TEST_F(ResampleFilterLoggerTest, LengthsKeepSumsExtremesAndIntegerAverages) {
    Submit(640, 640);
    // A reference to the live counters: the checks after the second Submit see its effect without
    // asking again.
    const auto& c = logger.Values();
    EXPECT_EQ(logger.AverageScaledLengthTotal(), 640.0);
    EXPECT_EQ(logger.AverageCorrectedLengthTotal(), 640.0);
    // The first value becomes maximum and minimum alike, because the extremes start at the
    // opposite ends of the integer range.
    for (int64_t v : {c.TotalMaxSampleLength, c.TotalMinSampleLength, c.RecentMaxScaledLength,
                      c.RecentMinScaledLength, c.TotalMaxCorrectedLength, c.TotalMinCorrectedLength,
                      c.RecentMaxCorrectedLength, c.RecentMinCorrectedLength})
        EXPECT_EQ(v, 640);

    Submit(641, 700);
    EXPECT_EQ(logger.AverageScaledLengthTotal(), 640.0);  // 1281 / 2 truncated before conversion
    // (640 + 700) / 2 = 670.
    EXPECT_EQ(logger.AverageCorrectedLengthRecent(), 670.0);
    EXPECT_EQ(c.TotalMaxSampleLength, 641);
    EXPECT_EQ(c.TotalMinCorrectedLength, 640);

    logger.LogSamplesRetrieved(640);
    logger.LogSamplesRetrieved(641);
    EXPECT_EQ(logger.AverageSamplesLengthRetrievedTotal(), 640.0);
}

TEST_F(ResampleFilterLoggerTest, TimeAveragesFollowTheClock) {
    // Frames retrieved before any submission: only the retrieval time average moves.
    logger.LogSamplesRetrieved(640);
    clock.Advance(0.030);
    logger.LogSamplesRetrieved(640);
    clock.Advance(0.030);
    // Elapsed time is divided by the number of retrievals, not by the gaps between them: 60 ms / 2
    // = 30.
    EXPECT_DOUBLE_EQ(logger.AverageRetrievalTimeTotal(), 30.0);
    EXPECT_EQ(logger.AverageSubmissionTimeTotal(), 0.0);
    EXPECT_EQ(logger.AverageSubmissionTimeRecent(), 0.0);
    EXPECT_EQ(logger.AverageRetrievalTimeRecent(), 0.0);  // no window has begun yet

    Submit(640, 640);  // stamps the first submission and the window
    clock.Advance(0.1);
    Submit(640, 640);
    // The 60 ms before the first submission do not count: 100 ms / 2 submissions = 50, not 80.
    EXPECT_DOUBLE_EQ(logger.AverageSubmissionTimeTotal(), 50.0);
    EXPECT_DOUBLE_EQ(logger.AverageSubmissionTimeRecent(), 50.0);
    EXPECT_DOUBLE_EQ(logger.AverageRetrievalTimeRecent(), 50.0);  // two retrievals since the window began
}

TEST_F(ResampleFilterLoggerTest, EveryThousandthBlockReportsAndStartsANewWindow) {
    LogCapture capture;
    logger.SetInstanceName("played");
    // Leaves one early read on record, to show below that the report clears the recent count but
    // keeps the total.
    logger.LogReadingTooFast(0);
    // Stops one block short of the report with 999 * 20 ms = 19.98 s on the clock.
    for (int i = 0; i < 999; ++i) {
        Submit(640, 640);
        clock.Advance(0.020);
    }
    EXPECT_EQ(capture.Count(), 0u);
    // The total retrieval average runs from the first retrieval, which is this moment, and so
    // reads 0. The recent one runs from the start of the window: 19,980 ms / 1 retrieval.
    logger.LogSamplesRetrieved(640);
    Submit(640, 640);

    const auto captured = capture.Lines();
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].level, Platform::LogLevel::Debug);
    const auto lines = Lines(captured[0].text);
    const std::vector<std::string> expected{
        "Instance: played", "Total Submissions: 1000", "Total Retrievals: 1", "Recent Submissions: 1000",
        "Recent Retrievals: 1", "Total Avg Submission Time: 19.98", "Total Avg Retrieval Time: 0",
        "Recent Avg Submission Time: 19.98", "Recent Avg Retrieval Time: 19980", "Total Avg Scaled Length: 640",
        "Total Avg Retrieval Length: 640", "Recent Avg Scaled Length: 640", "Recent Avg Retrieval Length: 640"};
    EXPECT_EQ(lines, expected);
    // Starting at the last character, the search can only match a final line feed, so this checks
    // that the text does not end in one.
    EXPECT_EQ(captured[0].text.find('\n', captured[0].text.size() - 1), std::string::npos);

    const auto& c = logger.Values();
    EXPECT_EQ(c.TotalSamplesSubmitted, 1000);
    EXPECT_EQ(c.RecentSamplesSubmitted, 0);
    EXPECT_EQ(c.RecentScaledLength, 0);
    EXPECT_EQ(c.RecentReadsTooFast, 0);
    EXPECT_EQ(c.TotalReadsTooFast, 1);
    EXPECT_EQ(c.RecentSamplesRetrieved, 0);
    // Cleared extremes return to the opposite ends of the range, so that the first block of the
    // new window replaces both.
    EXPECT_EQ(c.RecentMaxScaledLength, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(c.RecentMinCorrectedLength, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(c.TotalMaxSampleLength, 640);
    // The new window begins at the time of the report, so later recent averages leave out the time
    // before it.
    EXPECT_EQ(c.LastResetAt, clock.Now());
}

TEST_F(ResampleFilterLoggerTest, CorrectionReportsWidenTheFactorRange) {
    LogCapture capture;
    logger.LogReadingTooSlow(10);
    logger.LogReadingTooFast(10);
    logger.LogReadingTooFast(10);
    logger.LogCorrectionFactorReset(1.0);
    // The three reading events only count; the factor reset alone writes a report.
    ASSERT_EQ(capture.Lines().size(), 1u);
    const auto first = Lines(capture.Lines()[0].text);
    const std::vector<std::string> expected{"Instance: ",
                                            "Total frames: 0",
                                            "Avg Arrival Time Total: 0",
                                            "Avg Arrival Time Recent: 0",
                                            "Avg Corrected Length Total: 0",
                                            "Avg Corrected Length Recent: 0",
                                            "Max Corrected Length Total: -9223372036854775808",
                                            "Min Corrected Length Total: 9223372036854775807",
                                            "Max Corrected Length Recent: -9223372036854775808",
                                            "Min Corrected Length Recent: 9223372036854775807",
                                            "Reads Too Fast Total: 2",
                                            "Reads Too Fast Recent: 2",
                                            "Reads Too Slow total: 1",
                                            "Reads Too Slow Recent: 1",
                                            "Current Correction Factor: 1",
                                            "Max Correction Factor: 1",
                                            "Min Correction Factor: 1",
                                            "Range Correction Factor: 0"};
    // No block was submitted, so the length extremes still print their starting values, the limits
    // of a 64-bit integer. The first factor sets both its maximum and its minimum, which makes the
    // range 0.
    EXPECT_EQ(first, expected);
    // Recent counts are cleared after the text is built, which is why the report above still shows
    // 2.
    EXPECT_EQ(logger.Values().RecentReadsTooFast, 0);
    EXPECT_EQ(logger.Values().TotalReadsTooSlow, 1);

    logger.LogCorrectionFactorReset(1.02);
    const auto second = Lines(capture.Lines()[1].text);
    // Indexes follow the line order of the expected list above, counted from 0.
    EXPECT_EQ(second[14], "Current Correction Factor: 1.02");
    EXPECT_EQ(second[15], "Max Correction Factor: 1.02");
    EXPECT_EQ(second[16], "Min Correction Factor: 1");
    // 1.02 - 1 is not exactly 0.02 in binary floating point, so only the leading digits are
    // compared; rfind from position 0 matches nowhere but at the start.
    EXPECT_EQ(second[17].rfind("Range Correction Factor: 0.0200000000000000", 0), 0u) << second[17];
    EXPECT_EQ(second[12], "Reads Too Slow total: 1");
    EXPECT_EQ(second[13], "Reads Too Slow Recent: 0");
}

}  // namespace
}  // namespace AudioProcessing
