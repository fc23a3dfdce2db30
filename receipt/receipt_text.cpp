#include "receipt/receipt_text.h"

#include "receipt/receipt_tr.h"
#include "text/amount_text.h"
#include "text/shown_text.h"
#include "text/unicode_text.h"

#include <QObject>

#include <algorithm>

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

// A name cut to its field and padded, kept to itself so that nothing in it can reorder the
// quantity and the amount after it. The cut and the padding count the name's own code points.
QString name_field_text(const QString& name)
{
    const QString cut = first_code_points(name, name_cut);
    return isolated(with_visible_controls(cut)) +
           QString(std::max<qsizetype>(name_field - code_point_count(cut), 0), u' ');
}

// The currency stands right before the digits; it must not turn them round.
QString currency_text(const BusinessInfo& business)
{
    return isolated(with_visible_controls(business.currency));
}

} // namespace

// Stored and typed text is shown on the receipt, never obeyed: a line break in a name shows as a
// mark and starts no line.
QString receipt_text(const BusinessInfo& business, const BillLines& lines, const QDateTime& moment)
{
    QStringList text;
    text << with_visible_controls(business.name.toUpper())
         << QStringLiteral("Ph: ") + with_visible_controls(business.phone)
         << QStringLiteral("GST: ") + with_visible_controls(business.gst) << rule
         << date_line(moment) << rule
         << pad_right(QStringLiteral("Item"), name_field) +
                pad_right(QStringLiteral("Qty"), qty_field) +
                pad_right(QStringLiteral("Price"), amount_field);

    // The third column is headed "Price" but shows the line's subtotal.
    for (const auto& line : lines) {
        text << name_field_text(line.name) + pad_right(QString::number(line.qty), qty_field) +
                    currency_text(business) + pad_right(format_amount(line.subtotal), amount_field);
    }

    text << rule
         << QStringLiteral("TOTAL: ") + currency_text(business) + format_amount(bill_total(lines));
    return text.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString total_label_text(const BusinessInfo& business, const BillLines& lines)
{
    // The screen's words, unlike the receipt's, are in the desktop's language.
    //: The bill's total under the lines: %1 the shop's currency, %2 the amount.
    return receipt::Tr::tr("Total: %1%2")
        .arg(currency_text(business), format_amount(bill_total(lines)));
}
