#pragma once

#include <QObject>

class Announcer;
class QComboBox;
class QLineEdit;
class QListView;
class QModelIndex;
class SuggestionsModel;

// The list of suggestions under the item box while the cashier types. The best suggestion is
// highlighted as the list opens and as typing goes on; Enter takes the highlighted one into the
// box and Escape closes the list, keeping exactly what was typed. Nothing else changes the box:
// what stands in it is what is billed.
//
// The list lies inside the window, over the screen, and never takes the keyboard or the mouse:
// the keys stay with the box, and a click anywhere else closes the list and acts at once, as it
// would with the list closed.
class ItemSuggestions : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemSuggestions)

public:
    // Offers `suggestions` for what is typed into `box`, to which it belongs, and tells a screen
    // reader of them through `announcer`.
    ItemSuggestions(QComboBox* box, SuggestionsModel* suggestions, Announcer* announcer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which suggestion is highlighted as the list is ranked anew: the best, the one the cashier
    // moved to (kept on its name), or none, so that Enter takes what was typed.
    enum class Highlight { best, moved_to, none };

    void offer(const QString& typed);
    // What changed since the list was last shown: the text typed, or only the names ranked for it
    // (names indexed since joined).
    enum class Change { text, names };
    // Shows what is offered now, highlighted as `highlight_` says.
    void show_offered(Change change);
    void open_list();
    // Closes the list until the cashier types again.
    void close_list();
    void hide_list();
    void choose(const QModelIndex& suggestion);
    // What Enter puts in the box: the name the cashier moved the highlight to; else the text
    // typed when it is an item's stored name, which the list shows first; else the best name
    // over the whole catalogue.
    void take_on_enter();
    // Moves the highlight by `rows`; above the first suggestion nothing is highlighted.
    void move_highlight(int rows);
    bool handle_key(int key);
    // How many names are offered, the rows the list has not been given yet included.
    int count() const;
    // The name as the list shows it.
    QString shown_at(int row) const;
    // The name with its price, as a screen reader hears the row.
    QString heard_at(int row) const;
    // Places the list under the box, as wide as the longest name it shows needs, within the
    // window.
    void place_list();

    QComboBox* box_;
    QLineEdit* box_text_;
    SuggestionsModel* suggestions_;
    QListView* list_;
    Announcer* announcer_;
    int widest_shown_ = 0;
    // Whether the cashier is typing a name the list is for: closing it by Escape, a choice or a
    // click ends that, and names indexed later do not open it again.
    bool wanted_ = false;
    Highlight highlight_ = Highlight::best;
    // What was last announced of the list as it opened or changed, so that typing on is heard
    // only when the best suggestion or their number changes.
    QString previous_best_;
    int previous_count_ = 0;
};
