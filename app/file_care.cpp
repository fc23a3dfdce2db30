#include "app/billing_app.h"
#include "app/failure_words.h"
#include "app/run_handler.h"
#include "store/copy_queue.h"
#include "store/daily_copies.h"
#include "store/data_path.h"
#include "store/recovery.h"
#include "text/shown_text.h"
#include "widgets/confirmation.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QScopeGuard>

#include <cstdio>

namespace {

QString copy_day(QDate day)
{
    return day.toString(QStringLiteral("d MMMM yyyy"));
}

QString shown_path(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

void BillingApp::make_daily_copy_if_due()
{
    const QDate day = today();
    if (!makes_daily_copies || daily_copy_under_way_ || copied_on_ == day)
        return;
    // A copy made earlier today, by an earlier start, stands for the day.
    if (std::filesystem::exists(dated_copy_path(copies_folder(), day))) {
        copied_on_ = day;
        emit day_copied(day);
        return;
    }
    daily_copy_under_way_ = true;
    copies->add([day](const std::atomic<bool>& stop) { return make_daily_copy(day, stop); },
                [this, day](const CheckedCopy& made) {
                    QMetaObject::invokeMethod(
                        this, [this, day, made] { take_daily_copy(day, made); },
                        Qt::QueuedConnection);
                });
}

void BillingApp::take_daily_copy(QDate day, const CheckedCopy& made)
{
    daily_copy_under_way_ = false;
    switch (made.result) {
    case CheckedCopy::Result::good:
        copied_on_ = day;
        emit day_copied(day);
        return;
    case CheckedCopy::Result::damaged:
        std::fprintf(stderr, "tillvane: the daily copy found the database damaged: %s\n",
                     printable_line(made.reason).c_str());
        tell_damaged_file(QStringLiteral("The shop's file is damaged, and nothing more can be "
                                         "saved in it safely."));
        return;
    case CheckedCopy::Result::failed:
        std::fprintf(stderr, "tillvane: make_daily_copy failed: %s\n",
                     printable_line(made.reason).c_str());
        show_status(failure_words("make_daily_copy", made.trouble, made.reason));
        return;
    case CheckedCopy::Result::stopped:
        return;
    }
}

QString BillingApp::damage_words(const QString& failure_words) const
{
    const auto copy = newest_copy(copies_folder());
    if (!copy)
        return failure_words + QStringLiteral(" There is no good copy of it yet.");
    return failure_words + QStringLiteral(" The newest good copy is from %1: %2")
                               .arg(copy_day(copy->day), shown_path(copy->file));
}

void BillingApp::tell_damaged_file(const QString& words)
{
    show_status(damage_words(words));
    if (told_damage_)
        return;
    told_damage_ = true;
    const auto copy = newest_copy(copies_folder());
    const QString file = QStringLiteral("File: %1\n\n").arg(shown_path(DB_PATH));
    if (!copy) {
        tell(this, Tone::warning, QStringLiteral("The shop's file is damaged."),
             file + QStringLiteral("Nothing more can be saved in it safely, and there is no good "
                                   "copy of it yet. Copy the data folder to another disk before "
                                   "anything else."));
        return;
    }
    const QString offer =
        QStringLiteral("Nothing more can be saved in it safely. The newest good copy is from "
                       "%1: %2\n\nTillvane can go on from that copy. The damaged file is kept "
                       "beside it under a dated name, and every later bill it still holds is "
                       "read back. The bill on screen stays.")
            .arg(copy_day(copy->day), shown_path(copy->file));
    if (ask_after_failure(this, QStringLiteral("The shop's file is damaged."), file + offer,
                          QStringLiteral("Go on from the copy"), QStringLiteral("Not now")))
        run_action("go_on_from_newest_copy", [this] { go_on_from_newest_copy(); });
}

void BillingApp::go_on_from_newest_copy()
{
    const auto copy = newest_copy(copies_folder());
    if (!copy)
        return;
    // No copy may read the file while it is replaced.
    copies = std::make_unique<CopyQueue>();
    daily_copy_under_way_ = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore_cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const Recovery recovery = go_on_from_copy(*copy, QDateTime::currentDateTime());
    told_damage_ = false;
    show_status({});
    reload_from_file();
    tell_recovery(recovery);
}

void BillingApp::reload_from_file()
{
    business_info = get_business_settings();
    refresh_dropdown();
    count_recent_sales();
    refresh_menu_table();
    refresh_history_table();
    update_bill_preview();
}

void BillingApp::tell_recovery(const Recovery& recovery)
{
    QString read_back;
    if (!recovery.damaged_file_readable) {
        read_back = QStringLiteral("Nothing could be read from the damaged file: what it held "
                                   "beyond the copy is not in the shop's file.");
    } else {
        read_back = QStringLiteral("From the damaged file, %1 later bills were recovered, with "
                                   "%2 lines, and %3 new items%4. %5 rows could not be read.")
                        .arg(recovery.bills)
                        .arg(recovery.lines)
                        .arg(recovery.items)
                        .arg(recovery.settings ? QStringLiteral(" and the settings") : QString())
                        .arg(recovery.unreadable);
    }
    tell(this, Tone::information,
         QStringLiteral("Tillvane has gone on from the copy of %1.")
             .arg(copy_day(recovery.copy_day)),
         read_back + QStringLiteral("\n\nThe damaged file is kept as %1")
                         .arg(shown_path(recovery.damaged_file)));
}

void BillingApp::copy_bills_into(const std::filesystem::path& folder)
{
    const auto copy = dated_copy_path(folder, today());
    copies->add(
        [copy](const std::atomic<bool>& stop) { return make_checked_copy(DB_PATH, copy, stop); },
        [this](const CheckedCopy& made) {
            QMetaObject::invokeMethod(
                this, [this, made] { take_copy_to(made); }, Qt::QueuedConnection);
        });
}

void BillingApp::take_copy_to(const CheckedCopy& made)
{
    if (made.result == CheckedCopy::Result::good) {
        return show_status(QStringLiteral("Copied the bills to %1 (%2).")
                               .arg(QString::fromStdString(made.file.string()),
                                    QLocale::c().formattedDataSize(static_cast<qint64>(made.bytes),
                                                                   1, QLocale::DataSizeSIFormat)));
    }
    std::fprintf(stderr, "tillvane: copy_bills_to failed: %s\n",
                 printable_line(made.reason).c_str());
    const QString words = failure_words("copy_bills_to", made.trouble, made.reason);
    if (made.result == CheckedCopy::Result::damaged)
        return tell_damaged_file(words);
    show_status(words);
}
