#pragma once

#include <QStringList>

#include <vector>

// The catalogue names searched while the cashier types: each distinct name once, in catalogue
// order, found by any part of it regardless of case.
class NameMatcher {
public:
    NameMatcher() = default;
    explicit NameMatcher(const QStringList& catalogue_names);

    // The positions, in catalogue order, of the names that contain `typed` ignoring case.
    std::vector<qsizetype> containing(const QString& typed) const;

    const QString& name(qsizetype position) const { return names_.at(position); }

private:
    QStringList names_;
    // Each name case-folded once, so that a key press compares plain UTF-16 and not case by case.
    QStringList folded_;
};
