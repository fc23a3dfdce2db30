#include "billing/item_suggestions.h"

#include "billing/billing_tr.h"
#include "billing/suggestions_model.h"
#include "text/shown_text.h"
#include "widgets/announcer.h"
#include "widgets/model_rows.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int visible_rows = 12;

// The list never has the keyboard focus, and must not tell a screen reader it has: Qt 6.4's list
// (QListView::currentChanged) reports its current row as focused whenever it changes, and Orca
// then took the box's keystrokes and the next field's focus for the list's. The highlight is
// announced instead.
class SuggestionList : public QListView {
public:
    using QListView::QListView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QAbstractItemView::currentChanged(current, previous);
    }
};

// The space between a name and its price.
int price_gap(const QFontMetrics& metrics)
{
    return 3 * metrics.horizontalAdvance(QLatin1Char(' '));
}

// Draws a suggestion as its name, and its price right-aligned beside it, so that names that read
// alike are told apart by what they bill.
class PricedNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString price = index.data(SuggestionsModel::price_role).toString();
        const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, item.widget) + 1;
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget)
                               .adjusted(margin, 0, -margin, 0);
        const int price_width = price.isEmpty() ? 0
                                                : item.fontMetrics.horizontalAdvance(price) +
                                                      price_gap(item.fontMetrics);
        item.text = item.fontMetrics.elidedText(item.text, Qt::ElideRight,
                                                std::max(0, area.width() - price_width));
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        if (price.isEmpty())
            return;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(
            item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, price);
        painter->restore();
    }
};

} // namespace

ItemSuggestions::ItemSuggestions(QComboBox* box, SuggestionsModel* suggestions,
                                 Announcer* announcer)
    : QObject(box)
    , box_(box)
    , box_text_(box->lineEdit())
    , suggestions_(suggestions)
    , list_(new SuggestionList(box->window()))
    , announcer_(announcer)
{
    list_->setObjectName(QStringLiteral("item_suggestions"));
    //: The list of stored names that match what is typed.
    list_->setAccessibleName(billing::Tr::tr("Item suggestions"));
    list_->setModel(suggestions_);
    list_->setItemDelegate(new PricedNameDelegate(list_));
    list_->hide();
    // The keyboard stays in the box, which hands the list its arrow keys.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    // The list is given a few hundred rows at a time however many names match, and lays them out
    // without measuring each.
    list_->setUniformItemSizes(true);

    connect(box_text_, &QLineEdit::textEdited, this, &ItemSuggestions::offer);
    connect(list_, &QListView::clicked, this, &ItemSuggestions::choose);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ItemSuggestions::place_list);
    connect(suggestions_, &SuggestionsModel::more_offered, this,
            [this] { show_offered(Change::names); });
    box_->installEventFilter(this);
    box_text_->installEventFilter(this);
}

int ItemSuggestions::count() const
{
    return view_row_count({}, suggestions_->offered_count());
}

QString ItemSuggestions::shown_at(int row) const
{
    return suggestions_->data(suggestions_->index(row), Qt::DisplayRole).toString();
}

QString ItemSuggestions::heard_at(int row) const
{
    return suggestions_->data(suggestions_->index(row), Qt::AccessibleTextRole).toString();
}

void ItemSuggestions::offer(const QString& typed)
{
    // The typed letter is drawn before the names are ranked for it, however many there are: the
    // cashier sees each key at once, and the list follows.
    box_text_->repaint();
    wanted_ = !typed.isEmpty();
    highlight_ = Highlight::best;
    suggestions_->offer(typed);
    show_offered(Change::text);
}

void ItemSuggestions::show_offered(Change change)
{
    const bool typed_anew = change == Change::text;
    if (!wanted_)
        return;
    if (count() == 0) {
        hide_list();
        return;
    }
    const bool was_open = list_->isVisible();
    if (typed_anew) {
        widest_shown_ = 0;
        list_->scrollToTop();
    }
    open_list();
    // The best suggestion is the one Enter takes, unless the cashier has moved the highlight,
    // which then stays on its name as the list is ranked anew.
    if (highlight_ == Highlight::best)
        list_->setCurrentIndex(suggestions_->index(0));
    else if (highlight_ == Highlight::none)
        list_->setCurrentIndex({});
    else
        list_->scrollTo(list_->currentIndex());

    // Heard as the list opens and as typing changes the best or the number, each name with its
    // price, as the list shows them; names joining
    // later are worth an interruption only when the best changes.
    const QString best = heard_at(0);
    const bool news = typed_anew || !was_open ? best != previous_best_ || count() != previous_count_
                                              : best != previous_best_;
    if (news) {
        //: Heard as the list of names opens: the only name, with its price.
        const QString alone = billing::Tr::tr("%1, 1 suggestion");
        //: Heard as the list of names opens: the best name, with its price, first of %n.
        const QString first = billing::Tr::tr("%1, 1 of %n suggestion(s)", nullptr, count());
        announcer_->announce((count() == 1 ? alone : first).arg(best));
    }
    previous_best_ = best;
    previous_count_ = count();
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
    wanted_ = false;
    hide_list();
}

