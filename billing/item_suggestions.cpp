#include "billing/item_suggestions.h"

#include "widgets/announcer.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int visible_rows = 12;
// Names indexed at a time while the event loop is idle: a few milliseconds' work.
constexpr std::size_t names_per_slice = 20'000;

} // namespace

ItemSuggestions::ItemSuggestions(QComboBox* box, Announcer* announcer)
    : QAbstractListModel(box)
    , box_(box)
    , box_text_(box->lineEdit())
    , list_(new QListView(box->window()))
    , announcer_(announcer)
    , indexing_(new QTimer(this))
{
    connect(indexing_, &QTimer::timeout, this, &ItemSuggestions::index_some_names);

    list_->setObjectName(QStringLiteral("item_suggestions"));
    list_->setAccessibleName(QStringLiteral("Item suggestions"));
    list_->setModel(this);
    list_->hide();
    // The keyboard stays in the box, which hands the list its arrow keys.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    // A hundred thousand suggestions are laid out without measuring each, and a batch at a time,
    // so that a key press never waits for the whole list.
    list_->setUniformItemSizes(true);
    list_->setLayoutMode(QListView::Batched);

    connect(box_text_, &QLineEdit::textEdited, this, &ItemSuggestions::offer);
    connect(list_, &QListView::clicked, this, &ItemSuggestions::choose);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ItemSuggestions::place_list);
    box_->installEventFilter(this);
    box_text_->installEventFilter(this);
}

void ItemSuggestions::set_names(const TextRows* catalogue)
{
    close_list();
    beginResetModel();
    names_ = catalogue ? NameMatcher(catalogue) : NameMatcher();
    offered_.clear();
    endResetModel();
    if (catalogue)
        indexing_->start(0);
    else
        indexing_->stop();
}

void ItemSuggestions::index_some_names()
{
    if (names_.index_more(names_per_slice))
        indexing_->stop();
}

QAbstractItemView* ItemSuggestions::popup() const
{
    return list_;
}

void ItemSuggestions::offer(const QString& typed)
{
    beginResetModel();
    offered_ = typed.isEmpty() ? std::vector<qsizetype>() : names_.containing(typed);
    endResetModel();
    if (offered_.empty()) {
        close_list();
        return;
    }
    widest_shown_ = 0;
    list_->scrollToTop();
    const bool was_open = list_->isVisible();
    open_list();
    if (!was_open || offered_.size() != previous_count_)
        announcer_->announce(offered_.size() == 1 ? tr("1 suggestion")
                                                  : tr("%1 suggestions").arg(offered_.size()));
    previous_count_ = offered_.size();
}

void ItemSuggestions::open_list()
{
    place_list();
    list_->raise();
    list_->show();
    // While the list is open, a press of a mouse button anywhere else closes it; the press then
    // goes on to what it was aimed at.
    qApp->installEventFilter(this);
}

void ItemSuggestions::close_list()
{
    previous_count_ = 0;
    qApp->removeEventFilter(this);
    list_->hide();
    list_->setCurrentIndex({});
}

void ItemSuggestions::choose(const QModelIndex& suggestion)
{
    const QString name = data(suggestion, Qt::DisplayRole).toString();
    close_list();
    box_text_->setText(name);
    announcer_->announce(name);
}

void ItemSuggestions::move_highlight(int rows)
{
    const int current = list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
    const int wanted = std::clamp(current + rows, -1, rowCount() - 1);
    if (wanted < 0) {
        list_->setCurrentIndex({});
        list_->clearSelection();
        return;
    }
    list_->setCurrentIndex(index(wanted));
    announcer_->announce(tr("%1, %2 of %3")
                             .arg(data(index(wanted), Qt::DisplayRole).toString())
                             .arg(wanted + 1)
                             .arg(rowCount()));
}

bool ItemSuggestions::handle_key(int key)
{
    switch (key) {
    case Qt::Key_Down:
        move_highlight(1);
        return true;
    case Qt::Key_Up:
        move_highlight(-1);
        return true;
    case Qt::Key_PageDown:
        move_highlight(visible_rows);
        return true;
    case Qt::Key_PageUp:
        move_highlight(-visible_rows);
        return true;
    case Qt::Key_Escape:
        close_list();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A highlighted suggestion goes into the box; either way Enter goes on to the box, which
        // moves on to the quantity.
        if (list_->currentIndex().isValid())
            choose(list_->currentIndex());
        else
            close_list();
        return false;
    default:
        return false;
    }
}

bool ItemSuggestions::eventFilter(QObject* watched, QEvent* event)
{
    const bool from_box = watched == box_ || watched == box_text_;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (from_box && list_->isVisible())
            return handle_key(static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::FocusOut:
        if (from_box)
            close_list();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget != list_ && !list_->isAncestorOf(widget))
            close_list();
        break;
    case QEvent::Resize:
        if (watched == list_->parentWidget() && list_->isVisible())
            place_list();
        break;
    default:
        break;
    }
    return false;
}

void ItemSuggestions::place_list()
{
    QWidget* window = list_->parentWidget();
    const int frame = 2 * list_->frameWidth();
    const int row_height = std::max(1, list_->sizeHintForRow(0));
    const int rows = std::min(rowCount(), visible_rows);

    // The names in view decide the width, which only grows while the list is open, so that the
    // list does not jump while it scrolls.
    const int first = list_->verticalScrollBar()->value();
    const QFontMetrics metrics = list_->fontMetrics();
    for (int row = first; row < std::min(rowCount(), first + visible_rows); ++row) {
        widest_shown_ = std::max(
            widest_shown_, metrics.horizontalAdvance(data(index(row), Qt::DisplayRole).toString()));
    }
    const int text_margins = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4);
    const int scroll_bar =
        rowCount() > visible_rows ? list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int width =
        std::min(window->width(),
                 std::max(box_->width(), widest_shown_ + text_margins + scroll_bar + frame));

    QPoint corner = box_->mapTo(window, QPoint(0, box_->height()));
    corner.setX(std::clamp(corner.x(), 0, window->width() - width));
    const int height = std::min(rows * row_height + frame, window->height() - corner.y());
    list_->setGeometry(corner.x(), corner.y(), width, height);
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
