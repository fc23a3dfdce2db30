#include "app/read_back_progress.h"

#include "store/file_trouble.h"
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
    return QCoreApplication::translate("QObject", text, nullptr, plural_count(count));
}

} // namespace

QString read_back_pending_words(const ReadBack& begun)
{
    return QObject::tr("The shop now runs on the copy of %1. The damaged file is kept, "
                       "unchanged, as %2; the bills it holds beyond the copy are not yet in "
                       "the shop's file. Tillvane reads them back when it starts next.")
        .arg(day_words(begun.copy_day), path_words(begun.damaged_file));
}

std::optional<Recovery> read_back_with_progress(QWidget* parent, const ReadBack& begun)
{
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto bills_read = std::make_shared<std::atomic<std::int64_t>>(0);
    QEventLoop waiting;
    bool done = false;
    std::optional<Recovery> recovery;
    std::exception_ptr failure;
    run_then(
        nullptr, &waiting, &waiting,
        [begun, stop, bills_read] {
            return read_back(begun, *stop, time_allowed, bills_read.get());
        },
        [&](Outcome<Recovery> read) {
            try {
                recovery = read.take();
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
            waiting.quit();
        });

    QProgressDialog progress(QObject::tr("Reading back the bills from the damaged file…"),
                             QObject::tr("Stop"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("read_back_progress"));
    progress.setWindowTitle(QStringLiteral("Tillvane"));
    progress.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    progress.setMinimumDuration(300);
    // Qt 6.4 counts the minimum duration from the first value set: without one, the dialog
    // waits its default four seconds.
    progress.setValue(0);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [stop] { *stop = true; });
    QTimer counting;
    QObject::connect(&counting, &QTimer::timeout, &progress, [&progress, bills_read] {
        progress.setLabelText(
            QObject::tr("Reading back the bills from the damaged file… %1 read so far.")
                .arg(bills_read->load()));
    });
    counting.start(200);
    while (!done)
        waiting.exec();
    counting.stop();
    progress.reset();

    try {
        if (failure)
            std::rethrow_exception(failure);
        return recovery;
    } catch (const ReadBackCutShort&) {
        tell(parent, Tone::warning, QObject::tr("The read-back from the damaged file was stopped."),
             read_back_pending_words(begun));
    } catch (const std::exception& failure) {
        write_error_line("the read-back from " + begun.damaged_file.string() +
                         " failed: " + failure.what());
        tell(parent, Tone::warning,
             QObject::tr("The bills could not be read back from the damaged file."),
             failure_words(Action::read_back, failure) + QStringLiteral("\n\n") +
                 read_back_pending_words(begun));
    }
    return std::nullopt;
}

QString recovery_title(const Recovery& recovery)
{
    return QObject::tr("Tillvane has gone on from the copy of %1.")
        .arg(day_words(recovery.copy_day));
}

QString recovery_words(const Recovery& recovery)
{
    const QString kept = QObject::tr("The damaged file is kept, unchanged, as %1")
                             .arg(path_words(recovery.damaged_file));
    if (!recovery.damaged_file_readable)
        return QObject::tr("Nothing could be read from the damaged file: what it held beyond "
                           "the copy is not in the shop's file.\n\n") +
               kept;
    QStringList parts;
    parts << counted(QT_TRANSLATE_N_NOOP("QObject", "%n later bill(s) read back, with %1."),
                     recovery.bills)
                 .arg(counted(QT_TRANSLATE_N_NOOP("QObject", "%n line(s)"), recovery.lines));
    if (recovery.renumbered > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("QObject",
                                             "%n of them with a new number, as bills sold since "
                                             "hold theirs."),
                         recovery.renumbered);
    parts << QObject::tr("Items: %1 added, %2 changed, %3 removed since the copy.")
                 .arg(recovery.items_added)
                 .arg(recovery.items_changed)
                 .arg(recovery.items_removed);
    parts << (recovery.settings ? QObject::tr("The settings were read back.")
                                : QObject::tr("The settings could not be read back; those of "
                                              "the copy stand."));
    if (recovery.unreadable > 0 || recovery.uncounted_loss || recovery.lines_without_bill > 0) {
        QString lost = recovery.unreadable > 0
                           ? counted(QT_TRANSLATE_N_NOOP("QObject", "%n row(s) could not be read"),
                                     recovery.unreadable)
                           : QObject::tr("Some rows could not be read");
        if (recovery.uncounted_loss && recovery.unreadable > 0)
            lost += QObject::tr(", and more whose number cannot be told");
        if (recovery.lines_without_bill > 0)
            lost += counted(QT_TRANSLATE_N_NOOP("QObject", "; %n line(s) read whose bill was not"),
                            recovery.lines_without_bill);
        parts << lost + u'.';
    } else {
        parts << QObject::tr("Every row could be read.");
    }
    if (recovery.first_page_from_copy)
        parts << QObject::tr("The damaged file's first page could not be read, and the "
                             "copy's was read in its place.");
    return parts.join(u' ') + QStringLiteral("\n\n") + kept;
}
