#include "billing/suggestions_model.h"

#include "billing/catalogue_names_model.h"

#include <QTimer>

#include <limits>

namespace {

// Names indexed at a time while the event loop is idle: a few milliseconds' work.
constexpr std::size_t names_per_slice = 20'000;

} // namespace

SuggestionsModel::SuggestionsModel(const CatalogueNamesModel* catalogue, QObject* parent)
    : QAbstractListModel(parent)
    , indexing_(new QTimer(this))
{
    connect(indexing_, &QTimer::timeout, this, &SuggestionsModel::index_some_names);
    // The old names go before the catalogue drops them, and the new ones are indexed once it
    // holds them.
    connect(catalogue, &QAbstractItemModel::modelAboutToBeReset, this, [this] { follow(nullptr); });
    connect(catalogue, &QAbstractItemModel::modelReset, this,
            [this, catalogue] { follow(catalogue); });
    follow(catalogue);
}

void SuggestionsModel::follow(const CatalogueNamesModel* catalogue)
{
    beginResetModel();
    matcher_.follow(catalogue ? &catalogue->names() : nullptr);
    offered_.clear();
    endResetModel();
    if (catalogue)
        indexing_->start(0);
    else
        indexing_->stop();
}

void SuggestionsModel::index_some_names()
{
    if (matcher_.index_more(names_per_slice))
        indexing_->stop();
}

void SuggestionsModel::index_every_name()
{
    matcher_.index_more(std::numeric_limits<std::size_t>::max());
    indexing_->stop();
}

void SuggestionsModel::offer(const QString& typed)
{
    // A key pressed before the names are indexed finishes the index first.
    index_every_name();
    beginResetModel();
    offered_ = typed.isEmpty() ? std::vector<std::uint32_t>() : matcher_.ranked(typed);
    endResetModel();
}

void SuggestionsModel::add_name(const QString& name)
{
    matcher_.add_name(name);
    indexing_->start(0);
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

std::optional<QString> SuggestionsModel::alike(const QString& typed)
{
    index_every_name();
    return matcher_.alike(typed);
}

int SuggestionsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(offered_.size());
}

QVariant SuggestionsModel::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) ||
        !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return matcher_.name(offered_[static_cast<std::size_t>(index.row())]);
}
