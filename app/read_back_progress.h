#pragma once

#include "store/recovery.h"

#include <QString>

#include <optional>

class QWidget;

// Reads back from the damaged file off the window's thread, which meanwhile shows how far it has
// come over `parent` (none at start-up) and can stop it. When it does not finish, says why and
// what now stands, and returns nothing: the read-back stays recorded for the next start.
std::optional<Recovery> read_back_with_progress(QWidget* parent, const ShopFile& shop,
                                                const ReadBack& begun);

// What a finished read-back brought back, as the dialog's title and text tell it.
QString recovery_title(const Recovery& recovery);
// Amounts are in `currency`, the shop's.
QString recovery_words(const Recovery& recovery, const QString& currency);

// What stands while a read-back is still to be done, and the last sentence of it alone.
QString read_back_pending_words(const ReadBack& begun);
QString read_back_pending_line();

// The question a start asks of a read-back still to be done: its text and its details.
QString read_back_question(const ReadBack& begun);
QString read_back_question_details(const ReadBack& begun);

// Notes that the shopkeeper is done with the damaged file of `begun`, telling over `parent` when
// that cannot be noted.
void leave_damaged_file_telling(QWidget* parent, const ShopFile& shop, const ReadBack& begun);

// Tells over `parent` (none at start-up) that no copy can be gone on from, and what to do.
void tell_no_good_copy(QWidget* parent, const ShopFile& shop, const NoGoodCopy& none);
