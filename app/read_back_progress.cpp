/*
 * Runs a read-back on a background job while a nested event loop keeps the dialog alive, and puts
 * each stage of it into words. The question and its details are shown before a read-back,
 * read_back_with_progress carries it out, and recovery_title and recovery_words tell what it
 * brought. The job and the dialog share two atomics, one to ask for a stop and one to count bills.
 * Failures end here as a message and an empty result, so callers test the optional rather than
 * catch.
 */
#include "app/read_back_progress.h"

#include "app/app_tr.h"
#include "store/data_path.h"
#include "store/file_trouble.h"
#include "text/amount_text.h"
#include "text/shown_text.h"
#include "widgets/action_runner.h"
#include "widgets/background_work.h"
#include "widgets/confirmation.h"
#include "widgets/failure_words.h"
#include "widgets/translations.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

// Long enough for any file a shop fills; a read-back still running then is not going to end.
constexpr auto time_allowed = std::chrono::minutes(30);

// A counted text, marked for translation with QT_TRANSLATE_N_NOOP, in the form for the count.
QString counted(const char* text, std::int64_t count)
{
    // translate() picks the plural form and fills in %n, but leaves %1 and %2 for the caller's
    // arg(). That lets recovery_words put one counted phrase inside another: with 12 lines, the
    // inner text gets its own plural form for 12 before it takes the place of %1 in the sentence
    // about the bills.
    return QCoreApplication::translate("Window", text, nullptr, plural_count(count));
}

} // namespace

QString read_back_pending_words(const ReadBack& begun)
{
    // An invalid copy_day means that no copy was put in the file's place, so the sentence about
    // running on one is left out. Day and path go into a single arg() call, which fills both at
    // once: a path containing "%1" or "%2" is then not taken for a marker.
    const QString runs_on =
        begun.copy_day.isValid()
            ? app::Tr::tr("The shop now runs on the copy of %1. The damaged file is kept, "
                          "unchanged, as %2.")
                  .arg(day_words(begun.copy_day), path_words(begun.damaged_file))
            : app::Tr::tr("The damaged file is kept, unchanged, as %1.")
                  .arg(path_words(begun.damaged_file));
    return runs_on + u' ' + read_back_pending_line();
}

std::optional<Recovery> read_back_with_progress(QWidget* parent, const ShopFile& shop,
                                                const ReadBack& begun)
{
    // Held by shared pointer and captured by value, so that the job and the dialog's slots each
    // keep the flag and the counter alive for as long as they need them.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto bills_read = std::make_shared<std::atomic<std::int64_t>>(0);
    // The result callback writes to these locals by reference. The function must therefore not
    // return before that callback has run; the wait further down sees to it.
    QEventLoop waiting;
    bool done = false;
    std::optional<Recovery> recovery;
    std::exception_ptr failure;
    run_then(
        nullptr, &waiting, &waiting,
        [shop, begun, stop, bills_read] {
            return read_back(shop, begun, *stop, time_allowed, bills_read.get());
        },
        [&](Outcome<Recovery> read) {
            // An exception is kept here and thrown again once the wait is over, as it must not
            // travel through Qt's event loop.
            try {
                recovery = read.take();
            } catch (...) {
                failure = std::current_exception();
            }
            // Both are needed: quit() does nothing to a loop that is not yet running, so a result
            // that came before exec() would be missed without the flag.
            done = true;
            waiting.quit();
        });

    // With minimum and maximum both 0 the bar shows that work goes on but no share of it done; the
    // label's count tells the progress instead.
    QProgressDialog progress(app::Tr::tr("Reading back the bills from the damaged file…"),
                             //: Stops recovering the bills of a damaged file.
                             app::Tr::tr("Stop"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("read_back_progress"));
    progress.setWindowTitle(QStringLiteral("Tillvane"));
    // With a parent only its window is blocked. At start-up there is none, so the whole
    // application is.
    progress.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    progress.setMinimumDuration(300);
    // Qt 6.4 counts the minimum duration from the first value set: without one, the dialog
    // waits its default four seconds.
    progress.setValue(0);
    // Stop only raises the flag. The function goes on waiting until read_back has returned or
    // thrown, so pressing it does not end the wait by itself.
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [stop] { *stop = true; });
    QTimer counting;
    // The label is polled from a timer on the dialog's own thread, five times a second, as widgets
    // may not be touched from another thread. The job does no more than update the counter.
    QObject::connect(&counting, &QTimer::timeout, &progress, [&progress, bills_read] {
        progress.setLabelText(
            app::Tr::tr("Reading back the bills from the damaged file… %1 read so far.")
                .arg(bills_read->load()));
    });
    counting.start(200);
    // exec() can also return because something else ended the loop, such as the application being
    // told to quit. It is entered again until the callback has set the flag, or the callback would
    // write to locals that no longer exist.
    while (!done)
        waiting.exec();
    counting.stop();
    // Takes the dialog down before a message about a failure can open, and keeps one still waiting
    // out its 300 ms from appearing late.
    progress.reset();

    try {
        if (failure)
            std::rethrow_exception(failure);
        return recovery;
    } catch (const ReadBackCutShort&) {
        tell(parent, Tone::warning, app::Tr::tr("The read-back from the damaged file was stopped."),
             read_back_pending_words(begun));
    } catch (const std::exception& failure) {
        // Standard error gets the exception's own text, the shopkeeper the plain words for it
        // together with what now stands.
        write_error_line("the read-back from " + begun.damaged_file.string() +
                         " failed: " + failure.what());
        tell(parent, Tone::warning,
             app::Tr::tr("The bills could not be read back from the damaged file."),
             failure_words(Action::read_back, failure) + QStringLiteral("\n\n") +
                 read_back_pending_words(begun));
    }
    return std::nullopt;
}

