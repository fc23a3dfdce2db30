/*
 * Copies the shop's file, tells what became of each copy, and puts a copy in the file's place when
 * the file is damaged. The copying goes through queue_copy, which works on the copies' thread and
 * hands a CheckedCopy back to the window's thread, where the counters and flags are changed.
 * Finding damage leads to tell_damaged_file and, if the user agrees, to go_on_from_newest_copy.
 * That path must stop the copies first, then replace the file, and only then read the screens
 * again.
 */
#include "app/app_tr.h"
#include "app/billing_app.h"
#include "app/read_back_progress.h"
#include "billing/billing_screen.h"
#include "screens/history_screen.h"
#include "screens/items_screen.h"
#include "screens/settings_screen.h"
#include "store/business_info.h"
#include "store/checked_copy.h"
#include "store/daily_copies.h"
#include "store/data_path.h"
#include "store/file_trouble.h"
#include "store/recovery.h"
#include "widgets/action_runner.h"
#include "widgets/background_work.h"
#include "widgets/confirmation.h"
#include "widgets/failure_words.h"
#include "widgets/translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace {

// Why the day's copy was not made, as the status line and the closing dialog say it.
QString daily_copy_failure_words(const CheckedCopy& made)
{
    // A lock that was not taken has words of its own, made from what lock_not_taken holds; other
    // failures get the general words for the action.
    if (!made.lock_not_taken.empty())
        return copies_locked_words(made.lock_not_taken);
    return failure_words(Action::make_daily_copy, made.trouble, made.words);
}

} // namespace

void BillingApp::queue_copy(std::function<CheckedCopy(const std::atomic<bool>&)> copy,
                            std::function<void(const CheckedCopy&)> take)
{
    // The work holds its own pointer to the stop flag. stop_copies puts a new flag in copy_stop_,
    // so work that looked at the member instead could miss that it was stopped.
    run_then(
        &copy_thread_, this, file_guard_.get(),
        [stop = copy_stop_, copy = std::move(copy)] {
            // A copy still waiting in the queue when the flag was set ends here without opening
            // the file.
            if (*stop) {
                CheckedCopy dropped;
                dropped.result = CheckedCopy::Result::stopped;
                return dropped;
            }
            // A failure is turned into a result here, on the copies' thread, so that `take` gets
            // its reason, words and kind of trouble on the window's thread and needs no handler of
            // its own.
            try {
                return copy(*stop);
            } catch (const std::exception& failure) {
                CheckedCopy failed;
                failed.reason = failure.what();
                if (const auto* in_words = dynamic_cast<const FailureInWords*>(&failure))
                    failed.words = in_words->words();
                failed.trouble = trouble_of(failure);
                return failed;
            }
        },
        [take = std::move(take)](Outcome<CheckedCopy> made) {
            // Work dropped on the way and work that saw the flag both reach `take` as
            // Result::stopped, so a taker has one case to check.
            if (made.stopped()) {
                CheckedCopy dropped;
                dropped.result = CheckedCopy::Result::stopped;
                return take(dropped);
            }
            take(made.take());
        });
}

void BillingApp::stop_copies()
{
    *copy_stop_ = true;
    // Blocks the window's thread until the pool is empty. Copies still queued run too, but each
    // sees the flag and returns at once.
    copy_thread_.waitForDone();
    // Renewed only after the wait: later copies start with a flag that is not set, while the old
    // one stays set for whatever still holds it.
    copy_stop_ = std::make_shared<std::atomic<bool>>(false);
    // What a copy read of the file as it was is not taken in.
    file_guard_ = std::make_unique<QObject>();
}

