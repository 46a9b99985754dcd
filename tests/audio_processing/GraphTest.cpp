/*
 * Feeds values into graph channels and checks the history each one keeps together with its own
 * extremes. Feeding a channel also widens a range shared by the whole program, so expectations for
 * that range build on the values read at the start of the test.
 */
#include <gtest/gtest.h>

#include "audio_processing/Graph.h"

namespace AudioProcessing {
namespace {

TEST(GraphChannel, KeepsTheNewestThousandValuesFirst) {
    GraphChannel channel(Platform::Color(0, 1, 0, 1));
    EXPECT_FALSE(channel.isActive);
    for (int i = 1; i <= 1500; ++i) channel.Feed(static_cast<float>(i));
    EXPECT_TRUE(channel.isActive);
    EXPECT_EQ(channel.numPoints, 1024);
    // Index i holds 1500 - i once the 1024 slots are full, so the last slot holds 1500 - 1023 =
    // 477.
    EXPECT_EQ(channel.Data()[0], 1500.f);
    EXPECT_EQ(channel.Data()[1023], 477.f);
    // Only positive values: the channel's minimum stays at its starting 0.
    EXPECT_EQ(channel.yMin, 0.f);
    EXPECT_EQ(channel.yMax, 1500.f);
    EXPECT_EQ(channel.GetColor(), Platform::Color(0, 1, 0, 1));
}

TEST(Graph, ChannelsShareOneRangeThatOnlyWidens) {
    // The range is program-wide; measure against where it stood.
    const float min0 = Graph::YMin, max0 = Graph::YMax;
    EXPECT_LE(min0, 0.f);
    EXPECT_GE(max0, 0.f);
    EXPECT_EQ(Graph::Channel(0).GetColor(), Platform::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Graph::Channel(1).GetColor(), Platform::Color(0, 0, 1, 1));
    EXPECT_EQ(Graph::Channel(2).GetColor(), Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(&Graph::Channel(2), &Graph::Channels()[2]);

    Graph::Channel(0).Feed(5);
    Graph::Channel(2).Feed(-3);
    EXPECT_EQ(Graph::YMin, std::min(min0, -3.f));
    EXPECT_EQ(Graph::YMax, std::max(max0, 5.f));
    // A channel's extremes both start at 0, so feeding 5 moves only its maximum and feeding -3
    // only its minimum, whatever the shared range has become.
    EXPECT_EQ(Graph::Channel(0).yMin, 0.f);
    EXPECT_EQ(Graph::Channel(0).yMax, 5.f);
    EXPECT_EQ(Graph::Channel(2).yMin, -3.f);
    EXPECT_EQ(Graph::Channel(2).yMax, 0.f);

    Graph::UpdateMax(-1, 1);  // inside the range: nothing narrows
    EXPECT_EQ(Graph::YMin, std::min(min0, -3.f));
    EXPECT_EQ(Graph::YMax, std::max(max0, 5.f));
    Graph::UpdateMax(-10, 20);
    EXPECT_EQ(Graph::YMin, std::min(min0, -10.f));
    EXPECT_EQ(Graph::YMax, std::max(max0, 20.f));
}

}  // namespace
}  // namespace AudioProcessing
