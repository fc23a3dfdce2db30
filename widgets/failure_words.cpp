#include "widgets/failure_words.h"

#include "store/path_text.h"
#include "widgets/enum_table.h"
#include "widgets/widgets_tr.h"

#include <QCoreApplication>

#include <array>

namespace {

// The words for each kind of trouble with the shop's file, in FileTrouble's order. A failed save
// of a bill leaves nothing behind, whatever the disk did, and its words say so.
struct TroubleWords {
    FileTrouble trouble;
    const char* why;           // after what did not happen: "Not added: the disk is full. …"
    const char* why_bill_lost; // the same after a bill not saved
    const char* at_start;      // the start-up dialog's heading, when the file will not open
    const char* what_to_do;    // under it
};

constexpr const char* cannot_open_at_start =
    QT_TRANSLATE_NOOP("Widgets", "Tillvane cannot open the shop's file.");
constexpr const char* check_the_folder = QT_TRANSLATE_NOOP(
    "Widgets",
    "Check that the data folder is a folder, that the file in it is the shop's, and that both "
    "are yours to write; then start Tillvane again.");
constexpr const char* damaged_why = QT_TRANSLATE_NOOP(
    "Widgets", "the shop's file is damaged, and nothing more can be saved in it safely.");

constexpr std::array<TroubleWords, 7> trouble_words{{
    {FileTrouble::none, "", "", cannot_open_at_start, check_the_folder},
    {FileTrouble::busy,
     QT_TRANSLATE_NOOP("Widgets", "the shop's file was busy for 5 seconds (another program is "
                                  "using it). Try again."),
     QT_TRANSLATE_NOOP("Widgets", "the shop's file was busy for 5 seconds (another program is "
                                  "using it). Nothing was stored; try again."),
     QT_TRANSLATE_NOOP("Widgets", "Another program is using the shop's file."),
     QT_TRANSLATE_NOOP("Widgets", "Close the other program, and start Tillvane again.")},
    {FileTrouble::damaged, damaged_why, damaged_why,
     QT_TRANSLATE_NOOP("Widgets", "The shop's file is damaged, and Tillvane cannot open it."),
     QT_TRANSLATE_NOOP("Widgets", "The file is left as it is.")},
    {FileTrouble::disk_full,
     QT_TRANSLATE_NOOP("Widgets", "the disk is full. Free some space on the disk and try again."),
     QT_TRANSLATE_NOOP("Widgets",
                       "the disk is full. Nothing was stored; free some space on the disk and try "
                       "again."),
     QT_TRANSLATE_NOOP("Widgets", "The disk is full, and Tillvane cannot open the shop's file."),
     QT_TRANSLATE_NOOP("Widgets", "Free some space on the disk, and start Tillvane again.")},
    {FileTrouble::read_only,
     QT_TRANSLATE_NOOP("Widgets",
                       "the shop's file cannot be written (it or its folder is read-only)."),
     QT_TRANSLATE_NOOP("Widgets", "the shop's file cannot be written (it or its folder is "
                                  "read-only). Nothing was stored."),
     QT_TRANSLATE_NOOP("Widgets", "Tillvane may not write to the shop's file."),
     QT_TRANSLATE_NOOP(
         "Widgets",
         "The file or its folder is read-only, or belongs to another user. Make it yours to write, "
         "and start Tillvane again.")},
    {FileTrouble::cannot_open,
     QT_TRANSLATE_NOOP(
         "Widgets",
         "the shop's file could not be opened (it may have been moved, or its folder removed)."),
     QT_TRANSLATE_NOOP("Widgets", "the shop's file could not be opened (it may have been moved, "
                                  "or its folder removed). Nothing was stored."),
     cannot_open_at_start, check_the_folder},
    {FileTrouble::disk_error,
     QT_TRANSLATE_NOOP("Widgets",
                       "the disk failed while reading or writing the shop's file. Try again."),
     QT_TRANSLATE_NOOP("Widgets", "the disk failed while reading or writing the shop's file. "
                                  "Nothing was stored; try again."),
     QT_TRANSLATE_NOOP("Widgets", "The disk failed while Tillvane read the shop's file."),
     QT_TRANSLATE_NOOP(
         "Widgets",
         "The disk may be failing. Copy the data folder to another disk before anything else, and "
         "start Tillvane again.")},
}};

// Stops the build when the rows leave the enum's order or do not end at disk_error, so a new
// trouble needs its row in the matching place.
static_assert(in_enum_order(trouble_words, &TroubleWords::trouble, FileTrouble::disk_error));

const TroubleWords& words_of(FileTrouble trouble)
{
    return row_of(trouble_words, trouble);
}

// Why the action failed: the trouble with the file, or the program's own words; the words of
// SQLite, the system or anything else are for standard error alone.
QString reason_words(FileTrouble trouble, const QString& own_words, Action action)
{
    if (trouble != FileTrouble::none) {
        const TroubleWords& words = words_of(trouble);
        return QCoreApplication::translate(
            "Widgets", action == Action::save_and_print ? words.why_bill_lost : words.why);
    }
    if (!own_words.isEmpty())
        return own_words;
    return widgets::Tr::tr("it failed in a way Tillvane has no words for; the details are "
                           "written to standard error.");
}

QString not_done_because(const QString& not_done, const QString& reason)
{
    //: What did not happen, then why: "Not saved: the disk is full."
    return widgets::Tr::tr("%1: %2").arg(not_done, reason);
}

// The failure that ended the action: the one nested in `failure`, or itself.
template <typename Use> auto with_cause(const std::exception& failure, Use use)
{
    try {
        // Throws the nested exception if there is one and otherwise simply returns, which leads to
        // the last line. Only one level is opened: a cause that nests another is itself handed to
        // `use`. A cause that is no std::exception is swallowed, and `failure` stands in for it.
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        // The cause may be gone once this handler ends, so `use` must return a value of its own,
        // not a pointer such as what().
        return use(cause);
    } catch (...) {
    }
    return use(failure);
}

} // namespace

