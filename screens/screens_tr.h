#pragma once

#include <QCoreApplication>

namespace screens {

// The translation context of every text of the Items, History and Settings screens: one context a
// translator reads as a whole.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Screens)
};

} // namespace screens
