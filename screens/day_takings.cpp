#include "screens/day_takings.h"

#include "screens/screens_tr.h"
#include "text/amount_text.h"
#include "widgets/translations.h"

#include <QDate>

#include <cmath>

namespace {

QString bills_text(std::int64_t count)
{
    //: A number of bills, inside a day's takings.
    return screens::Tr::tr("%n bill(s)", nullptr, plural_count(count));
}

} // namespace

TakingsByDay::TakingsByDay(const RecordRows& bills_newest_first)
{
    // Bills of a day mostly stand together: the day is looked up again only where it changes.
    DayTakings* day = nullptr;
    std::string_view day_date;
    bills_newest_first.each_from_last([&](const RecordRow& bill) {
        const std::string_view date = bills_newest_first.bytes_at(bill.text);
        if (!day || date != day_date) {
            day = &days_[std::string(date)];
            day_date = date;
        }
        ++day->bills;
        if (bill.is_number)
            day->total += bill.value;
        else
            ++day->unreadable_totals;
    });
}

DayTakings TakingsByDay::of(std::string_view date) const
{
    // find, unlike operator[], adds no entry for a date without bills.
    const auto day = days_.find(std::string(date));
    return day == days_.end() ? DayTakings{} : day->second;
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
        //: A day's takings with no bill: %1 the day ("Today, 04-01-2027").
        return screens::Tr::tr("%1: no bills yet").arg(heading);
    const QString total = std::isfinite(takings.total)
                              ? shown_currency + format_amount(takings.total)
                              : screens::Tr::tr("a total too large to add up");
    if (takings.unreadable_totals > 0)
        //: A day's takings: the day, "%n bill(s)", the total, and "%n bill(s)" whose stored
        //: total is no number.
        return screens::Tr::tr("%1: %2, %3 (%4 without a readable total)")
            .arg(heading, bills_text(takings.bills), total, bills_text(takings.unreadable_totals));
    //: A day's takings: the day ("Today, 04-01-2027"), "%n bill(s)" and the total.
    return screens::Tr::tr("%1: %2, %3").arg(heading, bills_text(takings.bills), total);
}
