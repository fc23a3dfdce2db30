#pragma once

#include <QCoreApplication>

namespace widgets {

// The translation context of every text of the widgets shared by every screen: one context a
// translator reads as a whole.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Widgets)
};

} // namespace widgets