QString recovery_title(const Recovery& recovery)
{
    // No valid day means the bills came from a damaged file without a copy having replaced the
    // shop's file, so there is no copy to name.
    if (!recovery.copy_day.isValid())
        return app::Tr::tr("Tillvane has read back the bills of a damaged file.");
    return app::Tr::tr("Tillvane has gone on from the copy of %1.")
        .arg(day_words(recovery.copy_day));
}

QString recovery_words(const Recovery& recovery, const QString& currency)
{
    // Ends the text on each of the three ways out, as a paragraph of its own, so the shopkeeper is
    // told where the damaged file is whatever the outcome.
    const QString kept = app::Tr::tr("The damaged file is kept, unchanged, as %1.")
                             .arg(path_words(recovery.damaged_file));
    if (recovery.already_read_back)
        return app::Tr::tr("Its bills had been read back already, and nothing was read "
                           "twice.") +
               QStringLiteral("\n\n") + kept;
    QStringList parts;
    if (recovery.pages_missing > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Window",
                                             "The damaged file was cut short: its last %n "
                                             "page(s) are missing, and what they held is lost."),
                         recovery.pages_missing);
    // Returns before the counts, which would say nothing useful here. The sentence on missing
    // pages comes earlier so that this shorter text has it too.
    if (!recovery.damaged_file_readable) {
        parts << app::Tr::tr("Nothing could be read from the damaged file: what it held beyond "
                             "the copy is not in the shop's file.");
        return parts.join(u' ') + QStringLiteral("\n\n") + kept;
    }
    //: %1 is "%n line(s)", the bill lines read back with the bills.
    parts << counted(QT_TRANSLATE_N_NOOP("Window", "%n later bill(s) read back, with %1."),
                     recovery.bills)
                 //: The bill lines read back with the later bills, as in "…, with 12 lines."
                 .arg(counted(QT_TRANSLATE_N_NOOP("Window", "%n line(s)"), recovery.lines));
    if (recovery.renumbered > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Window",
                                             "%n of them with a new number, as bills sold since "
                                             "hold theirs."),
                         recovery.renumbered);
    if (recovery.bills_already_held > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Window", "%n bill(s) the shop's file already held "
                                                       "were passed over."),
                         recovery.bills_already_held);
    parts << app::Tr::tr("Items: %1 added, %2 changed, %3 removed since the copy.")
                 .arg(recovery.items_added)
                 .arg(recovery.items_changed)
                 .arg(recovery.items_removed);
    if (recovery.items_kept > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Window", "%n item(s) changed in the shop since the "
                                                       "copy stood in place stay as changed."),
                         recovery.items_kept);
    // Settings kept as changed in the shop come first: when both flags are set, only that sentence
    // is shown, not that the settings were read back.
    if (recovery.settings_kept)
        parts << app::Tr::tr("The settings were changed in the shop since the copy stood in "
                             "place, and stay as changed.");
    else if (recovery.settings)
        parts << app::Tr::tr("The settings were read back.");
    else
        parts << app::Tr::tr("The settings could not be read back; those of the copy stand.");
    // At most one sentence comes of this chain. With 5 unreadable rows and an uncounted loss it
    // gives the 5 "and more". With neither, but 3 pages missing, it says nothing, as "Every row
    // could be read" would contradict the sentence on the missing pages.
    if (recovery.unreadable > 0 && recovery.uncounted_loss)
        parts << counted(QT_TRANSLATE_N_NOOP("Window", "%n row(s) could not be read, and more "
                                                       "whose number cannot be told."),
                         recovery.unreadable);
    else if (recovery.unreadable > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Window", "%n row(s) could not be read."),
                         recovery.unreadable);
    else if (recovery.uncounted_loss)
        parts << app::Tr::tr("Some rows could not be read.");
    else if (recovery.pages_missing == 0)
        parts << app::Tr::tr("Every row could be read.");
    // Counted apart from the unreadable rows: these were read but not accepted, so this can follow
    // "Every row could be read."
    if (recovery.rows_refused > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Window",
                                             "%n row(s) read from damaged pages held no bill or "
                                             "line as Tillvane writes them, and were left out."),
                         recovery.rows_refused);
    // Currency and path are filled in by one arg() call, after counted() has dealt with %n, so a
    // percent sign in either stays plain text.
    if (recovery.lines_without_bill > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Window",
                                             "%n bill line(s), for %1 in all, were read whose "
                                             "bill was lost; they are kept in %2."),
                         recovery.lines_without_bill)
                     .arg(isolated(with_visible_controls(currency)) +
                              format_amount(recovery.lines_without_bill_amount),
                          path_words(recovery.lines_without_bill_file));
    if (recovery.first_page_from_copy)
        parts << app::Tr::tr("The damaged file's first page could not be read, and the "
                             "copy's was read in its place.");
    return parts.join(u' ') + QStringLiteral("\n\n") + kept;
}

