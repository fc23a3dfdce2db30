#include "screens/day_takings.h"

#include "screens/screens_tr.h"
#include "text/amount_text.h"
#include "widgets/background_work.h"
#include "widgets/translations.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace {

QString bills_text(std::int64_t count)
{
    //: A number of bills, inside a day's takings.
    return screens::Tr::tr("%n bill(s)", nullptr, plural_count(count));
}

} // namespace

namespace {

using Days = std::unordered_map<std::string, DayTakings>;

// The takings of the bills from `from` up to `to`, added up from the oldest.
Days days_of(const RecordRows& bills_newest_first, std::size_t from, std::size_t to)
{
    Days days;
    // Bills of a day mostly stand together: the day is looked up again only where it changes.
    DayTakings* day = nullptr;
    std::string_view day_date;
    bills_newest_first.each_from_last(from, to, [&](const RecordRow& bill) {
        const std::string_view date = bills_newest_first.bytes_at(bill.text);
        if (!day || date != day_date) {
            day = &days[std::string(date)];
            day_date = date;
        }
        ++day->bills;
        if (bill.is_number)
            day->total += bill.value;
        else
            ++day->unreadable_totals;
    });
    return days;
}

// Where the bills may be added up in two halves, the first bill of the older half: near the
// middle, where one day gives way to another. Nothing for fewer bills than halving pays for.
std::optional<std::size_t> day_change_near_middle(const RecordRows& bills)
{
    constexpr std::size_t bills_worth_halving = 20'000;
    if (bills.size() < bills_worth_halving)
        return std::nullopt;
    for (std::size_t row = bills.size() / 2; row < bills.size() * 3 / 4; ++row) {
        if (bills.bytes(row) != bills.bytes(row - 1))
            return row;
    }
    return std::nullopt;
}

} // namespace

TakingsByDay::TakingsByDay(const RecordRows& bills_newest_first)
{
    // In two halves at once, the newer on a thread of Qt's pool, split where the day changes:
    // each day is then added up on one thread, in its own order. Where a day stands in both
    // halves all the same (dates out of order), the whole is added up again in one pass.
    const std::optional<std::size_t> half = day_change_near_middle(bills_newest_first);
    if (!half) {
        days_ = days_of(bills_newest_first, 0, bills_newest_first.size());
        return;
    }
    QFuture<Days> newer = run_alongside(
        [&bills_newest_first, &half] { return days_of(bills_newest_first, 0, *half); });
    days_ = days_of(bills_newest_first, *half, bills_newest_first.size());
    Days newer_days = newer.result();
    for (const auto& [date, takings] : newer_days) {
        if (days_.contains(date)) {
            days_ = days_of(bills_newest_first, 0, bills_newest_first.size());
            return;
        }
    }
    days_.merge(newer_days);
}

DayTakings TakingsByDay::of(std::string_view date) const
{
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
