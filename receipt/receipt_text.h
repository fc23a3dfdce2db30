#pragma once

#include "store/bill_line.h"
#include "store/business_info.h"

#include <QDateTime>

// The receipt preview of a bill as it stands at `moment`. Every line ends with a line feed.
QString receipt_text(const BusinessInfo& business, const BillLines& lines, const QDateTime& moment);

// The text of the total label under the preview: "Total: " followed by currency and amount.
QString total_label_text(const BusinessInfo& business, const BillLines& lines);
