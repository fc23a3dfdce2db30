#pragma once

#include "billing/name_matcher.h"

#include <QAbstractListModel>

#include <vector>

class Announcer;
class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QListView;
class QTimer;
class TextRows;

// The catalogue names offered in a list under the item box while the cashier types: every name
// that contains the typed text. Suggestions only suggest: the box keeps exactly what was typed
// until one is chosen with the arrow keys and Enter or with a click, and Escape closes them.
//
// The list lies inside the window, over the screen, and never takes the keyboard or the mouse:
// the keys stay with the box, and a click anywhere else closes the list and acts at once, as it
// would with the list closed.
class ItemSuggestions : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemSuggestions)

public:
    // Offers suggestions for what is typed into `box`, to which it belongs, and tells a screen
    // reader of them through `announcer`.
    ItemSuggestions(QComboBox* box, Announcer* announcer);

    // Suggests from `catalogue`, which must stay unchanged until the next call, or from no names
    // when it is null. The names are indexed while the event loop is idle.
    void set_names(const TextRows* catalogue);

    QAbstractItemView* popup() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void index_some_names();
    void offer(const QString& typed);
    void open_list();
    void close_list();
    void choose(const QModelIndex& suggestion);
    // Moves the highlight by `rows`; above the first suggestion nothing is highlighted.
    void move_highlight(int rows);
    bool handle_key(int key);
    // Places the list under the box, as wide as the longest name it shows needs, within the
    // window.
    void place_list();

    QComboBox* box_;
    QLineEdit* box_text_;
    QListView* list_;
    Announcer* announcer_;
    NameMatcher names_;
    QTimer* indexing_;
    std::vector<qsizetype> offered_;
    int widest_shown_ = 0;
    // How many suggestions were last announced, so that typing on says a number only when it
    // changes.
    std::size_t previous_count_ = 0;
};
