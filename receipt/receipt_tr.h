#pragma once

#include <QCoreApplication>

namespace receipt {

// The translation context of the receipt's texts that the screen shows in the desktop's
// language.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Receipt)
};

} // namespace receipt
