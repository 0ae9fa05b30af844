/*
 * Simulates with two buying strategies, draws both results into one chart file and loads that file
 * again to check its size and that something was drawn. A second test covers a path that cannot be
 * written.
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

TEST(BalanceChartTest, TwoStrategiesOfAYearDrawAChartOfTheAskedSize) {
    std::vector<ChartSeries> series;
    for (const BuyingStrategy strategy : {BuyingStrategy::Cheapest, BuyingStrategy::None}) {
        SimulationOptions options;
        options.strategy = strategy;
        series.push_back({std::string(getBuyingStrategyName(strategy)),
                          chartPointsOfFirstYear(Simulation(options).run())});
        ASSERT_GE(series.back().points.size(), 12u);
    }
    // Stays in scope until the end of the test, because the chart is read back from this folder.
    const TemporaryDirectory folder;
    const std::string path = (folder.getPath() / "chart.png").string();
    std::string error;
    ASSERT_TRUE(writeBalanceChart(series, 900, 400, path, error)) << error;

    const engine::RefPtr<engine::Texture> chart = engine::ImageIO::loadImage(path);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->getWidth(), 900);
    EXPECT_EQ(chart->getHeight(), 400);
    // Not blank: the background, the panels, the text and both series' colours at least.
    std::set<std::tuple<int, int, int>> colours;
    // Looking at every second pixel in both directions reads 450 * 200 = 90000 of the 360000
    // pixels, enough to collect the colours.
    for (int y = 0; y < chart->getHeight(); y += 2) {
        for (int x = 0; x < chart->getWidth(); x += 2) {
            const engine::Color4B pixel = chart->getPixel(x, y);
            colours.insert({pixel.r, pixel.g, pixel.b});
        }
    }
    EXPECT_GT(colours.size(), 20u);
}

TEST(BalanceChartTest, AChartThatCannotBeWrittenSaysSo) {
    std::string error;
    // The folder does not exist, so the write fails: the function returns false, and its error
    // text names the path.
    EXPECT_FALSE(writeBalanceChart({}, 400, 300, "/no/such/folder/chart.png", error));
    EXPECT_NE(error.find("/no/such/folder/chart.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace sim
