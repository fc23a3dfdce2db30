#include "billing/suggestions_model.h"

#include "billing/catalogue_names_model.h"
#include "store/menu_store.h"
#include "text/amount_text.h"
#include "text/shown_text.h"
#include "widgets/model_rows.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

// Names indexed at a time while the event loop is idle: a few milliseconds' work.
constexpr std::size_t names_per_slice = 5'000;
// Names a key press indexes before it is answered, so that typing moves the index on and a
// small catalogue is whole at the first key; a millisecond or two.
constexpr std::size_t names_per_key = 2'000;
// While indexing goes on, the names indexed since join the answer this often at most.
constexpr int answer_interval_ms = 200;
// The rows a view is given at a time: many screens of a list.
constexpr std::size_t rows_per_fetch = 200;

} // namespace

SuggestionsModel::SuggestionsModel(ShopFile shop, const CatalogueNamesModel* catalogue,
                                   QObject* parent)
    : QAbstractListModel(parent)
    , shop_(std::move(shop))
    , indexing_(new QTimer(this))
{
    connect(indexing_, &QTimer::timeout, this, &SuggestionsModel::index_some_names);
    // The old names go before the catalogue drops them, and the new ones are indexed once it
    // holds them.
    connect(catalogue, &QAbstractItemModel::modelAboutToBeReset, this, [this] { follow(nullptr); });
    connect(catalogue, &QAbstractItemModel::modelReset, this,
            [this, catalogue] { follow(catalogue); });
    // A name stored since is indexed after the others.
    connect(catalogue, &QAbstractItemModel::rowsInserted, this, [this] { indexing_->start(0); });
    // Prices read after the names show beside the names offered.
    connect(catalogue, &QAbstractItemModel::dataChanged, this, [this] {
        if (rows_shown_ > 0)
            emit dataChanged(index(0), index(static_cast<int>(rows_shown_) - 1));
    });
    follow(catalogue);
}

void SuggestionsModel::follow(const CatalogueNamesModel* catalogue)
{
    beginResetModel();
    catalogue_ = catalogue;
    if (catalogue)
        matcher_.follow(&catalogue->names(), &catalogue->names_added());
    else
        matcher_.follow(nullptr, nullptr);
    typed_.clear();
    offered_.clear();
    rows_shown_ = 0;
    endResetModel();
    if (catalogue)
        indexing_->start(0);
    else
        indexing_->stop();
}

void SuggestionsModel::index_some_names()
{
    const bool complete = matcher_.index_more(names_per_slice);
    if (complete)
        indexing_->stop();
    if (!typed_.isEmpty() && (complete || since_answered_.hasExpired(answer_interval_ms))) {
        answer();
        emit more_offered();
    }
}

void SuggestionsModel::offer(const QString& typed)
{
    typed_ = typed;
    if (matcher_.index_more(names_per_key))
        indexing_->stop();
    answer();
}

void SuggestionsModel::offer_from_every_name(const QString& typed)
{
    emit catalogue_wanted();
    if (matcher_.all_indexed() && typed == typed_)
        return;
    typed_ = typed;
    matcher_.index_more(std::numeric_limits<std::size_t>::max());
    indexing_->stop();
    answer();
}

