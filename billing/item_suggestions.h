#pragma once

#include "billing/name_matcher.h"

#include <QAbstractListModel>

#include <vector>

class QAbstractItemView;
class QCompleter;
class QLineEdit;

// The catalogue names offered in a popup under the item box while the cashier types: every name
// that contains the typed text. Suggestions only suggest: the box keeps exactly what was typed
// until one is chosen with the arrow keys and Enter or with a click, and Escape closes them.
class ItemSuggestions : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemSuggestions)

public:
    // Offers suggestions for what is typed into `box`, to which it belongs.
    explicit ItemSuggestions(QLineEdit* box);

    void set_names(const QStringList& catalogue_names);

    QAbstractItemView* popup() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void offer(const QString& typed);

    QCompleter* completer_;
    NameMatcher names_;
    std::vector<qsizetype> offered_;
};