FileTrouble trouble_in(const std::exception& failure)
{
    return with_cause(failure, [](const std::exception& cause) { return trouble_of(cause); });
}

std::string reason_in(const std::exception& failure)
{
    // Without this, with_cause() would hand a plain failure back as its own cause and its text
    // would appear twice. A failure "a" that nests "b" gives "a: b".
    if (!dynamic_cast<const std::nested_exception*>(&failure))
        return failure.what();
    return with_cause(failure, [&failure](const std::exception& cause) {
        return std::string(failure.what()) + ": " + cause.what();
    });
}

QString failure_words(Action action, const std::exception& failure)
{
    const auto* done_first = dynamic_cast<const FailureInWords*>(&failure);
    const QString head = dynamic_cast<const std::nested_exception*>(&failure) && done_first
                             ? done_first->words()
                             : not_done_words(action);
    return with_cause(failure, [&](const std::exception& cause) {
        const auto* in_words = dynamic_cast<const FailureInWords*>(&cause);
        return not_done_because(
            head,
            reason_words(trouble_of(cause), in_words ? in_words->words() : QString(), action));
    });
}

QString failure_words(Action action, FileTrouble trouble, const QString& own_words)
{
    return not_done_because(not_done_words(action), reason_words(trouble, own_words, action));
}

QString copies_locked_words(const std::filesystem::path& lock)
{
    return widgets::Tr::tr("No copy of the bills was made today: the lock %1 could not be taken "
                           "within 5 seconds (another Tillvane may be copying, or the folder of "
                           "copies cannot be written).")
        .arg(path_words(lock));
}

std::pair<QString, QString> start_up_words(FileTrouble trouble)
{
    const TroubleWords& words = words_of(trouble);
    return {QCoreApplication::translate("Widgets", words.at_start),
            QCoreApplication::translate("Widgets", words.what_to_do)};
}

QString damaged_file_sentence()
{
    return widgets::Tr::tr("The shop's file is damaged, and nothing more can be saved in it "
                           "safely.");
}

QString day_words(QDate day)
{
    return day.toString(QStringLiteral("dd-MM-yyyy"));
}

QString path_words(const std::filesystem::path& path)
{
    return path_text(path);
}

QString newest_copy_words(const DatedCopy& copy)
{
    return widgets::Tr::tr("The newest good copy is from %1: %2")
        .arg(day_words(copy.day), path_words(copy.file));
}

QString go_on_offer(const DatedCopy& copy)
{
    return widgets::Tr::tr("The newest good copy is from %1: %2\n\nTillvane can go on from that "
                           "copy. The damaged file is kept beside it under a dated name, and "
                           "every later bill it still holds is read back.")
        .arg(day_words(copy.day), path_words(copy.file));
}