// Runs after the catalogue is read and after each saved bill, so it must return quickly when
// nothing is due. A good copy sets copied_on_, which ends further calls until today() gives
// another date; a failed one leaves it alone, so the next saved bill tries again.
void BillingApp::make_daily_copy_if_due()
{
    const QDate day = options_.today();
    if (!options_.makes_daily_copies || daily_copy_under_way_ || copied_on_ == day)
        return;
    // A copy made earlier today, by an earlier start, stands for the day.
    if (copy_of_day_stands(shop_, day)) {
        // saves_in_copy_ is left alone: a copy from an earlier start holds no bill of this run.
        // With one bill saved since, 1 differs from 0 and closing makes a new copy.
        copied_on_ = day;
        emit day_copied(day);
        return;
    }
    daily_copy_under_way_ = true;
    // Counted before the copy is queued, as a bill saved while it runs may not be in it. With 3
    // saved now and 2 more meanwhile, saves_in_copy_ becomes 3 against 5, and closing copies
    // again.
    const int saves = bills_saved_;
    queue_copy([shop = shop_,
                day](const std::atomic<bool>& stop) { return make_daily_copy(shop, day, stop); },
               [this, day, saves](const CheckedCopy& made) {
                   if (made.result == CheckedCopy::Result::good)
                       saves_in_copy_ = std::max(saves_in_copy_, saves);
                   take_daily_copy(day, made);
               });
}

