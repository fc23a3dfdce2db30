#pragma once

#include "store/recovery.h"

#include <QString>

#include <optional>

class QWidget;

// Reads back from the damaged file off the window's thread, which meanwhile shows how far it has
// come over `parent` (none at start-up) and can stop it. When it does not finish, says why and
// what now stands, and returns nothing: the read-back stays recorded for the next start.
std::optional<Recovery> read_back_with_progress(QWidget* parent, const ReadBack& begun);

// What a finished read-back brought back, as the dialog's title and text tell it.
QString recovery_title(const Recovery& recovery);
QString recovery_words(const Recovery& recovery);

// What stands while a read-back is still to be done.
QString read_back_pending_words(const ReadBack& begun);
