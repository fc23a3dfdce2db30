#pragma once

#include <QCoreApplication>

namespace app {

// The translation context of every text of the window, its start and its care of the shop's file:
// one context a translator reads as a whole.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Window)
};

} // namespace app
