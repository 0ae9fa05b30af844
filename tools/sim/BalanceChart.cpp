/*
 * Plays one school year per combination of strategy and tap rate and draws the results as four
 * panels of lines in a PNG. playChartSeries runs the simulations and turns their month records
 * into points; writeBalanceChart lays out the picture, hands the points to a ChartPainter and
 * writes the encoded bytes. The painter works out the time axis once from all the series, so the
 * panels share it, while the value axis is built anew for each panel. A series' index in the list
 * picks its colour, for its line as for its name. Text must be initialised before the painter
 * measures or draws it.
 */
#include "tools/sim/BalanceChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "engine/assets/PngFile.h"
#include "game/GameTablesView.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/TextPainter.h"
#include "tools/sim/OutputFile.h"
#include "tools/sim/RecordFormat.h"
#include "tools/sim/Simulation.h"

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
// Picked by a series' index modulo six, so a seventh line takes the first colour again and is told
// apart by its name.
constexpr std::array<Color4B, 6> SERIES_COLOURS{{{214, 69, 101, 255},
                                                 {52, 120, 200, 255},
                                                 {60, 160, 90, 255},
                                                 {230, 140, 30, 255},
                                                 {130, 80, 180, 255},
                                                 {90, 90, 90, 255}}};
// An upper aim, not an exact count: rounding the step up can leave fewer parts, as a top of 12
// gives a step of 5 and three parts up to 15.
constexpr int TICKS = 5;

// What sets one panel apart from the others: its texts, the number it takes from a point and the
// kind of value axis. Position and size are passed to drawPanel separately.
struct Panel {
    const char* title;
    const char* unit;
    std::function<double(const ChartPoint&)> value;
    // True forces a logarithmic value axis; false still gives one when the look asks for
    // logarithmic axes.
    bool logarithmic;
};

// A round step (1, 2 or 5 times a power of ten) that splits 0..top into about TICKS parts.
double niceStep(double top) {
    // The logarithm below needs a positive finite number. An empty or all-zero chart gets a step
    // of 1, which callers can divide by.
    if (top <= 0.0 || !std::isfinite(top)) {
        return 1.0;
    }
    // For a top of 950 the rough step is 190 and the power 100; factor 1 is too small, factor 2
    // gives 200, and the axis then ends at 1000.
    const double rough = top / TICKS;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    // Reached when the rough step lies above five times the power: a top of 47 gives 9.4, so the
    // step becomes 10.
    return 10.0 * power;
}

