#include "billing/suggestions_model.h"

#include "billing/catalogue_names_model.h"
#include "text/shown_text.h"
#include "widgets/model_rows.h"

#include <QTimer>

namespace {

// Names indexed at a time while the event loop is idle: a few milliseconds' work.
constexpr std::size_t names_per_slice = 5'000;
// Names a key press indexes before it is answered, so that typing moves the index on and a
// small catalogue is whole at the first key; a millisecond or two.
constexpr std::size_t names_per_key = 2'000;
// A key ranks names for about this long before it is answered with the best found so far; the
// rest are ranked in steps as long while the event loop is idle, and join the answer.
constexpr int ranking_step_ms = 12;
constexpr std::size_t names_per_check = 10'000;
// While indexing goes on, the names indexed since join the answer this often at most.
constexpr int ranking_interval_ms = 200;

} // namespace

SuggestionsModel::SuggestionsModel(const CatalogueNamesModel* catalogue, QObject* parent)
    : QAbstractListModel(parent)
    , indexing_(new QTimer(this))
    , ranking_(new QTimer(this))
{
    connect(indexing_, &QTimer::timeout, this, &SuggestionsModel::index_some_names);
    connect(ranking_, &QTimer::timeout, this, [this] {
        if (rank_for_a_step()) {
            answer();
            emit more_offered();
        }
    });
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
    typed_.clear();
    offered_.clear();
    endResetModel();
    ranking_->stop();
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
    if (!typed_.isEmpty() && !ranking_->isActive() &&
        (complete || since_answered_.hasExpired(ranking_interval_ms)) && rank_for_a_step()) {
        answer();
        emit more_offered();
    }
}

void SuggestionsModel::offer(const QString& typed)
{
    typed_ = typed;
    if (matcher_.index_more(names_per_key))
        indexing_->stop();
    if (!typed.isEmpty()) {
        matcher_.start_ranking(typed);
        rank_for_a_step();
    } else {
        ranking_->stop();
    }
    answer();
}

bool SuggestionsModel::rank_for_a_step()
{
    QElapsedTimer step;
    step.start();
    bool complete = false;
    do
        complete = matcher_.rank_more(names_per_check);
    while (!complete && !step.hasExpired(ranking_step_ms));
    if (complete)
        ranking_->stop();
    else
        ranking_->start(0);
    return complete;
}

void SuggestionsModel::answer()
{
    beginResetModel();
    if (typed_.isEmpty())
        offered_.clear();
    else
        matcher_.ranking(offered_);
    endResetModel();
    since_answered_.start();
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
    if (matcher_.index_more(names_per_key))
        indexing_->stop();
    return matcher_.alike(typed);
}

int SuggestionsModel::rowCount(const QModelIndex& parent) const
{
    return view_row_count(parent, offered_.size());
}

QVariant SuggestionsModel::data(const QModelIndex& index, int role) const
{
    if (!is_name_role(role) || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The list shows what tells names apart; the box takes the name itself.
    const QString name = matcher_.name(offered_[static_cast<std::size_t>(index.row())]);
    return role == Qt::EditRole ? name : with_visible_formatting(name);
}