QString read_back_question(const ReadBack& begun)
{
    // The same flag chooses the wording in read_back_question_details, so the two texts must be
    // changed together. Unrecorded means a damaged file found beside the shop's file, not a
    // read-back that was begun.
    if (!begun.recorded)
        return app::Tr::tr("A damaged file beside the shop's file holds bills the shop's file "
                           "does not.");
    return app::Tr::tr("Tillvane stopped before it had read back the bills from the damaged "
                       "file.");
}

QString read_back_question_details(const ReadBack& begun)
{
    const QString first =
        begun.recorded
            ? app::Tr::tr("The shop runs on the copy of %1. The damaged file is kept, unchanged, "
                          "as %2; the bills it holds beyond the copy are not yet in the shop's "
                          "file.")
                  .arg(day_words(begun.copy_day), path_words(begun.damaged_file))
            : app::Tr::tr("The file is %1. Tillvane reads back every bill in it that the shop's "
                          "file lacks; the items and the settings stay as they are now.")
                  .arg(path_words(begun.damaged_file));
    // Both cases share this ending, which explains the "Leave them out" button of
    // finish_read_backs; its wording should keep matching that label.
    return first + QStringLiteral("\n\n") + app::Tr::tr("Tillvane can read them back now.") + u' ' +
           app::Tr::tr("Leave them out only when you are done with that file: it stays where it "
                       "is, and Tillvane asks no more.");
}

QString read_back_pending_line()
{
    return app::Tr::tr("The bills the damaged file holds beyond the copy are not yet in the "
                       "shop's file; Tillvane reads them back when it starts next.");
}

void leave_damaged_file_telling(QWidget* parent, const ShopFile& shop, const ReadBack& begun)
{
    // A failure is told and goes no further, so the caller moves on to the next damaged file.
    // Nothing was noted, hence the promise to ask again.
    try {
        leave_damaged_file(shop, begun);
    } catch (const std::exception& failure) {
        write_error_line("cannot record that the damaged file " + begun.damaged_file.string() +
                         " is left: " + failure.what());
        tell(parent, Tone::warning,
             app::Tr::tr("Tillvane could not note that the damaged file is left."),
             failure_words(Action::read_back, failure) + QStringLiteral("\n\n") +
                 app::Tr::tr("It asks again at the next start."));
    }
}

void tell_no_good_copy(QWidget* parent, const ShopFile& shop, const NoGoodCopy& none)
{
    // The advice names the whole folder that holds the shop's file, not the file alone.
    tell(parent, Tone::warning, app::Tr::tr("There is no good copy to go on from."),
         none.words() + QStringLiteral("\n\n") +
             app::Tr::tr("The shop's file is damaged: what is saved in it may be lost. Copy the "
                         "data folder %1 to another disk before anything else, and have the "
                         "file looked at.")
                 .arg(path_words(shop.DB_PATH.parent_path())));
}
