#pragma once

#include <QColor>

// Colour contrast as the Web Content Accessibility Guidelines measure it: from 1 (the same) to 21
// (black on white). Text needs 4.5, the edges and marks that show a control and its state 3.

double contrast_ratio(const QColor& first, const QColor& second);

// `colour` moved towards black or white, whichever lies further from `against`, just far enough
// to stand at `ratio` from it (or as far as it can go).
QColor with_contrast(const QColor& colour, const QColor& against, double ratio);

// The colour `share` of the way from `from` to `to`: 0 is `from`, 1 is `to`.
QColor blend(const QColor& from, const QColor& to, double share);
