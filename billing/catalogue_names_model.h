#pragma once

#include "store/menu_store.h"
#include "store/stored_rows.h"

#include <QAbstractListModel>

// A list of names answers these two roles: the text it shows, and the name a box takes.
inline bool is_name_role(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

// The catalogue's item names for the item box's drop-down list, in table order with duplicates,
// held compactly and turned into text only for the rows the list shows.
class CatalogueNamesModel : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CatalogueNamesModel)

public:
    using QAbstractListModel::QAbstractListModel;

    void set_names(CatalogueRows catalogue);
    // A name stored since, after the others.
    void add_name(const QString& name, double price);
    const TextRows& names() const { return catalogue_.names; }
    // Whether a row holds exactly `name`, billed at `price`.
    bool holds(const QString& name, double price) const;
    // The price row `row` bills at, NaN where it is no number.
    double price(std::size_t row) const { return catalogue_.prices[row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The box looks for its typed text among the names whenever editing ends; an exact match
    // compares stored bytes instead of making a text of every name.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

private:
    CatalogueRows catalogue_;
};
