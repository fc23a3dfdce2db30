#include "screens/day_takings.h"

#include "text/amount_text.h"

namespace {

QString bills_text(std::int64_t count)
{
    return count == 1 ? QStringLiteral("1 bill") : QStringLiteral("%1 bills").arg(count);
}

} // namespace

BillRange day_around(const RecordRows& bills, std::size_t row)
{
    const QString date = bills.text(row);
    std::size_t newest = row;
    while (newest > 0 && bills.text(newest - 1) == date)
        --newest;
    std::size_t oldest = row;
    while (oldest + 1 < bills.size() && bills.text(oldest + 1) == date)
        ++oldest;
    const std::int64_t a = bills[newest].id;
    const std::int64_t b = bills[oldest].id;
    return {std::min(a, b), std::max(a, b)};
}

std::optional<std::size_t> first_row_dated(const RecordRows& bills, const QString& date)
{
    // Stored dates read oldest to newest as texts do.
    for (std::size_t row = 0; row < bills.size(); ++row) {
        const QString stored = bills.text(row);
        if (stored == date)
            return row;
        if (stored < date)
            return std::nullopt;
    }
    return std::nullopt;
}

QString shown_day(const QString& stored_date)
{
    const QDate date = QDate::fromString(stored_date, u"yyyy-MM-dd");
    return date.isValid() ? date.toString(u"dd-MM-yyyy") : stored_date;
}

QString takings_line(const QString& heading, const DayTakings& takings,
                     const QString& shown_currency)
{
    if (takings.bills == 0)
        return heading + QStringLiteral(": no bills yet");
    QString line = heading + QStringLiteral(": ") + bills_text(takings.bills) +
                   QStringLiteral(", ") + shown_currency + format_amount(takings.total);
    if (takings.unreadable_totals > 0) {
        line += QStringLiteral(" (") + bills_text(takings.unreadable_totals) +
                QStringLiteral(" without a readable total)");
    }
    return line;
}
