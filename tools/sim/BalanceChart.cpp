#include "tools/sim/BalanceChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/assets/ImageIO.h"
#include "game/GameManager.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/TextPainter.h"

namespace sim {

namespace {

using assetgen::Canvas;
using assetgen::TextPainter;
using engine::Color4B;

constexpr Color4B BACKGROUND{255, 255, 255, 255};
constexpr Color4B PANEL{248, 248, 252, 255};
constexpr Color4B GRID{222, 222, 232, 255};
constexpr Color4B AXIS{90, 90, 100, 255};
constexpr Color4B INK{40, 40, 50, 255};
constexpr std::array<Color4B, 6> SERIES_COLOURS{{{214, 69, 101, 255},
                                                 {52, 120, 200, 255},
                                                 {60, 160, 90, 255},
                                                 {230, 140, 30, 255},
                                                 {130, 80, 180, 255},
                                                 {90, 90, 90, 255}}};
constexpr int TICKS = 5;

struct Panel {
    const char* title;
    const char* unit;
    std::function<double(const ChartPoint&)> value;
};

// A round step (1, 2 or 5 times a power of ten) that splits 0..top into about TICKS parts.
double niceStep(double top) {
    if (top <= 0.0 || !std::isfinite(top)) {
        return 1.0;
    }
    const double rough = top / TICKS;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10.0 * power;
}

// 950, 12k, 3.4M: short enough for an axis.
std::string shortNumber(double value) {
    char text[32];
    const double size = std::fabs(value);
    if (size >= 1e9) {
        std::snprintf(text, sizeof text, "%gG", value / 1e9);
    } else if (size >= 1e6) {
        std::snprintf(text, sizeof text, "%gM", value / 1e6);
    } else if (size >= 1e4) {
        std::snprintf(text, sizeof text, "%gk", value / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%g", value);
    }
    return text;
}

TextPainter::Style textStyle(int size, TextPainter::Weight weight = TextPainter::Weight::Regular,
                             Color4B colour = INK) {
    TextPainter::Style style;
    style.colour = colour;
    style.weight = weight;
    style.maxPixelSize = size;
    style.minPixelSize = std::min(size, 9);
    return style;
}

class ChartPainter {
  public:
    ChartPainter(Canvas& canvas, const std::vector<ChartSeries>& series)
        : canvas_(canvas), series_(series) {
        for (const ChartSeries& one : series_) {
            for (const ChartPoint& point : one.points) {
                longest_ = std::max(longest_, point.hours);
            }
        }
        xStep_ = niceStep(longest_);
        xTop_ = std::max(xStep_, std::ceil(longest_ / xStep_) * xStep_);
    }

    void drawPanel(const Panel& panel, float left, float top, float width, float height) {
        const float font = std::max(10.0f, height / 28.0f);
        TextPainter::drawCentred(
            canvas_, panel.title, left, top, width, font * 1.6f,
            textStyle(static_cast<int>(font * 1.2f), TextPainter::Weight::Bold));
        TextPainter::drawCentred(canvas_, panel.unit, left, top + font * 1.6f, width, font * 1.2f,
                                 textStyle(static_cast<int>(font * 0.9f)));
        const float plotLeft = left + font * 4.0f;
        const float plotTop = top + font * 3.4f;
        const float plotWidth = width - font * 5.0f;
        const float plotHeight = height - font * 6.2f;
        canvas_.fillRoundedRect(plotLeft, plotTop, plotWidth, plotHeight, 0, PANEL);

        double highest = 0.0;
        for (const ChartSeries& one : series_) {
            for (const ChartPoint& point : one.points) {
                highest = std::max(highest, panel.value(point));
            }
        }
        const double yStep = niceStep(highest);
        const double yTop = std::max(yStep, std::ceil(highest / yStep) * yStep);
        const auto toX = [&](double hours) {
            return plotLeft + static_cast<float>(hours / xTop_) * plotWidth;
        };
        const auto toY = [&](double value) {
            return plotTop + plotHeight - static_cast<float>(value / yTop) * plotHeight;
        };

        for (double tick = 0.0; tick <= yTop + yStep / 2; tick += yStep) {
            const float y = toY(tick);
            canvas_.fillRoundedRect(plotLeft, y - 0.5f, plotWidth, 1.0f, 0, GRID);
            TextPainter::drawCentred(canvas_, shortNumber(tick), left, y - font, font * 3.7f,
                                     font * 2.0f, textStyle(static_cast<int>(font)));
        }
        for (double tick = 0.0; tick <= xTop_ + xStep_ / 2; tick += xStep_) {
            const float x = toX(tick);
            canvas_.fillRoundedRect(x - 0.5f, plotTop, 1.0f, plotHeight, 0, GRID);
            TextPainter::drawCentred(canvas_, shortNumber(tick), x - font * 2.5f,
                                     plotTop + plotHeight + font * 0.3f, font * 5.0f, font * 1.4f,
                                     textStyle(static_cast<int>(font)));
        }
        TextPainter::drawCentred(canvas_, "play time since April (hours)", plotLeft,
                                 plotTop + plotHeight + font * 1.7f, plotWidth, font * 1.3f,
                                 textStyle(static_cast<int>(font)));
        canvas_.fillRoundedRect(plotLeft, plotTop + plotHeight - 1.0f, plotWidth, 2.0f, 0, AXIS);
        canvas_.fillRoundedRect(plotLeft - 1.0f, plotTop, 2.0f, plotHeight, 0, AXIS);

        const float line = std::max(1.5f, font / 8.0f);
        for (std::size_t index = 0; index < series_.size(); ++index) {
            const Color4B colour = SERIES_COLOURS[index % SERIES_COLOURS.size()];
            const std::vector<ChartPoint>& points = series_[index].points;
            for (std::size_t at = 0; at < points.size(); ++at) {
                const float x = toX(points[at].hours);
                const float y = toY(panel.value(points[at]));
                if (at > 0) {
                    canvas_.fillCapsule(toX(points[at - 1].hours), toY(panel.value(points[at - 1])),
                                        x, y, line, colour);
                }
                canvas_.fillEllipse(x, y, line * 2.2f, line * 2.2f, colour);
            }
        }
    }

    void drawLegend(float left, float top, float width, float height) {
        const float font = height * 0.55f;
        const float entry = width / static_cast<float>(std::max<std::size_t>(1, series_.size()));
        for (std::size_t index = 0; index < series_.size(); ++index) {
            const float x = left + entry * static_cast<float>(index);
            const Color4B colour = SERIES_COLOURS[index % SERIES_COLOURS.size()];
            canvas_.fillCapsule(x + entry * 0.2f, top + height / 2, x + entry * 0.35f,
                                top + height / 2, font / 6.0f, colour);
            TextPainter::drawCentred(canvas_, series_[index].name, x + entry * 0.37f, top,
                                     entry * 0.5f, height, textStyle(static_cast<int>(font)));
        }
    }

  private:
    Canvas& canvas_;
    const std::vector<ChartSeries>& series_;
    double longest_ = 0.0;
    double xStep_ = 1.0;
    double xTop_ = 1.0;
};

}  // namespace

std::vector<ChartPoint> chartPointsOfFirstYear(const std::vector<MonthRecord>& records) {
    const GameManager game;
    std::vector<ChartPoint> points;
    for (const MonthRecord& record : records) {
        if (record.year != 1) {
            break;
        }
        points.push_back({static_cast<double>(record.yearSeconds) / 3600.0,
                          static_cast<double>(game.getNeedLoveToNextMonth(record.month)),
                          static_cast<double>(record.money), static_cast<double>(record.fame)});
    }
    return points;
}

bool writeBalanceChart(const std::vector<ChartSeries>& series, int width, int height,
                       const std::string& path, std::string& error) {
    if (!TextPainter::initialise(error)) {
        return false;
    }
    const engine::RefPtr<engine::Texture> texture = engine::Texture::create(width, height);
    if (!texture) {
        error = "the chart has no size";
        return false;
    }
    Canvas canvas(texture);
    canvas.fillRoundedRect(0, 0, static_cast<float>(width), static_cast<float>(height), 0,
                           BACKGROUND);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float titleHeight = h * 0.07f;
    const float legendHeight = h * 0.06f;
    TextPainter::drawCentred(
        canvas, "pomerune-sim: one school year", 0, 0, w, titleHeight,
        textStyle(static_cast<int>(titleHeight * 0.6f), TextPainter::Weight::Bold));
    ChartPainter painter(canvas, series);
    painter.drawLegend(w * 0.1f, titleHeight, w * 0.8f, legendHeight);
    const Panel panels[] = {
        {"love needed per month", "love", [](const ChartPoint& p) { return p.loveNeeded; }},
        {"money at the month's end", "zeny (ゼニー)", [](const ChartPoint& p) { return p.money; }},
        {"fame at the month's end", "fame", [](const ChartPoint& p) { return p.fame; }},
    };
    const float panelTop = titleHeight + legendHeight;
    const float panelWidth = w / 3.0f;
    for (int index = 0; index < 3; ++index) {
        painter.drawPanel(panels[index], panelWidth * static_cast<float>(index) + w * 0.01f,
                          panelTop, panelWidth - w * 0.02f, h - panelTop - h * 0.02f);
    }
    if (!engine::ImageIO::savePng(*texture, path)) {
        error = "cannot write the chart '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace sim
