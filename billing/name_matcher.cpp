#include "billing/name_matcher.h"

#include <QSet>

NameMatcher::NameMatcher(const QStringList& catalogue_names)
{
    QSet<QString> seen;
    seen.reserve(catalogue_names.size());
    for (const QString& name : catalogue_names) {
        if (seen.contains(name))
            continue;
        seen.insert(name);
        names_.append(name);
        folded_.append(name.toCaseFolded());
    }
}

std::vector<qsizetype> NameMatcher::containing(const QString& typed) const
{
    // Qt::CaseInsensitive compares by the same simple case folding, one character at a time.
    const QString needle = typed.toCaseFolded();
    std::vector<qsizetype> positions;
    for (qsizetype position = 0; position < folded_.size(); ++position) {
        if (folded_.at(position).contains(needle))
            positions.push_back(position);
    }
    return positions;
}
