#include "app/start_up.h"

#include "app/app_tr.h"
#include "app/billing_app.h"
#include "app/read_back_progress.h"
#include "store/daily_copies.h"
#include "store/data_path.h"
#include "store/file_trouble.h"
#include "store/recovery.h"
#include "widgets/action_runner.h"
#include "widgets/confirmation.h"
#include "widgets/failure_words.h"

#include <QDateTime>
#include <QTimer>

#include <exception>
#include <vector>

namespace {

// The details: which file, and what to do. SQLite's reason is on standard error.
QString details(const std::filesystem::path& file, const QString& what_to_do)
{
    //: The start-up dialog's details: the shop's file, and what the shopkeeper can do.
    return app::Tr::tr("File: %1\n\n%2").arg(path_words(file), what_to_do);
}

// The system's reason is on standard error.
void tell_folder_failure(const std::filesystem::path& folder)
{
    tell(nullptr, Tone::warning, app::Tr::tr("Tillvane cannot make its data folder."),
         app::Tr::tr("Folder: %1\n\nSomething else may stand at that path (a file named "
                     ".tillvane in the home folder), or the home folder may not be writable or "
                     "the disk full. Move it aside or make room, and start Tillvane again.")
             .arg(path_words(folder)));
}

void tell_recovery_later(BillingApp& window, const Recovery& recovery)
{
    // A zero timer fires only once the event loop runs, by which time main has shown the window.
    // The recovery is copied, as the caller's own is gone by then, and the call is dropped if the
    // window is destroyed first.
    QTimer::singleShot(0, &window, [&window, recovery] { window.tell_recovery(recovery); });
}

// Each read-back an earlier start began and did not finish, and each damaged file kept beside
// the shop's file with bills the shop's file lacks, is told, and read back now if the shopkeeper
// will. Returns what was read back.
std::vector<Recovery> finish_read_backs(const ShopFile& shop)
{
    std::vector<Recovery> recovered;
    for (const ReadBack& begun : unfinished_read_backs(shop)) {
        const Answer answer =
            ask_three_ways(nullptr, read_back_question(begun), read_back_question_details(begun),
                           //: Recovers into the shop's file the bills a damaged file holds.
                           app::Tr::tr("Read them back"),
                           //: Asks again at the next start.
                           app::Tr::tr("Later"),
                           //: Leaves the damaged file's bills out of the shop's file for good.
                           app::Tr::tr("Leave them out"));
        if (answer == Answer::first) {
            if (auto recovery = read_back_with_progress(nullptr, shop, begun))
                recovered.push_back(*recovery);
        } else if (answer == Answer::third) {
            leave_damaged_file_telling(nullptr, shop, begun);
        }
    }
    return recovered;
}

// Tells why the shop's file could not be opened. Where it is damaged and a good copy of it is
// kept, and the start has not gone on from one already, offers to go on from that copy, and
// puts it in the file's place when the shopkeeper will. Returns the read-back so begun, or
// nothing when the program is to end.
std::optional<ReadBack> go_on_after(const ShopFile& shop, const std::exception& failure,
                                    bool gone_on)
{
    write_error_line("cannot open the database " + shop.DB_PATH.string() + ": " + failure.what());
    // A file where the data folder goes is left alone when the path is chosen.
    std::error_code no_folder;
    if (!std::filesystem::is_directory(shop.DB_PATH.parent_path(), no_folder)) {
        tell_folder_failure(shop.DB_PATH.parent_path());
        return std::nullopt;
    }
    const FileTrouble trouble = trouble_of(failure);
    const auto [text, what_to_do] = start_up_words(trouble);
    const auto copy = newest_copy(shop.copies_folder);
    if (trouble != FileTrouble::damaged || !copy || gone_on) {
        tell(nullptr, Tone::warning, text,
             details(shop.DB_PATH, trouble == FileTrouble::damaged && !copy
                                       ? app::Tr::tr("The file is left as it is. There is no "
                                                     "good copy of it to go on from.")
                                       : what_to_do));
        return std::nullopt;
    }
    if (!ask_after_failure(nullptr, text, details(shop.DB_PATH, go_on_offer(*copy)),
                           app::Tr::tr("Go on from the copy"),
                           //: Closes Tillvane rather than going on from the copy.
                           app::Tr::tr("Close")))
        return std::nullopt;
    try {
        return put_best_copy_in_place(shop, QDateTime::currentDateTime());
    } catch (const NoGoodCopy& none) {
        write_error_line(std::string(none.what()) + " " + none.failures);
        tell_no_good_copy(nullptr, shop, none);
    } catch (const std::exception& cannot) {
        write_error_line(cannot.what());
        tell(nullptr, Tone::warning, app::Tr::tr("Tillvane could not go on from the copy."),
             failure_words(Action::go_on_from_newest_copy, cannot) + QStringLiteral("\n\n") +
                 app::Tr::tr("The damaged file is where it was."));
    }
    return std::nullopt;
}

} // namespace

std::optional<ShopFile> choose_shop_file()
{
    try {
        return ShopFile(get_data_path("business_data.db"));
    } catch (const std::exception& failure) {
        write_error_line(std::string("cannot prepare the data folder: ") + failure.what());
        return std::nullopt;
    }
}

std::unique_ptr<BillingApp> open_window(const std::optional<ShopFile>& chosen,
                                        const BillingAppOptions& options)
{
    if (!chosen) {
        tell_folder_failure(home_directory() / ".tillvane");
        return nullptr;
    }
    const ShopFile& shop = *chosen;
    std::vector<Recovery> recovered = finish_read_backs(shop);
    for (bool gone_on = false;; gone_on = true) {
        try {
            auto window = std::make_unique<BillingApp>(shop, options);
            for (const Recovery& recovery : recovered)
                tell_recovery_later(*window, recovery);
            return window;
        } catch (const std::exception& failure) {
            const std::optional<ReadBack> begun = go_on_after(shop, failure, gone_on);
            if (!begun)
                return nullptr;
            // A read-back that does not finish has told what stands; the shop goes on from the
            // copy meanwhile.
            if (auto recovery = read_back_with_progress(nullptr, shop, *begun))
                recovered.push_back(*recovery);
        }
    }
}