// 950, 12k, 3.4M: short enough for an axis.
std::string shortNumber(double value) {
    char text[32];
    // The suffix goes by magnitude, so a negative number is shortened like its positive twin.
    const double size = std::fabs(value);
    if (size >= 1e9) {
        std::snprintf(text, sizeof text, "%gG", value / 1e9);
    } else if (size >= 1e6) {
        // %g keeps six significant digits and drops trailing zeros, so 3400000 becomes 3.4M. It
        // also hides the tiny rounding errors that ticks gather when steps are added up.
        std::snprintf(text, sizeof text, "%gM", value / 1e6);
    } else if (size >= 1e4) {
        // Shortening to thousands starts at 10000, not 1000: 5000 stays as it is and 12000 becomes
        // 12k.
        std::snprintf(text, sizeof text, "%gk", value / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%g", value);
    }
    return text;
}

// Sizes are cut to whole pixels. The smallest size is 9 or the wanted size if that is less, so the
// minimum cannot exceed the maximum: 7.5 gives 7 for both.
TextPainter::Style textStyle(float size, Color4B colour = INK,
                             TextPainter::Weight weight = TextPainter::Weight::Regular) {
    TextPainter::Style style;
    style.colour = colour;
    style.weight = weight;
    style.maxPixelSize = static_cast<int>(size);
    style.minPixelSize = std::min(static_cast<int>(size), 9);
    return style;
}

// Where a value lies between an axis's ends, 0 to 1, and the values worth a grid line.
class Axis {
  public:
    // Fits the ends to the values, rounded outwards to a whole step or a whole power of ten, so
    // the largest value does not stick out at the top.
    Axis(const std::vector<double>& values, bool logarithmic) : logarithmic_(logarithmic) {
        double highest = 0.0;
        double lowestPositive = 0.0;
        for (const double value : values) {
            highest = std::max(highest, value);
            // Zero marks that no positive value has been seen yet; zeros and negatives are passed
            // over because they have no logarithm.
            if (value > 0.0 && (lowestPositive == 0.0 || value < lowestPositive)) {
                lowestPositive = value;
            }
        }
        if (logarithmic_) {
            // The bottom is the power of ten at or below the smallest positive value: 300 gives
            // 100. Without any positive value it is 1.
            low_ =
                std::pow(10.0, std::floor(std::log10(lowestPositive > 0.0 ? lowestPositive : 1.0)));
            // The top is at least one decade above the bottom. If all values were 100, both ends
            // would otherwise be 100 and place() would divide by log10(1), which is 0.
            high_ = std::max(low_ * 10.0,
                             std::pow(10.0, std::ceil(std::log10(std::max(highest, 1.0)))));
        } else {
            step_ = niceStep(highest);
            // At least one step high: with nothing but zeros the rounded top would be 0, and
            // place() divides by it.
            high_ = std::max(step_, std::ceil(highest / step_) * step_);
        }
    }

    // Values below a logarithmic axis's bottom (none positive) sit on the bottom.
    float place(double value) const {
        if (!logarithmic_) {
            return static_cast<float>(value / high_);
        }
        const double clamped = std::max(value, low_);
        // Equal ratios take equal distances: on an axis from 100 to 10000, the value 1000 lies at
        // log10(10) / log10(100) = 0.5.
        return static_cast<float>(std::log10(clamped / low_) / std::log10(high_ / low_));
    }

    // Values for the grid lines in rising order, both ends included. The linear axis uses step_,
    // the logarithmic one goes from decade to decade.
    std::vector<double> ticks() const {
        std::vector<double> values;
        if (!logarithmic_) {
            // The half step of slack keeps the top line when repeated addition ends a hair above
            // high_, and is too small to let in a further tick.
            for (double tick = 0.0; tick <= high_ + step_ / 2; tick += step_) {
                values.push_back(tick);
            }
            return values;
        }
        // Up to three decades leave room for lines at 2 and 5 times each power. From 100 to 10000
        // the ticks are 100, 200, 500, 1000, 2000, 5000 and 10000.
        const bool fewDecades = high_ / low_ <= 1000.0;
        for (double decade = low_; decade <= high_ * 1.001; decade *= 10.0) {
            values.push_back(decade);
            // The last decade gets no lines in between, as they would lie above the axis's top.
            // The factor 1.001 absorbs rounding in the multiplied powers.
            if (fewDecades && decade * 10.0 <= high_ * 1.001) {
                values.push_back(decade * 2.0);
                values.push_back(decade * 5.0);
            }
        }
        return values;
    }

  private:
    bool logarithmic_;
    // The logarithmic axis's bottom, a power of ten; a linear axis starts at 0 and does not use
    // it.
    double low_ = 0.0;
    double high_ = 1.0;
    // The distance between a linear axis's ticks; a logarithmic axis does not use it.
    double step_ = 1.0;
};

// Draws panels onto one canvas with a common time axis. It keeps references to the canvas, the
// series and the look, so these must outlive it.
class ChartPainter {
  public:
    ChartPainter(Canvas& canvas, const std::vector<ChartSeries>& series, const ChartLook& look)
        : canvas_(canvas), series_(series), look_(look) {
        double longest = 0.0;
        for (const ChartSeries& one : series_) {
            for (const ChartPoint& point : one.points) {
                longest = std::max(longest, timeOf(point));
            }
        }
        xStep_ = niceStep(longest);
        // Ends the time axis on a whole step: a longest run of 47 hours has a step of 10 and a top
        // of 50. The minimum of one step keeps the division in toX valid when there are no points.
        xTop_ = std::max(xStep_, std::ceil(longest / xStep_) * xStep_);
    }

    // Works from back to front, since later shapes cover earlier ones: plot background, grid,
    // axes, then the lines with their points and month names, and last the series' names in the
    // margin.
    void drawPanel(const Panel& panel, float left, float top, float width, float height) {
        // The unit for all the panel's spacing, so text and margins scale together. At 1600 by
        // 1100 a panel is 768 by 506 and the font 506 / 30, about 16.9; small panels stop
        // shrinking at 10.
        const float font = std::max(10.0f, std::min(height / 30.0f, width / 40.0f));
        TextPainter::drawCentred(canvas_, panel.title, left, top, width, font * 1.7f,
                                 textStyle(font * 1.25f, INK, TextPainter::Weight::Bold));
        TextPainter::drawCentred(canvas_, panel.unit, left, top + font * 1.7f, width, font * 1.3f,
                                 textStyle(font * 0.95f));
        const float plotLeft = left + font * 4.0f;
        const float plotTop = top + font * 3.6f;
        // Room on the right for the names beside the lines' ends.
        const float plotWidth = width - font * 4.0f - labelRoom(font);
        // Takes off the 3.6 fonts above the plot for title and unit, and 3 below it for the tick
        // numbers and the time caption.
        const float plotHeight = height - font * 6.6f;
        canvas_.fillRoundedRect(plotLeft, plotTop, plotWidth, plotHeight, 0, PANEL);

        // The values of all the series go into one axis, so that the lines in a panel can be
        // compared by height.
        std::vector<double> values;
        for (const ChartSeries& one : series_) {
            for (const ChartPoint& point : one.points) {
                values.push_back(panel.value(point));
            }
        }
        const Axis yAxis(values, panel.logarithmic || look_.logarithmic);
        const auto toX = [&](double time) {
            return plotLeft + static_cast<float>(time / xTop_) * plotWidth;
        };
        // Canvas y grows downwards, so the axis's share is taken off the plot's bottom edge: 0
        // lands on the bottom, 1 on the top.
        const auto toY = [&](double value) {
            return plotTop + plotHeight - yAxis.place(value) * plotHeight;
        };

        for (const double tick : yAxis.ticks()) {
            const float y = toY(tick);
            canvas_.fillRoundedRect(plotLeft, y - 0.5f, plotWidth, 1.0f, 0, GRID);
            TextPainter::drawCentred(canvas_, shortNumber(tick), left, y - font, font * 3.7f,
                                     font * 2.0f, textStyle(font));
        }
        for (double tick = 0.0; tick <= xTop_ + xStep_ / 2; tick += xStep_) {
            const float x = toX(tick);
            canvas_.fillRoundedRect(x - 0.5f, plotTop, 1.0f, plotHeight, 0, GRID);
            TextPainter::drawCentred(canvas_, shortNumber(tick), x - font * 2.5f,
                                     plotTop + plotHeight + font * 0.3f, font * 5.0f, font * 1.4f,
                                     textStyle(font));
        }
        TextPainter::drawCentred(
            canvas_, look_.calendar ? "calendar days since April" : "play time since April (hours)",
            plotLeft, plotTop + plotHeight + font * 1.8f, plotWidth, font * 1.3f, textStyle(font));
        // Drawn after the grid, so that the darker axes cover the grid lines at the plot's left
        // and bottom edges.
        canvas_.fillRoundedRect(plotLeft, plotTop + plotHeight - 1.0f, plotWidth, 2.0f, 0, AXIS);
        canvas_.fillRoundedRect(plotLeft - 1.0f, plotTop, 2.0f, plotHeight, 0, AXIS);

        const float line = std::max(1.5f, font / 8.0f);
        // The height of each line's last point and the series' index, collected so that the names
        // can be spread out once all ends are known.
        std::vector<std::pair<float, std::size_t>> ends;
        for (std::size_t index = 0; index < series_.size(); ++index) {
            const Color4B colour = SERIES_COLOURS[index % SERIES_COLOURS.size()];
            const std::vector<ChartPoint>& points = series_[index].points;
            float lastLabelX = 0.0f;
            float lastLabelY = 0.0f;
            for (std::size_t at = 0; at < points.size(); ++at) {
                const float x = toX(timeOf(points[at]));
                const float y = toY(panel.value(points[at]));
                // The first point has nothing to join to; a series of one point shows as a dot
                // without a line.
                if (at > 0) {
                    canvas_.fillCapsule(toX(timeOf(points[at - 1])),
                                        toY(panel.value(points[at - 1])), x, y, line, colour);
                }
                canvas_.fillEllipse(x, y, line * 2.2f, line * 2.2f, colour);
                // A month's name that would cover the line's previous name is left out: the
                // crowded first months are told apart by the names around them.
                const bool clearOfLast =
                    std::fabs(x - lastLabelX) > font * 2.2f || std::fabs(y - lastLabelY) > font;
                // The distance is measured from the last name drawn, not the last point, so a run
                // of skipped names ends as soon as there is room. The first point has no earlier
                // name and always gets its own.
                if (at == 0 || clearOfLast) {
                    TextPainter::drawCentred(canvas_, getMonthLabel(points[at].month),
                                             x - font * 1.5f, y - font * 1.55f, font * 3.0f,
                                             font * 1.1f, textStyle(font * 0.75f, colour));
                    lastLabelX = x;
                    lastLabelY = y;
                }
            }
            // A series without points has no end to put a name beside, and back() on an empty list
            // is undefined.
            if (!points.empty()) {
                ends.emplace_back(toY(panel.value(points.back())), index);
            }
        }
        drawNamesBesideEnds(ends, plotLeft + plotWidth + font * 0.4f, font);
    }

  private:
    double timeOf(const ChartPoint& point) const {
        return look_.calendar ? point.days : point.hours;
    }

    // Measures with the same size and weight as drawNamesBesideEnds draws with; change both
    // together, or the reserved margin no longer fits the names.
    float labelRoom(float font) const {
        int widest = 0;
        for (const ChartSeries& one : series_) {
            widest = std::max(widest, TextPainter::measure(one.name, static_cast<int>(font),
                                                           TextPainter::Weight::Bold));
        }
        return static_cast<float>(widest) + font * 1.0f;
    }

    // Each line's name at the height of its last point, pushed apart where they would overlap.
    void drawNamesBesideEnds(std::vector<std::pair<float, std::size_t>> ends, float x, float font) {
        // From the top of the picture down, which lets a single pass settle the overlaps by moving
        // names downwards. The list is a copy, so the caller's heights stay as they were.
        std::sort(ends.begin(), ends.end());
        float lowestFree = -1e9f;
        for (auto& [y, index] : ends) {
            // With a font of 10, ends at 100, 105 and 130 give names at 100, 112 and 130: the
            // second is pushed to 12 below the first, the third is already clear.
            y = std::max(y, lowestFree);
            lowestFree = y + font * 1.2f;
            const Color4B colour = SERIES_COLOURS[index % SERIES_COLOURS.size()];
            canvas_.fillCapsule(x, y, x + font * 0.6f, y, font / 7.0f, colour);
            const float textX = x + font * 0.8f;
            const int width = TextPainter::measure(series_[index].name, static_cast<int>(font),
                                                   TextPainter::Weight::Bold);
            TextPainter::drawCentred(canvas_, series_[index].name, textX, y - font * 0.6f,
                                     static_cast<float>(width) + 2.0f, font * 1.2f,
                                     textStyle(font, colour, TextPainter::Weight::Bold));
        }
    }

    Canvas& canvas_;
    const std::vector<ChartSeries>& series_;
    const ChartLook& look_;
    double xStep_ = 1.0;
    double xTop_ = 1.0;
};

std::string formatRate(double tapsPerSecond) {
    char text[32];
    std::snprintf(text, sizeof text, "%g taps/s", tapsPerSecond);
    return text;
}

// The PNG file's bytes, written by libpng into memory.
bool encodePng(const engine::Texture& texture, std::string& bytes, std::string& error) {
    // open_memstream allocates the buffer itself and keeps the pointer and the size up to date
    // through these two variables.
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* const memory = ::open_memstream(&buffer, &size);
    if (memory == nullptr) {
        error = "no memory for the chart";
        return false;
    }
    const bool encoded = engine::PngFile::write(texture, memory, error);
    // The pointer and size are sure to be current only after a flush or close, so the stream is
    // closed before either is read, and also when encoding failed.
    const bool closed = std::fclose(memory) == 0;
    // The buffer belongs to the caller once the stream is closed; taking it over before the checks
    // frees it on the failing path too.
    const std::unique_ptr<char, decltype(&std::free)> owned(buffer, &std::free);
    if (!encoded || !closed) {
        // The PNG writer's own reason is kept; the general one covers a failure that left none,
        // such as a failed close.
        if (error.empty()) {
            error = "the chart could not be encoded";
        }
        return false;
    }
    bytes.assign(buffer, size);
    return true;
}

}  // namespace

