#pragma once

#include <QCoreApplication>

namespace billing {

// The translation context of every text of the billing screen: one context a translator reads as a
// whole.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Billing)
};

} // namespace billing
