/*
 * Turns a failure into the line a user reads: what did not happen, a colon, why, and often what to
 * do next. The handler's name picks the first part from a table and the kind of file trouble picks
 * the rest; the raw reason shows only where no trouble was recognised. When an exception has
 * another nested in it, the inner one is judged as the cause and the outer one's message heads the
 * line.
 */
#include "app/failure_words.h"

#include <cstring>

namespace {

// The pointers are not owned. The table's rows point at literals, but the fallback of action_of
// keeps the caller's pointer, so an Action must not outlive the name it was looked up with.
struct Action {
    const char* handler_name;
    const char* not_done; // what did not happen
};

constexpr Action actions[] = {
    {"save_and_print", "Not saved"},
    {"save_menu_item", "Item not saved"},
    {"update_settings", "Settings not saved"},
    {"add_item_to_bill", "Not added"},
    {"delayed_init", "The items could not be read"},
    {"select_frame", "Not shown"},
    {"show_takings_of_row", "The day's takings could not be read"},
    {"copy_bills_to", "Not copied"},
    {"make_daily_copy", "No copy of the bills was made today"},
    {"go_on_from_newest_copy", "Not gone on from the copy"},
    {"read_back", "Not read back"},
};

Action action_of(const char* handler_name)
{
    for (const Action& action : actions) {
        if (std::strcmp(action.handler_name, handler_name) == 0)
            return action;
    }
    // A handler without a row still gets a whole line: the reason "x" with no file trouble reads
    // "Not done: x."
    return {handler_name, "Not done"};
}

QString why(FileTrouble trouble)
{
    // There is no default, so a compiler that checks enum switches can point out a new kind of
    // trouble that has no words. Each text starts in lower case, as it follows a colon.
    switch (trouble) {
    case FileTrouble::busy:
        return QStringLiteral("the shop's file was busy for 5 seconds (another program is using "
                              "it).");
    case FileTrouble::damaged:
        return QStringLiteral("the shop's file is damaged, and nothing more can be saved in it "
                              "safely.");
    case FileTrouble::disk_full:
        return QStringLiteral("the disk is full.");
    case FileTrouble::read_only:
        return QStringLiteral("the shop's file cannot be written (it or its folder is "
                              "read-only).");
    case FileTrouble::cannot_open:
        return QStringLiteral("the shop's file could not be opened (it may have been moved, or "
                              "its folder removed).");
    case FileTrouble::disk_error:
        return QStringLiteral("the disk failed while reading or writing the shop's file.");
    case FileTrouble::none:
        break;
    }
    return {};
}

QString what_to_do(FileTrouble trouble, const Action& action)
{
    QString advice;
    // For busy, most actions get " Try again." and a bill " Nothing was stored; try again."
    // Read-only and cannot-open go on with empty advice, so that a bill can still say nothing was
    // stored.
    if (trouble == FileTrouble::busy || trouble == FileTrouble::disk_error)
        advice = QStringLiteral("try again.");
    else if (trouble == FileTrouble::disk_full)
        advice = QStringLiteral("free some space on the disk and try again.");
    else if (trouble != FileTrouble::read_only && trouble != FileTrouble::cannot_open)
        return {};
    // A failed save of a bill leaves nothing behind, whatever the disk did.
    if (std::strcmp(action.handler_name, "save_and_print") == 0)
        return advice.isEmpty() ? QStringLiteral(" Nothing was stored.")
                                : QStringLiteral(" Nothing was stored; ") + advice;
    if (advice.isEmpty())
        return {};
    advice[0] = advice[0].toUpper();
    return u' ' + advice;
}

QString as_sentence(const char* reason)
{
    QString text = QString::fromUtf8(reason);
    if (!text.isEmpty() && !text.endsWith(u'.'))
        text += u'.';
    return text;
}

QString reason_words(FileTrouble trouble, const char* reason, const Action& action)
{
    if (trouble == FileTrouble::none)
        return as_sentence(reason);
    return why(trouble) + what_to_do(trouble, action);
}

// The failure that ended the action: the one nested in `failure`, or itself.
template <typename Use> auto with_cause(const std::exception& failure, Use use)
{
    // Only one level is unwrapped. With nothing nested, rethrow_if_nested returns and `failure`
    // itself is used, as it is when the nested object is not a std::exception. `use` runs inside
    // the handler, while the cause is alive, and must not keep a reference to it.
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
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
    // Without this check a plain failure would be taken as its own cause and read "x: x".
    if (!dynamic_cast<const std::nested_exception*>(&failure))
        return failure.what();
    return with_cause(failure, [&failure](const std::exception& cause) {
        return std::string(failure.what()) + ": " + cause.what();
    });
}

QString failure_words(const char* handler_name, const std::exception& failure)
{
    const Action action = action_of(handler_name);
    const QString head = dynamic_cast<const std::nested_exception*>(&failure)
                             ? QString::fromUtf8(failure.what())
                             : QString::fromUtf8(action.not_done);
    return with_cause(failure, [&](const std::exception& cause) {
        return head + QStringLiteral(": ") + reason_words(trouble_of(cause), cause.what(), action);
    });
}

// For a failure that arrives as values instead of an exception, so the head comes from the table.
QString failure_words(const char* handler_name, FileTrouble trouble, const std::string& reason)
{
    const Action action = action_of(handler_name);
    return QString::fromUtf8(action.not_done) + QStringLiteral(": ") +
           reason_words(trouble, reason.c_str(), action);
}

QString day_words(QDate day)
{
    return day.toString(QStringLiteral("d MMMM yyyy"));
}

QString path_words(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

QString go_on_offer(const DatedCopy& copy)
{
    // The blank line divides the offer: tell_damaged_file puts only the part before it in the
    // status line. Both values go into one arg call, so a "%1" within the path is left as it is.
    return QStringLiteral("The newest good copy is from %1: %2\n\nTillvane can go on from that "
                          "copy. The damaged file is kept beside it under a dated name, and "
                          "every later bill it still holds is read back.")
        .arg(day_words(copy.day), path_words(copy.file));
}