std::vector<ChartPoint> chartPointsOfFirstYear(const std::vector<MonthRecord>& records,
                                               const SimulationOptions& options) {
    const GameTablesView tables = options.tables ? options.tables->view() : GameTablesView{};
    std::vector<ChartPoint> points;
    for (const MonthRecord& record : records) {
        // Stops at the first record of another year instead of skipping it, so the records must be
        // in order with year 1 first.
        if (record.year != 1) {
            break;
        }
        ChartPoint point;
        point.month = record.month;
        // Seconds become hours and days: 5400 play seconds are 1.5 hours, 172800 calendar seconds
        // are 2 days.
        point.hours = static_cast<double>(record.yearSeconds) / 3600.0;
        point.days = static_cast<double>(record.yearCalendarSeconds) / 86400.0;
        point.monthHours = static_cast<double>(record.seconds) / 3600.0;
        point.monthDays = static_cast<double>(record.calendarSeconds) / 86400.0;
        // The month is used directly as an index into the table, so it must be a valid month
        // number counted from 0.
        point.loveNeeded = tables.months[static_cast<std::size_t>(record.month)].needLove;
        point.money = record.money;
        point.fame = record.fame;
        points.push_back(point);
    }
    return points;
}

std::vector<ChartSeries> playChartSeries(const SimulationOptions& options,
                                         const std::vector<BuyingStrategy>& strategies,
                                         const std::vector<double>& tapRates) {
    const std::vector<BuyingStrategy> strategyList =
        strategies.empty() ? std::vector<BuyingStrategy>{options.strategy} : strategies;
    const std::vector<double> rateList =
        tapRates.empty() ? std::vector<double>{options.tapsPerSecond} : tapRates;
    // Keeps names from being empty: with tap rates alone the rate is the name, with neither list
    // the strategy is, and with both they are joined by a comma.
    const bool nameStrategy = !strategies.empty() || tapRates.empty();
    std::vector<ChartSeries> series;
    // One run per pair, strategies outermost: two strategies and three rates give six lines, the
    // first three of them sharing a strategy.
    for (const BuyingStrategy strategy : strategyList) {
        for (const double rate : rateList) {
            // Each run changes its own copy, so the caller's options and the other runs are
            // unaffected. The same copy goes to chartPointsOfFirstYear, which reads the love
            // needed from its tables.
            SimulationOptions one = options;
            one.strategy = strategy;
            one.tapsPerSecond = rate;
            one.years = 1;
            std::string name = nameStrategy ? std::string(getBuyingStrategyName(strategy)) : "";
            if (!tapRates.empty()) {
                name += (name.empty() ? "" : ", ") + formatRate(rate);
            }
            series.push_back({name, chartPointsOfFirstYear(Simulation(one).run(), one)});
        }
    }
    return series;
}

