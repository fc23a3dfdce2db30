#pragma once

#include "billing/name_matcher.h"
#include "store/bill_line.h"
#include "store/bill_store.h"

#include <QAbstractListModel>
#include <QElapsedTimer>

#include <optional>
#include <vector>

class CatalogueNamesModel;
class QTimer;

// The catalogue names to offer for what the cashier has typed, best first. They follow the
// catalogue: whenever its names are read anew they are indexed anew, a slice at a time while
// the event loop is idle, and a name stored later is offered at once. No key waits for them: a
// key is answered from the names indexed and ranked within a few milliseconds, and the rest join
// the answer as they are indexed and ranked.
class SuggestionsModel : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuggestionsModel)

public:
    SuggestionsModel(const CatalogueNamesModel* catalogue, QObject* parent);

    // Offers the names that match `typed`, or none when it is empty.
    void offer(const QString& typed);

    void add_name(const QString& name);
    // The recent sales that put names sold more often first.
    void count_sales(const std::vector<NameSales>& sales);
    void count_sales(const BillLines& lines);

    // A known name that differs from `typed` only in case and white space.
    std::optional<QString> alike(const QString& typed);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // Names indexed or ranked since the last answer changed what is offered for the same text.
    void more_offered();

private:
    void follow(const CatalogueNamesModel* catalogue);
    void index_some_names();
    // Ranks the typed text over more names, for a few milliseconds at most, and answers whether
    // every indexed name is ranked; if not, the rest follows while the event loop is idle.
    bool rank_for_a_step();
    // Offers the names ranked so far.
    void answer();

    NameMatcher matcher_;
    QTimer* indexing_;
    QTimer* ranking_;
    QString typed_;
    std::vector<std::uint32_t> offered_;
    QElapsedTimer since_answered_;
};
