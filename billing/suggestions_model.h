#pragma once

#include "matching/name_matcher.h"
#include "store/bill_line.h"
#include "store/bill_store.h"
#include "store/shop_file.h"

#include <QAbstractListModel>
#include <QElapsedTimer>

#include <optional>
#include <vector>

class CatalogueNamesModel;
class QTimer;

// The catalogue names to offer for what the cashier has typed, best first. They follow the
// catalogue: whenever its names are read anew they are indexed anew, a slice at a time while
// the event loop is idle, and a name stored later is offered at once. Each key ranks every name
// indexed so far; names indexed later join the answer as they come.
//
// A view is given the first rows of the answer, and more as it scrolls on to them (Qt's
// fetchMore), so that a key that matches a million names costs the view no more than one that
// matches a hundred: a list view lays out every row it is given.
class SuggestionsModel : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuggestionsModel)

public:
    SuggestionsModel(ShopFile shop, const CatalogueNamesModel* catalogue, QObject* parent);

    // Offers the names that match `typed`, or none when it is empty.
    void offer(const QString& typed);
    // Offers the names that match `typed` from the whole catalogue: read first where it has not
    // been read yet, and every name waiting to be indexed indexed, so that the best offered is
    // the best of them all.
    void offer_from_every_name(const QString& typed);

    // The currency the prices are shown in.
    void set_currency(const QString& currency) { currency_ = currency; }

    // The role of a suggestion's price as the list shows it, in the receipt's currency; empty
    // where the stored price is no number.
    static constexpr int price_role = Qt::UserRole + 1;
    // The recent sales that put names sold more often first.
    void count_sales(const std::vector<NameSales>& sales);
    void count_sales(const BillLines& lines);

    // Whether an item is stored under exactly `name`, byte for byte: among the names indexed,
    // or else in the file, where another program may have stored it since.
    bool is_stored_name(const QString& name) const;
    // A known name that differs from `typed` only in case, white space and Unicode form: among
    // the names indexed so far, or among every name of the catalogue.
    std::optional<QString> alike(const QString& typed);
    std::optional<QString> alike_in_every_name(const QString& typed);

    // How many names are offered, of which the view has the first rowCount().
    std::size_t offered_count() const { return offered_.size(); }
    // Gives the view the first `rows` offered, where it has fewer.
    void show_rows(std::size_t rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // Names indexed since the last answer changed what is offered for the same text.
    void more_offered();
    // The whole catalogue is wanted now: whoever reads it reads it at once if it has not yet.
    void catalogue_wanted();

private:
    void follow(const CatalogueNamesModel* catalogue);
    QString price_text(NameMatcher::Entry entry) const;
    void index_some_names();
    void answer();

    NameMatcher matcher_;
    const ShopFile shop_;
    const CatalogueNamesModel* catalogue_ = nullptr;
    // The prices of the names added since the catalogue was read, in the order added.
    QString currency_;
    QTimer* indexing_;
    QString typed_;
    std::vector<NameMatcher::Entry> offered_;
    std::size_t rows_shown_ = 0;
    QElapsedTimer since_answered_;
};
