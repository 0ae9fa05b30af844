/*
 * Prints the run as aligned text: the options, a heading, then the months, with a closing line
 * wherever a school year ends. A first pass over the records finds the width of the purchases
 * column, so they must all be there before printing starts. Years are told apart by comparing
 * neighbouring records, which requires the records of one year to stand together.
 */
#include "tools/sim/MonthTable.h"

#include <algorithm>
#include <iomanip>
#include <string>

#include "tools/sim/RecordFormat.h"
#include "ui/catalogue/TextCatalogue.h"

namespace sim {

namespace {

void writeOptionsLine(std::ostream& out, const SimulationOptions& options) {
    out << "pomerune-sim: " << options.years << (options.years == 1 ? " year" : " years") << ", "
        << options.tapsPerSecond << " taps/s, strategy " << getBuyingStrategyName(options.strategy)
        << ", seed " << options.seed << ", month cap "
        << formatDuration(options.monthTimeCapSeconds) << '\n';
}

// Takes the year's last record, whose yearSeconds is already the total of the year. An unfinished
// month reports its own seconds instead, and the month count is then not used.
void writeYearLine(std::ostream& out, const MonthRecord& last, int monthsPlayed) {
    out << "year " << last.year << ": ";
    if (last.finished) {
        out << monthsPlayed << " months in " << formatDuration(last.yearSeconds)
            << " of play, then restarted\n";
    } else {
        out << getMonthLabel(last.month) << " not finished after " << formatDuration(last.seconds)
            << "; the run stops\n";
    }
}

}  // namespace

void writeMonthTable(std::ostream& out, const SimulationOptions& options,
                     const std::vector<MonthRecord>& records) {
    // left and right stay set on the stream after use, unlike setw, which holds for one output
    // only. The flags are saved here and put back at the end for the caller.
    const std::ios_base::fmtflags callerFlags = out.flags();
    // Starts from the heading's own width, so that a run without purchases still lines up.
    std::size_t boughtWidth = std::string("bought").size();
    for (const MonthRecord& record : records) {
        boughtWidth = std::max(boughtWidth, joinShopItemCodes(record.purchases).size());
    }

    writeOptionsLine(out, options);
    // The widths here and in the row below have to match. The nickname stands last and unpadded,
    // so its length moves no other column.
    out << std::right << std::setw(4) << "year" << ' ' << std::left << std::setw(5) << "month"
        << std::right << std::setw(11) << "time" << std::setw(11) << "total" << std::setw(8)
        << "taps" << std::setw(6) << "lives" << std::setw(10) << "money" << std::setw(10) << "fame"
        << std::setw(5) << "rank" << ' ' << std::left << std::setw(4) << "done" << ' '
        << std::setw(static_cast<int>(boughtWidth)) << "bought" << ' ' << "nickname" << '\n';

    int monthsInYear = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MonthRecord& record = records[i];
        ++monthsInYear;
        out << std::right << std::setw(4) << record.year << ' ' << std::left << std::setw(5)
            << getMonthLabel(record.month) << std::right << std::setw(11)
            << formatDuration(record.seconds) << std::setw(11) << formatDuration(record.yearSeconds)
            << std::setw(8) << record.taps << std::setw(6) << record.lives << std::setw(10)
            << record.money << std::setw(10) << record.fame << std::setw(5) << record.rank << ' '
            << std::left << std::setw(4) << (record.finished ? "yes" : "no") << ' '
            << std::setw(static_cast<int>(boughtWidth)) << joinShopItemCodes(record.purchases)
            << ' ' << getTextNickname(record.nickname) << '\n';
        // The size test comes first and keeps records[i + 1] in range. For years 1, 1, 2 the
        // closing line follows the second and the third record, with counts of 2 and 1.
        const bool yearEnds = i + 1 == records.size() || records[i + 1].year != record.year;
        if (yearEnds) {
            writeYearLine(out, record, monthsInYear);
            monthsInYear = 0;
        }
    }
    out.flags(callerFlags);
}

}  // namespace sim