void ItemSuggestions::hide_list()
{
    previous_best_.clear();
    previous_count_ = 0;
    qApp->removeEventFilter(this);
    list_->hide();
    list_->setCurrentIndex({});
}

void ItemSuggestions::choose(const QModelIndex& suggestion)
{
    const QString name = suggestion.data(Qt::EditRole).toString();
    const QString shown = suggestion.data(Qt::DisplayRole).toString();
    close_list();
    box_text_->setText(name);
    announcer_->announce(shown);
}

void ItemSuggestions::take_on_enter()
{
    // The row the cashier moved to is taken whatever the box holds.
    if (wanted_ && highlight_ == Highlight::moved_to && list_->currentIndex().isValid())
        return choose(list_->currentIndex());
    // A name stored exactly as typed is the best suggestion, and stays in the box.
    if (!wanted_ || highlight_ == Highlight::none ||
        suggestions_->is_stored_name(box_text_->text())) {
        close_list();
        return;
    }
    suggestions_->offer_from_every_name(box_text_->text());
    if (count() > 0)
        return choose(suggestions_->index(0));
    close_list();
}

void ItemSuggestions::move_highlight(int rows)
{
    const int current = list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
    const int wanted = std::clamp(current + rows, -1, count() - 1);
    if (wanted == current)
        return;
    highlight_ = wanted < 0 ? Highlight::none : wanted == 0 ? Highlight::best : Highlight::moved_to;
    if (wanted < 0) {
        list_->setCurrentIndex({});
        list_->clearSelection();
        //: Heard as the highlight leaves the list for the box: what the box holds.
        announcer_->announce(
            billing::Tr::tr("%1, as typed").arg(with_visible_formatting(box_text_->text())));
        return;
    }
    suggestions_->show_rows(static_cast<std::size_t>(wanted) + 1);
    list_->setCurrentIndex(suggestions_->index(wanted));
    //: Heard as the highlight moves: the name with its price, and where it stands in the list.
    announcer_->announce(
        billing::Tr::tr("%1, %2 of %3")
            .arg(heard_at(wanted), QString::number(wanted + 1), QString::number(count())));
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
        // Enter then goes on to the box, which moves on to the quantity.
        take_on_enter();
        return false;
    default:
        return false;
    }
}

bool ItemSuggestions::eventFilter(QObject* watched, QEvent* event)
{
    const bool from_box = watched == box_ || watched == box_text_;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Escape and Enter also act on a list still waiting for names to be indexed: Escape keeps
        // it from opening, and Enter takes the best of every name.
        const bool closing_key =
            key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (from_box && (list_->isVisible() || (wanted_ && closing_key)))
            return handle_key(key);
        break;
    }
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
    const int rows = std::min(count(), visible_rows);

    // The names in view decide the width, which only grows while the list is open, so that the
    // list does not jump while it scrolls.
    const int first = list_->verticalScrollBar()->value();
    const QFontMetrics metrics = list_->fontMetrics();
    for (int row = first; row < std::min(suggestions_->rowCount(), first + visible_rows); ++row) {
        const QString price =
            suggestions_->data(suggestions_->index(row), SuggestionsModel::price_role).toString();
        const int price_width =
            price.isEmpty() ? 0 : price_gap(metrics) + metrics.horizontalAdvance(price);
        widest_shown_ =
            std::max(widest_shown_, metrics.horizontalAdvance(shown_at(row)) + price_width);
    }
    const int text_margins = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4);
    const int scroll_bar =
        count() > visible_rows ? list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int width =
        std::min(window->width(),
                 std::max(box_->width(), widest_shown_ + text_margins + scroll_bar + frame));

    QPoint corner = box_->mapTo(window, QPoint(0, box_->height()));
    corner.setX(std::clamp(corner.x(), 0, window->width() - width));
    const int height = std::min(rows * row_height + frame, window->height() - corner.y());
    list_->setGeometry(corner.x(), corner.y(), width, height);
}