bool writeBalanceChart(const std::vector<ChartSeries>& series, const ChartLook& look,
                       const std::string& path, std::string& error) {
    // Comes first because the painter measures names to lay out a panel, even before it draws
    // them.
    if (!TextPainter::initialise(error)) {
        return false;
    }
    const engine::RefPtr<engine::Texture> texture =
        engine::Texture::create(look.width, look.height);
    if (!texture) {
        error = "the chart has no size";
        return false;
    }
    Canvas canvas(texture);
    const float w = static_cast<float>(look.width);
    const float h = static_cast<float>(look.height);
    canvas.fillRoundedRect(0, 0, w, h, 0, BACKGROUND);
    const float titleHeight = h * 0.05f;
    TextPainter::drawCentred(canvas, "pomerune-sim: one school year", 0, 0, w, titleHeight,
                             textStyle(titleHeight * 0.6f, INK, TextPainter::Weight::Bold));
    ChartPainter painter(canvas, series, look);
    // In reading order, two to a row. Love needed is always logarithmic; the other three follow
    // the look, which also decides whether the last panel shows days or hours.
    const Panel panels[] = {
        {"love needed per month", "love (log scale)",
         [](const ChartPoint& p) { return p.loveNeeded; }, true},
        {"money at the month's end", "zeny (ゼニー)", [](const ChartPoint& p) { return p.money; },
         false},
        {"fame at the month's end", "fame", [](const ChartPoint& p) { return p.fame; }, false},
        look.calendar ? Panel{"calendar days per month", "days",
                              [](const ChartPoint& p) { return p.monthDays; }, false}
                      : Panel{"play time per month", "hours",
                              [](const ChartPoint& p) { return p.monthHours; }, false},
    };
    const float panelWidth = w / 2.0f;
    const float panelHeight = (h - titleHeight) / 2.0f;
    for (int index = 0; index < 4; ++index) {
        // The remainder gives the column and the quotient the row: index 2 is the left panel of
        // the lower row. The small amounts taken off below leave gaps between the panels.
        const float left = panelWidth * static_cast<float>(index % 2);
        const float top = titleHeight + panelHeight * static_cast<float>(index / 2);
        painter.drawPanel(panels[index], left + w * 0.01f, top, panelWidth - w * 0.02f,
                          panelHeight - h * 0.015f);
    }
    std::string bytes;
    // The picture is encoded in memory first, and the output is written only if that succeeded, so
    // a failed encoding does not touch the path.
    return encodePng(*texture, bytes, error) &&
           writeOutputFile(path, bytes, StandardOutput::NotAllowed, error);
}

}  // namespace sim
