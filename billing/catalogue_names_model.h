#pragma once

#include "store/menu_store.h"
#include "store/stored_rows.h"

#include <QAbstractListModel>

#include <limits>
#include <vector>

// A list of names answers these two roles: the text it shows, and the name a box takes.
inline bool is_name_role(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

// The catalogue's item names for the item box's drop-down list, in table order with duplicates,
// and after them the names stored since it was read: the one list of them that the box, the
// suggestions and their matcher read. Held compactly and turned into text only for the rows the
// list shows.
class CatalogueNamesModel : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CatalogueNamesModel)

public:
    using QAbstractListModel::QAbstractListModel;

    // What becomes of the names stored since the last read when the catalogue is read again.
    enum class NamesAdded {
        // Those the new read lacks stay after it: they were stored while it ran.
        kept,
        // All go: the file read may be another (a copy put in the shop file's place).
        forgotten,
    };
    // The names read, and their prices where these are read with them.
    void set_names(CatalogueRows catalogue, NamesAdded added);
    // The prices of the names read, read after them.
    void set_prices(std::vector<double> prices);
    // A name stored since, after the others.
    void add_name(const QString& name, double price);
    const TextRows& names() const { return catalogue_.names; }
    const TextRows& names_added() const { return added_.names; }
    // The price row `row` bills at, NaN where it is no number or not read yet.
    double price(std::size_t row) const
    {
        const std::size_t read = catalogue_.names.size();
        if (row >= read)
            return added_.prices[row - read];
        return row < catalogue_.prices.size() ? catalogue_.prices[row]
                                              : std::numeric_limits<double>::quiet_NaN();
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The box looks for its typed text among the names whenever editing ends; an exact match
    // compares stored bytes instead of making a text of every name.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

private:
    std::size_t rows() const { return catalogue_.names.size() + added_.names.size(); }
    std::string_view bytes(std::size_t row) const;
    QString text(std::size_t row) const;
    // Whether a row read holds exactly `name`, billed at `price`.
    bool read_holds(std::string_view name, double price) const;

    CatalogueRows catalogue_;
    CatalogueRows added_;
};
