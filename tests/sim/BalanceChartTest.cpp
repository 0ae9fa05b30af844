/*
 * Plays short balance series and draws them into a PNG, then reads the picture back to judge it.
 * Colours are counted on a sample of pixels, so the check says that something was drawn without
 * fixing what. A second test takes the failure path, where the writer returns false and leaves its
 * reason in the error string.
 */
#include "tools/sim/BalanceChart.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/assets/ImageIO.h"
#include "tests/storage/TemporaryDirectory.h"
#include "tools/sim/Simulation.h"

namespace sim {
namespace {

// Samples every second pixel in both directions, a quarter of the picture, and ignores alpha. The
// set drops repeated colours.
int countColours(const engine::Texture& chart) {
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < chart.getHeight(); y += 2) {
        for (int x = 0; x < chart.getWidth(); x += 2) {
            const engine::Color4B pixel = chart.getPixel(x, y);
            colours.insert({pixel.r, pixel.g, pixel.b});
        }
    }
    return static_cast<int>(colours.size());
}

TEST(BalanceChartTest, StrategiesAndTapRatesSideBySideDrawAChartOfTheAskedSize) {
    const std::vector<ChartSeries> series = playChartSeries(
        SimulationOptions{}, {BuyingStrategy::Cheapest, BuyingStrategy::None}, {1.0, 3.0});
    // Two strategies times two tap rates give four series. The first strategy with the first rate
    // comes first and the last pair comes last.
    ASSERT_EQ(series.size(), 4u);
    EXPECT_EQ(series[0].name, "cheapest, 1 taps/s");
    EXPECT_EQ(series[3].name, "none, 3 taps/s");
    for (const ChartSeries& one : series) {
        ASSERT_GE(one.points.size(), 12u);
        EXPECT_EQ(one.points.front().month, MONTH_APRIL);
        EXPECT_DOUBLE_EQ(one.points.front().loveNeeded, 500.0);
    }
    const TemporaryDirectory folder;
    const std::string path = (folder.getPath() / "chart.png").string();
    std::string error;
    ASSERT_TRUE(writeBalanceChart(series, {900, 600, false, true}, path, error)) << error;

    const engine::RefPtr<engine::Texture> chart = engine::ImageIO::loadImage(path);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->getWidth(), 900);
    EXPECT_EQ(chart->getHeight(), 600);
    // Not blank: the background, the panels, the text and the series' colours at least.
    EXPECT_GT(countColours(*chart), 20);
}

TEST(BalanceChartTest, AChartThatCannotBeWrittenSaysSo) {
    std::string error;
    // No series are needed here, since the path alone makes the write fail.
    EXPECT_FALSE(writeBalanceChart({}, {400, 300}, "/no/such/folder/chart.png", error));
    EXPECT_NE(error.find("/no/such/folder/chart.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace sim
