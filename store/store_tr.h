#pragma once

#include <QCoreApplication>

namespace store {

// The translation context of every text of the store's reasons: one context a translator reads as a
// whole.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Store)
};

} // namespace store