void SuggestionsModel::answer()
{
    // Ranked anew as a change of layout, so that what a view highlights stays on its name
    // wherever the name now ranks.
    emit layoutAboutToBeChanged();
    const QModelIndexList kept = persistentIndexList();
    std::vector<NameMatcher::Entry> kept_entries;
    kept_entries.reserve(static_cast<std::size_t>(kept.size()));
    for (const QModelIndex& index : kept)
        kept_entries.push_back(offered_[static_cast<std::size_t>(index.row())]);
    matcher_.rank(typed_, offered_);
    // The view is given the first rows anew, and every row it keeps an index on, such as the
    // name the cashier moved the highlight to.
    rows_shown_ = std::min(offered_.size(), rows_per_fetch);
    std::vector<std::ptrdiff_t> kept_rows;
    kept_rows.reserve(kept_entries.size());
    for (const NameMatcher::Entry entry : kept_entries) {
        const auto found = std::find(offered_.begin(), offered_.end(), entry);
        kept_rows.push_back(found == offered_.end() ? -1 : found - offered_.begin());
        if (found != offered_.end())
            rows_shown_ = std::max(rows_shown_, static_cast<std::size_t>(kept_rows.back()) + 1);
    }
    QModelIndexList moved;
    moved.reserve(kept.size());
    for (const std::ptrdiff_t row : kept_rows)
        moved.push_back(row < 0 ? QModelIndex() : index(static_cast<int>(row)));
    changePersistentIndexList(kept, moved);
    emit layoutChanged();
    since_answered_.start();
}

void SuggestionsModel::count_sales(const std::vector<NameSales>& sales)
{
    for (const NameSales& sale : sales)
        matcher_.count_sales(sale.name, sale.count);
}

void SuggestionsModel::count_sales(const BillLines& lines)
{
    for (const BillLine& line : lines) {
        const QByteArray name = line.name.toUtf8();
        matcher_.count_sales(
            std::string_view(name.constData(), static_cast<std::size_t>(name.size())), 1);
    }
}

bool SuggestionsModel::is_stored_name(const QString& name) const
{
    const QByteArray utf8 = name.toUtf8();
    if (matcher_.knows(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
        return true;
    try {
        return menu_has_name(shop_, name);
    } catch (const std::exception&) {
        // The file cannot be read now; the line is then billed by what the suggestions know,
        // and adding it reports what failed.
        return false;
    }
}

std::optional<QString> SuggestionsModel::alike(const QString& typed)
{
    if (matcher_.index_more(names_per_key))
        indexing_->stop();
    return matcher_.alike(typed);
}

std::optional<QString> SuggestionsModel::alike_in_every_name(const QString& typed)
{
    emit catalogue_wanted();
    matcher_.index_more(std::numeric_limits<std::size_t>::max());
    indexing_->stop();
    return matcher_.alike(typed);
}

int SuggestionsModel::rowCount(const QModelIndex& parent) const
{
    return view_row_count(parent, rows_shown_);
}

bool SuggestionsModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && static_cast<std::size_t>(rowCount()) < offered_.size();
}

void SuggestionsModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        show_rows(rows_shown_ + rows_per_fetch);
}

void SuggestionsModel::show_rows(std::size_t rows)
{
    const int first = rowCount();
    const int last = view_row_count({}, std::min(rows, offered_.size())) - 1;
    if (last < first)
        return;
    beginInsertRows({}, first, last);
    rows_shown_ = static_cast<std::size_t>(last) + 1;
    endInsertRows();
}

QString SuggestionsModel::price_text(NameMatcher::Entry entry) const
{
    const double price = catalogue_->price(matcher_.newest_row(entry));
    return std::isfinite(price)
               ? isolated(with_visible_formatting(currency_)) + format_amount(price)
               : QString();
}

QVariant SuggestionsModel::data(const QModelIndex& index, int role) const
{
    const bool wanted = is_name_role(role) || role == price_role || role == Qt::AccessibleTextRole;
    if (!wanted || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const NameMatcher::Entry entry = offered_[static_cast<std::size_t>(index.row())];
    if (role == price_role)
        return price_text(entry);
    // The list shows what tells names apart; the box takes the name itself. A screen reader
    // reads the row as its name and price.
    const QString name = matcher_.name(entry);
    if (role == Qt::AccessibleTextRole) {
        const QString price = price_text(entry);
        return price.isEmpty() ? with_visible_formatting(name)
                               : with_visible_formatting(name) + QStringLiteral(", ") + price;
    }
    return role == Qt::EditRole ? name : with_visible_formatting(name);
}
