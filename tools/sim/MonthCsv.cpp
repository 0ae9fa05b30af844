/*
 * Writes month records as CSV, either one line per month or one line per purchase. Both writers
 * put out a fixed header and then stream the fields in the same order, so a column added to a
 * header needs its field at the same place in the loop. Text that may hold commas or quotes goes
 * through toCsvField.
 */
#include "tools/sim/MonthCsv.h"

#include <string_view>

#include "tools/sim/RecordFormat.h"
#include "ui/catalogue/TextCatalogue.h"

namespace sim {

namespace {

constexpr std::string_view MONTH_HEADER =
    "year,month,month_name,seconds,year_seconds,calendar_seconds,year_calendar_seconds,taps,"
    "lives,fevers,videos,love_taps_per_min,love_lives_per_min,love_bonuses_per_min,money_per_min,"
    "waiting_share,money,fame,rank,nickname,finished,bought";

constexpr std::string_view PURCHASE_HEADER =
    "year,time,calendar_time,month,month_name,item,price,waited,waited_calendar";

}  // namespace

void writeMonthCsv(std::ostream& out, const std::vector<MonthRecord>& records) {
    out << MONTH_HEADER << '\n';
    for (const MonthRecord& record : records) {
        // The divisor for the rates and the waiting share. A month with no play time gets 0 in
        // those columns instead of a division by zero. The share is a fraction, not a percentage:
        // 90 waiting seconds out of 360 give 0.25.
        const long play = record.seconds;
        out << record.year << ',' << record.month << ',' << getMonthLabel(record.month) << ','
            << record.seconds << ',' << record.yearSeconds << ',' << record.calendarSeconds << ','
            << record.yearCalendarSeconds << ',' << record.taps << ',' << record.lives << ','
            << record.fevers << ',' << record.videos << ',' << perMinute(record.loveFromTaps, play)
            << ',' << perMinute(record.loveFromLives, play) << ','
            << perMinute(record.loveFromBonuses, play) << ',' << perMinute(record.moneyEarned, play)
            << ',' << (play > 0 ? static_cast<double>(record.waitingSeconds) / play : 0.0) << ','
            << record.money << ',' << record.fame << ',' << record.rank << ','
            << toCsvField(getTextNickname(record.nickname)) << ',' << (record.finished ? 1 : 0)
            << ',' << toCsvField(joinShopItemCodes(record.purchases)) << '\n';
    }
}

void writePurchaseCsv(std::ostream& out, const std::vector<MonthRecord>& records) {
    out << PURCHASE_HEADER << '\n';
    for (const MonthRecord& record : records) {
        // Year and month are repeated from the record on each line, so a line can be read by
        // itself; a month without purchases adds none.
        for (const Purchase& purchase : record.purchases) {
            out << record.year << ',' << purchase.at.playSeconds << ','
                << purchase.at.calendarSeconds << ',' << record.month << ','
                << getMonthLabel(record.month) << ',' << getShopItemCode(purchase.item) << ','
                << purchase.item.price << ',' << purchase.waited.playSeconds << ','
                << purchase.waited.calendarSeconds << '\n';
        }
    }
}

}  // namespace sim
