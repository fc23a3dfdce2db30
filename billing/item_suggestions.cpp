#include "billing/item_suggestions.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>

ItemSuggestions::ItemSuggestions(QLineEdit* box)
    : QAbstractListModel(box)
    , completer_(new QCompleter(this, this))
{
    // The rows are already the matching names. The completer keeps an empty prefix so that it
    // shows them all, and it is not the box's own completer, so it never writes into the box by
    // itself: the box changes only when a suggestion is chosen.
    completer_->setWidget(box);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    completer_->setMaxVisibleItems(12);
    // A hundred thousand suggestions are laid out without measuring each, and a batch at a time,
    // so that a key press never waits for the whole list.
    if (auto* list = qobject_cast<QListView*>(completer_->popup())) {
        list->setUniformItemSizes(true);
        list->setLayoutMode(QListView::Batched);
    }
    completer_->popup()->setObjectName(QStringLiteral("item_suggestions"));
    completer_->popup()->setAccessibleName(QStringLiteral("Item suggestions"));

    connect(box, &QLineEdit::textEdited, this, &ItemSuggestions::offer);
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), box,
            &QLineEdit::setText);
}

void ItemSuggestions::set_names(const QStringList& catalogue_names)
{
    beginResetModel();
    names_ = NameMatcher(catalogue_names);
    offered_.clear();
    endResetModel();
    completer_->popup()->hide();
}

QAbstractItemView* ItemSuggestions::popup() const
{
    return completer_->popup();
}

void ItemSuggestions::offer(const QString& typed)
{
    beginResetModel();
    offered_ = typed.isEmpty() ? std::vector<qsizetype>() : names_.containing(typed);
    endResetModel();
    if (offered_.empty())
        completer_->popup()->hide();
    else
        completer_->complete();
}

int ItemSuggestions::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(offered_.size());
}

QVariant ItemSuggestions::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) ||
        !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return names_.name(offered_[static_cast<std::size_t>(index.row())]);
}
