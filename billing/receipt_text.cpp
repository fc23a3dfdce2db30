#include "billing/receipt_text.h"

#include "text/amount_text.h"
#include "text/unicode_text.h"

namespace {

// The receipt is 30 characters wide: item 15, quantity 5, amount 10. An item name is cut to 14
// so that at least one space always follows it; every other value pushes its line right.
constexpr int name_field = 15;
constexpr int name_cut = 14;
constexpr int qty_field = 5;
constexpr int amount_field = 10;

const QString rule = QString(30, QLatin1Char('-'));

QString date_line(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return QString::asprintf("Date: %02d-%02d-%04d %02d:%02d", date.day(), date.month(),
                             date.year(), time.hour(), time.minute());
}

} // namespace

QString receipt_text(const BusinessInfo& business, const BillLines& lines, const QDateTime& moment)
{
    QStringList text;
    text << business.name.toUpper() << QStringLiteral("Ph: ") + business.phone
         << QStringLiteral("GST: ") + business.gst << rule << date_line(moment) << rule
         << pad_right(QStringLiteral("Item"), name_field) +
                pad_right(QStringLiteral("Qty"), qty_field) +
                pad_right(QStringLiteral("Price"), amount_field);

    // The third column is headed "Price" but shows the line's subtotal.
    for (const auto& line : lines) {
        text << pad_right(first_code_points(line.name, name_cut), name_field) +
                    pad_right(QString::number(line.qty), qty_field) + business.currency +
                    pad_right(format_amount(line.subtotal), amount_field);
    }

    text << rule
         << QStringLiteral("TOTAL: ") + business.currency + format_amount(bill_total(lines));
    return text.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString total_label_text(const BusinessInfo& business, const BillLines& lines)
{
    return QStringLiteral("Total: ") + business.currency + format_amount(bill_total(lines));
}
