/*
 * Prints the records as a table with aligned columns, between a line on the options and a closing
 * line for each year. writeMonthTable first measures the widest nickname, then writes the header
 * and the rows with the same column widths, so a width changed in one must be changed in the
 * other. It expects the records in playing order, because a year is taken to end where the next
 * record's year differs. The stream's format flags are put back at the end.
 */
#include "tools/sim/MonthTable.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <string>

#include "tools/sim/RecordFormat.h"
#include "ui/catalogue/TextCatalogue.h"

namespace sim {

namespace {

void writeOptionsLine(std::ostream& out, const SimulationOptions& options) {
    out << "pomerune-sim: " << options.years << (options.years == 1 ? " year" : " years") << ", "
        << options.tapsPerSecond << " taps/s, strategy " << getBuyingStrategyName(options.strategy)
        << ", videos " << (options.watchesVideos ? "watched" : "skipped") << ", seed "
        << options.seed << ", month cap " << formatDuration(options.monthTimeCapSeconds);
    if (options.sessions) {
        out << ", play " << formatDuration(options.sessions->playSeconds) << " every "
            << formatDuration(options.sessions->periodSeconds);
    } else {
        out << ", continuous play";
    }
    if (options.tables) {
        out << ", edited tables";
    }
    out << '\n';
}

// Sums up a year from its last record. A finished year reports the play time of the whole year; an
// unfinished one names the month that was given up and gives the play time of that month alone.
void writeYearLine(std::ostream& out, const MonthRecord& last, int monthsPlayed,
                   bool withSessions) {
    out << "year " << last.year << ": ";
    if (last.finished) {
        out << monthsPlayed << " months in " << formatDuration(last.yearSeconds) << " of play";
        if (withSessions) {
            out << " over " << formatDays(last.yearCalendarSeconds) << " days";
        }
        out << ", then restarted\n";
    } else {
        out << getMonthLabel(last.month) << " not finished after " << formatDuration(last.seconds)
            << " of play; the run stops\n";
    }
}

// Rounds to the nearest whole number, halves away from zero: 2.4 becomes "2" and 2.5 becomes "3".
std::string roundedRate(double rate) {
    return std::to_string(std::lround(rate));
}

}  // namespace

void writeMonthTable(std::ostream& out, const SimulationOptions& options,
                     const std::vector<MonthRecord>& records) {
    // std::left and std::right stay set on the stream until changed, unlike setw, which holds for
    // one field. Each row ends left-aligned, and without the saved flags the caller's later output
    // would be too.
    const std::ios_base::fmtflags callerFlags = out.flags();
    const bool withSessions = options.sessions.has_value();
    // Starts from the heading, so the column is never narrower than its title. The width counts
    // screen columns; setw counts chars and would misalign names with multi-byte characters, hence
    // padToDisplayWidth below.
    int nicknameWidth = getDisplayWidth("nickname");
    for (const MonthRecord& record : records) {
        nicknameWidth = std::max(nicknameWidth, getDisplayWidth(getTextNickname(record.nickname)));
    }

    writeOptionsLine(out, options);
    out << std::right << std::setw(4) << "year" << ' ' << std::left << std::setw(5) << "month"
        << std::right << std::setw(11) << "time" << std::setw(11) << "total";
    // The days column appears under the same condition in the rows, which keeps the header in line
    // with them.
    if (withSessions) {
        out << std::setw(8) << "days";
    }
    out << std::setw(8) << "taps" << std::setw(6) << "lives" << std::setw(4) << "fev"
        << std::setw(4) << "ads" << std::setw(8) << "tap/m" << std::setw(8) << "live/m"
        << std::setw(8) << "bonus/m" << std::setw(7) << "zeny/m" << std::setw(5) << "wait"
        << std::setw(10) << "money" << std::setw(10) << "fame" << std::setw(5) << "rank" << ' '
        << std::left << std::setw(4) << "done" << ' '
        << padToDisplayWidth("nickname", nicknameWidth) << ' ' << "bought" << '\n';

    int monthsInYear = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MonthRecord& record = records[i];
        const long play = record.seconds;
        // 90 waiting seconds in 360 of play give 25. A month without play time shows 0 instead of
        // dividing by zero.
        const long waitingPercent =
            play > 0 ? std::lround(100.0 * static_cast<double>(record.waitingSeconds) / play) : 0;
        ++monthsInYear;
        out << std::right << std::setw(4) << record.year << ' ' << std::left << std::setw(5)
            << getMonthLabel(record.month) << std::right << std::setw(11)
            << formatDuration(record.seconds) << std::setw(11)
            << formatDuration(record.yearSeconds);
        if (withSessions) {
            out << std::setw(8) << formatDays(record.yearCalendarSeconds);
        }
        out << std::setw(8) << record.taps << std::setw(6) << record.lives << std::setw(4)
            << record.fevers << std::setw(4) << record.videos << std::setw(8)
            << roundedRate(perMinute(record.loveFromTaps, play)) << std::setw(8)
            << roundedRate(perMinute(record.loveFromLives, play)) << std::setw(8)
            << roundedRate(perMinute(record.loveFromBonuses, play)) << std::setw(7)
            << roundedRate(perMinute(record.moneyEarned, play)) << std::setw(4) << waitingPercent
            << '%' << std::setw(10) << record.money << std::setw(10) << record.fame << std::setw(5)
            << record.rank << ' ' << std::left << std::setw(4) << (record.finished ? "yes" : "no")
            << ' ' << padToDisplayWidth(getTextNickname(record.nickname), nicknameWidth) << ' '
            << joinShopItemCodes(record.purchases) << '\n';
        // The size test comes first and keeps records[i + 1] from being read behind the last
        // record.
        const bool yearEnds = i + 1 == records.size() || records[i + 1].year != record.year;
        if (yearEnds) {
            writeYearLine(out, record, monthsInYear, withSessions);
            // The count starts again for the next year; otherwise its closing line would include
            // the months of the year before.
            monthsInYear = 0;
        }
    }
    out.flags(callerFlags);
}

}  // namespace sim
