/*
 * Writes the records as CSV, one line each in the order given, below a fixed header. Nickname and
 * purchases pass through the quoting helper; the other fields are numbers and month labels, which
 * need no quotes.
 */
#include "tools/sim/MonthCsv.h"

#include <string>
#include <string_view>

#include "tools/sim/RecordFormat.h"
#include "ui/catalogue/TextCatalogue.h"

namespace sim {

namespace {

constexpr std::string_view CSV_HEADER =
    "year,month,month_name,seconds,year_seconds,taps,lives,money,fame,rank,nickname,finished,"
    "bought";

// Quoted only when the field needs it: a comma, a quote or a line break.
std::string toCsvField(std::string_view text) {
    // The usual field leaves here unchanged. Otherwise the text is wrapped in quotes and each
    // inner quote is doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace

// The fields have to stay in the order of CSV_HEADER, as nothing else ties a value to its column.
void writeMonthCsv(std::ostream& out, const std::vector<MonthRecord>& records) {
    out << CSV_HEADER << '\n';
    for (const MonthRecord& record : records) {
        out << record.year << ',' << record.month << ',' << getMonthLabel(record.month) << ','
            << record.seconds << ',' << record.yearSeconds << ',' << record.taps << ','
            << record.lives << ',' << record.money << ',' << record.fame << ',' << record.rank
            << ',' << toCsvField(getTextNickname(record.nickname)) << ','
            << (record.finished ? 1 : 0) << ',' << toCsvField(joinShopItemCodes(record.purchases))
            << '\n';
    }
}

}  // namespace sim