void BillingApp::copy_the_day_before_closing()
{
    // Equal counts mean that the newest copy holds every bill of this run, or that none was saved.
    if (!options_.makes_daily_copies || bills_saved_ == saves_in_copy_)
        return;
    const QDate day = options_.today();
    const int saves = bills_saved_;
    std::optional<CheckedCopy> made;
    // `made` is a local taken by reference, which holds because the loop below does not end before
    // it is filled. A daily copy already under way finishes first, as the copies share one thread.
    queue_copy([shop = shop_,
                day](const std::atomic<bool>& stop) { return make_daily_copy(shop, day, stop); },
               [&made](const CheckedCopy& copy) { made = copy; });
    // Shown only when the copy takes longer than half a second; it cannot be cancelled, as the
    // bills are what it keeps.
    QProgressDialog progress(app::Tr::tr("Copying today's bills before Tillvane closes\u2026"),
                             QString(), 0, 0, this);
    progress.setObjectName(QStringLiteral("closing_copy_progress"));
    progress.setWindowTitle(QStringLiteral("Tillvane"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(500);
    // Qt 6.4 counts the minimum duration from the first value set: without one, the dialog
    // waits its default four seconds.
    progress.setValue(0);
    // Waited for event by event, also where the program's event loop has been told to end.
    while (!made)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Hides the dialog, or keeps one not yet shown from appearing, before a warning may open.
    progress.reset();
    if (made->result == CheckedCopy::Result::good) {
        saves_in_copy_ = saves;
        copied_on_ = day;
        return;
    }
    // Stopped as the shop went on from a copy: that file is copied at the next start.
    if (made->result == CheckedCopy::Result::stopped)
        return;
    // Damage is told here like other failures, with no offer to go on from a copy; closeEvent then
    // goes on to quit.
    report_failure(Action::copy_the_day_before_closing, made->reason);
    tell(this, Tone::warning, app::Tr::tr("Today's bills could not be copied before closing."),
         daily_copy_failure_words(*made) + QStringLiteral("\n\n") +
             app::Tr::tr("They are in the shop's file; the next start copies them again."));
}

void BillingApp::take_daily_copy(QDate day, const CheckedCopy& made)
{
    // A stopped copy was of a file since replaced, and another may be under way by now.
    if (made.result == CheckedCopy::Result::stopped)
        return;
    // Cleared before the result is looked at, so that after a failure or damage the next saved
    // bill can start another copy.
    daily_copy_under_way_ = false;
    switch (made.result) {
    case CheckedCopy::Result::good:
        copied_on_ = day;
        if (!made.copies_unlisted.empty() && !told_copies_unlisted_) {
            told_copies_unlisted_ = true;
            write_error_line("cannot list the folder of copies " + made.copies_unlisted.string());
            show_status(
                app::Tr::tr("Today's copy is made, but the folder of copies %1 cannot be listed: "
                            "Tillvane can neither remove old copies nor find one to go on from. "
                            "Let its owner read the folder.")
                    .arg(path_words(made.copies_unlisted)));
        }
        emit day_copied(day);
        return;
    case CheckedCopy::Result::damaged:
        write_error_line("the daily copy found the database damaged: " + made.reason);
        tell_damaged_file(damaged_file_sentence());
        return;
    case CheckedCopy::Result::failed:
        report_failure(Action::make_daily_copy, made.reason);
        show_status(daily_copy_failure_words(made));
        return;
    case CheckedCopy::Result::stopped:
        return;
    }
}

// Reached from the copies and from the action runner, possibly many times for one damaged file:
// the status line is renewed each time, the dialog opens once until a copy has taken the file's
// place.
void BillingApp::tell_damaged_file(const QString& words)
{
    const auto copy = newest_copy(shop_.copies_folder);
    // Said again whenever nothing else stands in the status line, for as long as the shop
    // goes on in the file.
    damaged_file_words_ = copy ? words + u' ' + newest_copy_words(*copy)
                               : words + u' ' + app::Tr::tr("There is no good copy of it yet.");
    show_status(damaged_file_words_);
    if (told_damage_)
        return;
    // Set before a dialog opens, so that damage reported while it stands open does not open a
    // second one.
    told_damage_ = true;
    //: Heads the damaged-file dialog: %1 the path of the shop's file.
    const QString file =
        app::Tr::tr("File: %1").arg(path_words(shop_.DB_PATH)) + QStringLiteral("\n\n");
    if (!copy) {
        tell(this, Tone::warning, app::Tr::tr("The shop's file is damaged."),
             file + app::Tr::tr("Nothing more can be saved in it safely, and there is no good "
                                "copy of it yet. Copy the data folder to another disk before "
                                "anything else."));
        return;
    }
    const QString offer = app::Tr::tr("Nothing more can be saved in it safely.") + u' ' +
                          go_on_offer(*copy) + u' ' + app::Tr::tr("The bill on screen stays.");
    if (ask_after_failure(this, app::Tr::tr("The shop's file is damaged."), file + offer,
                          app::Tr::tr("Go on from the copy"),
                          //: Declines going on from the copy for now.
                          app::Tr::tr("Not now")))
        run_action(Action::go_on_from_newest_copy, [this] { go_on_from_newest_copy(); });
}

void BillingApp::go_on_from_newest_copy()
{
    // Looked up anew, as the folder may have changed while the question stood open.
    const auto copy = newest_copy(shop_.copies_folder);
    if (!copy)
        return;
    // No copy may read the file while it is replaced, and none made before tells of it after.
    stop_copies();
    // The stopped daily copy does not clear this itself, since take_daily_copy returns early for
    // it. Left set, it would keep any further daily copy from starting in this run.
    daily_copy_under_way_ = false;
    ReadBack begun;
    // When no copy will do, the scope guard has already restored the cursor by the time the
    // handler opens its dialog. The damage words stay, as the file is still the damaged one.
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore_cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        begun = put_best_copy_in_place(shop_, QDateTime::currentDateTime());
    } catch (const NoGoodCopy& none) {
        write_error_line(std::string(none.what()) + " " + none.failures);
        tell_no_good_copy(this, shop_, none);
        show_status(damaged_file_words_);
        return;
    }
    told_damage_ = false;
    // Must come before the empty status below, which would otherwise show these words again. With
    // told_damage_ reset as well, damage in the new file gets its own dialog.
    damaged_file_words_.clear();
    show_status({});
    const std::optional<Recovery> recovery = read_back_with_progress(this, shop_, begun);
    // Comes after the reading back, so that the screens show what it brought into the file, and
    // before tell_recovery, which takes the currency from the settings read here.
    reload_from_file();
    if (recovery)
        tell_recovery(*recovery);
    else
        show_status(
            app::Tr::tr("The shop now runs on the copy of %1.").arg(day_words(begun.copy_day)) +
            u' ' + read_back_pending_line());
}

void BillingApp::reload_from_file()
{
    // The settings come first because other screens share business_info; the bill's preview is
    // drawn last, from the new values.
    read_settings();
    settings_frame->show_stored_settings();
    billing_frame->refresh_dropdown();
    billing_frame->count_recent_sales();
    menu_frame->refresh_menu_table();
    history_frame->refresh_history_table();
    billing_frame->update_bill_preview();
}

void BillingApp::tell_recovery(const Recovery& recovery)
{
    tell(this, Tone::information, recovery_title(recovery),
         recovery_words(recovery, business_info->info.currency));
}

void BillingApp::copy_bills_into(const std::filesystem::path& folder)
{
    const auto copy = dated_copy_path(folder, options_.today());
    // Shared by both steps: filled on the copies' thread and read on the window's, after this
    // function has returned.
    auto held = std::make_shared<BillsHeld>();
    queue_copy(
        [shop = shop_, copy, held](const std::atomic<bool>& stop) {
            CheckedCopy made = make_checked_copy(shop.DB_PATH, copy, stop);
            // The bills are counted in the finished copy, not in the shop's file, so what is told
            // is what the copy holds.
            if (made.result == CheckedCopy::Result::good) {
                try {
                    *held = bills_held(made.file);
                } catch (const std::exception&) {
                    // The copy is checked and good; only its count is not told.
                    held->bills = -1;
                }
            }
            return made;
        },
        [this, held](const CheckedCopy& made) { take_copy_to(made, *held); });
}

void BillingApp::take_copy_to(const CheckedCopy& made, const BillsHeld& held)
{
    if (made.result == CheckedCopy::Result::stopped)
        return;
    if (made.result == CheckedCopy::Result::good) {
        // The C locale and SI units give the same form everywhere: 2,500,000 bytes read "2.5 MB".
        const QString size = QLocale::c().formattedDataSize(static_cast<qint64>(made.bytes), 1,
                                                            QLocale::DataSizeSIFormat);
        show_status(app::Tr::tr("Copied the bills to %1 (%2).").arg(path_words(made.file), size));
        QString what;
        // A count of 12 names the newest bill's day as "up to", 1 has a sentence of its own, 0
        // says there are no bills yet, and -1, a count that failed, falls through to words without
        // a number.
        if (held.bills > 0) {
            const QString newest =
                day_words(QDate::fromString(QString::fromStdString(held.newest_date), Qt::ISODate));
            what = held.bills == 1
                       ? app::Tr::tr("1 bill, of %1, with the items and the settings.").arg(newest)
                       : app::Tr::tr("%n bill(s), up to %1, with the items and the settings.",
                                     nullptr, plural_count(held.bills))
                             .arg(newest);
        } else if (held.bills == 0) {
            what = app::Tr::tr("No bills yet: the items and the settings.");
        } else {
            what = app::Tr::tr("The whole shop: its bills, items and settings.");
        }
        //: After copying the bills to a folder: %1 the copy's path, %2 its size.
        const QString where = app::Tr::tr("The copy is %1 (%2).").arg(path_words(made.file), size);
        tell(this, Tone::information, app::Tr::tr("The bills are copied."),
             what + QStringLiteral("\n\n") + where);
        return;
    }
    report_failure(Action::copy_bills_to, made.reason);
    const QString words = failure_words(Action::copy_bills_to, made.trouble, made.words);
    // Damage found by this copy takes the same path as damage found by the daily one, with this
    // action's words in the status line.
    if (made.result == CheckedCopy::Result::damaged)
        return tell_damaged_file(words);
    show_status(words);
}
