#include "store/daily_copies.h"

#include "store/data_path.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <set>
#include <system_error>

namespace {

constexpr int days_kept = 30;
constexpr int months_kept = 12;

int month_number(QDate day)
{
    return day.year() * 12 + day.month() - 1;
}

} // namespace

std::filesystem::path copies_folder()
{
    return DB_PATH.parent_path() / "backups";
}

std::filesystem::path dated_copy_path(const std::filesystem::path& folder, QDate day)
{
    const QString name =
        QStringLiteral("business_data-%1.db").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
    return folder / name.toStdString();
}

std::vector<DatedCopy> dated_copies(const std::filesystem::path& folder)
{
    static const QRegularExpression copy_name(
        QStringLiteral("^business_data-(\\d{4}-\\d{2}-\\d{2})\\.db$"));
    std::vector<DatedCopy> copies;
    std::error_code unreadable;
    for (std::filesystem::directory_iterator entry(folder, unreadable), end;
         !unreadable && entry != end; entry.increment(unreadable)) {
        const auto match =
            copy_name.match(QString::fromStdString(entry->path().filename().string()));
        const QDate day = match.hasMatch()
                              ? QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd"))
                              : QDate();
        std::error_code not_a_file;
        if (day.isValid() && entry->is_regular_file(not_a_file))
            copies.push_back({day, entry->path()});
    }
    std::sort(copies.begin(), copies.end(),
              [](const DatedCopy& a, const DatedCopy& b) { return a.day > b.day; });
    return copies;
}

std::optional<DatedCopy> newest_copy(const std::filesystem::path& folder)
{
    auto copies = dated_copies(folder);
    if (copies.empty())
        return std::nullopt;
    return copies.front();
}

std::vector<QDate> days_to_keep(std::vector<QDate> days, QDate today)
{
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::vector<QDate> kept;
    std::set<int> months_seen;
    for (const QDate day : days) {
        const int month = month_number(day);
        const bool newest_of_its_month = months_seen.insert(month).second;
        const bool recent = day > today.addDays(-days_kept);
        const bool recent_month = month_number(today) - month < months_kept;
        if (day == days.front() || recent || (recent_month && newest_of_its_month))
            kept.push_back(day);
    }
    return kept;
}

void remove_old_copies(const std::filesystem::path& folder, QDate today)
{
    const auto copies = dated_copies(folder);
    std::vector<QDate> days;
    for (const auto& copy : copies)
        days.push_back(copy.day);
    const auto kept = days_to_keep(days, today);
    for (const auto& copy : copies) {
        if (std::find(kept.begin(), kept.end(), copy.day) == kept.end()) {
            std::error_code ignored;
            std::filesystem::remove(copy.file, ignored);
        }
    }
}

CheckedCopy make_daily_copy(QDate day, const std::atomic<bool>& stop)
{
    const auto folder = copies_folder();
    std::error_code cannot_create;
    if (std::filesystem::create_directory(folder, cannot_create)) {
        // The copies hold the shop's sales, as the folder above does: for its owner's eyes.
        std::error_code no_modes;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, no_modes);
    }
    CheckedCopy made = make_checked_copy(DB_PATH, dated_copy_path(folder, day), stop);
    if (made.result == CheckedCopy::Result::good)
        remove_old_copies(folder, day);
    return made;
}
