#pragma once

#include <QString>

class QAbstractButton;
class QKeySequence;
class QPushButton;

// A keyboard shortcut for `button`, named in its tooltip after `label`.
void give_shortcut(QAbstractButton* button, const QString& label, const QKeySequence& keys);

// A push button filled with the colour `fill` ("#2ECC71"), its text readable on it.
void fill_with(QPushButton* button, const char* fill);
