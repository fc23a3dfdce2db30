#pragma once

#include "store/file_trouble.h"
#include "widgets/actions.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

struct HandlerFailure {
    std::string line;                        // as written to standard error
    QString words;                           // as the status line says it
    FileTrouble trouble = FileTrouble::none; // what was wrong with the shop's file, if anything
};

// Runs one event handler to completion. A failure abandons the handler where it happened and
// becomes one line naming the handler and the reason, written to standard error, and the same
// in plain words for the window; the event loop goes on. Returns nothing when the handler
// finished.
std::optional<HandlerFailure> run_handler(Action action,
                                          const std::function<void()>& handler) noexcept;

// Writes "tillvane: " and `what` to standard error as one line, escaped as printable_line does,
// and returns the line.
std::string write_error_line(const std::string& what) noexcept;
// The same for the failure of `action`: "tillvane: <handler> failed: <reason>".
std::string report_failure(Action action, const std::string& reason) noexcept;

// The one way every button, shortcut and timer of the screens and the window runs an action, and
// the one line that says what the last action came to. The window shows that line and tells a
// damaged file; the screens run their actions and say their refusals through it.
class ActionRunner : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionRunner)

public:
    using QObject::QObject;

    // Runs `handler` as `action`. What the last action came to stands until this one says
    // otherwise; an action that ends well says nothing, and one that fails says why.
    void run(Action action, const std::function<void()>& handler);
    // A push button whose click runs `handler` as `action`.
    QPushButton* new_button(const QString& text, QWidget* parent, Action action,
                            std::function<void()> handler);
    // Says why a form did nothing, on the screen's `message_line` and as the action's outcome,
    // and puts the cursor into `field` with its text selected, so that it can be mended. False:
    // nothing was done.
    bool refuse(QLabel* message_line, QWidget* field, const QString& reason);
    // Says what an action came to (empty: nothing stands).
    void say(const QString& outcome);
    const QString& last_said() const { return last_said_; }

signals:
    // What the last action came to, to be shown and heard.
    void said(const QString& outcome);
    // An action failed for a damaged shop's file, in these words.
    void found_damaged_file(const QString& words);

private:
    QString last_said_;
};
