/*
 * Runs handlers so that no exception reaches the event loop, and turns each failure into a line on
 * standard error and words for the window. A run first clears the last outcome, then calls the
 * handler; a failure is either said or, for a damaged file, signalled separately. Form refusals
 * share the same outcome but skip standard error.
 */
#include "widgets/action_runner.h"

#include "text/shown_text.h"
#include "widgets/buttons.h"
#include "widgets/failure_words.h"
#include "widgets/layout.h"
#include "widgets/widgets_tr.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

std::string write_error_line(const std::string& what) noexcept
{
    const std::string line = "tillvane: " + printable_line(what);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    return line;
}

std::string report_failure(Action action, const std::string& reason) noexcept
{
    return write_error_line(std::string(action_name(action)) + " failed: " + reason);
}

std::optional<HandlerFailure> run_handler(Action action,
                                          const std::function<void()>& handler) noexcept
{
    try {
        handler();
        return std::nullopt;
    } catch (const std::exception& failure) {
        // Composing the reason or the words can throw too, and an exception leaving this noexcept
        // function would end the program. The fallback uses what() and leaves the words empty.
        try {
            return HandlerFailure{report_failure(action, reason_in(failure)),
                                  failure_words(action, failure), trouble_in(failure)};
        } catch (...) {
            return HandlerFailure{report_failure(action, failure.what()), {}, FileTrouble::none};
        }
    } catch (...) {
        return HandlerFailure{report_failure(action, "unknown failure"),
                              widgets::Tr::tr("Not done: an unknown failure."), FileTrouble::none};
    }
}

void ActionRunner::run(Action action, const std::function<void()>& handler)
{
    say({});
    const std::optional<HandlerFailure> failure = run_handler(action, handler);
    if (!failure)
        return;
    // Empty words mean that composing them failed, so the standard error line is shown instead.
    const QString words =
        failure->words.isEmpty() ? QString::fromStdString(failure->line) : failure->words;
    // Only the signal carries these words: last_said() stays cleared unless a receiver calls
    // say().
    if (failure->trouble == FileTrouble::damaged) {
        emit found_damaged_file(words);
        return;
    }
    say(words);
}

QPushButton* ActionRunner::new_button(const QString& text, QWidget* parent, Action action,
                                      std::function<void()> handler)
{
    // The leading :: reaches the free function that this member hides. The click captures `this`,
    // so the runner must outlive the button's use.
    return ::new_button(text, parent,
                        [this, action, handler = std::move(handler)] { run(action, handler); });
}

bool ActionRunner::refuse(QLabel* message_line, QWidget* field, const QString& reason)
{
    show_message(message_line, reason);
    field->setFocus(Qt::OtherFocusReason);
    // The old text is selected so that typing replaces it, also when the field had the focus
    // already.
    if (auto* entry = qobject_cast<QLineEdit*>(field))
        entry->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->selectAll();
    // Heard after the focus has moved, which a screen reader speaks first. Nothing failed, so
    // nothing goes to standard error.
    say(reason);
    return false;
}

void ActionRunner::say(const QString& outcome)
{
    // Stored before the signal, so that a slot calling last_said() gets the new outcome.
    last_said_ = outcome;
    emit said(outcome);
}
