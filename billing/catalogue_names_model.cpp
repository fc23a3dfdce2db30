/*
 * Serves one list built from two stores laid end to end: the rows of the last read, then the rows
 * added since. A full read replaces the first store and filters or empties the second, while
 * prices may arrive later and are paired with names by position. Lookups turn a row into text one
 * at a time, and an exact search compares stored UTF-8 bytes, so no text is made for names that
 * are valid UTF-8.
 */
#include "billing/catalogue_names_model.h"

#include "text/shown_text.h"
#include "widgets/model_rows.h"

void CatalogueNamesModel::set_names(CatalogueRows catalogue, NamesAdded added)
{
    beginResetModel();
    catalogue_ = std::move(catalogue);
    CatalogueRows kept;
    // The new rows must already be in place, as read_holds searches them. An added "Tea" at 10
    // goes if the read has "Tea" at 10, but stays if it has it only at 12.
    if (added == NamesAdded::kept) {
        for (std::size_t row = 0; row < added_.names.size(); ++row) {
            const std::string_view name = added_.names.bytes(row);
            if (!read_holds(name, added_.prices[row])) {
                kept.names.append(name.data(), name.size());
                kept.prices.push_back(added_.prices[row]);
            }
        }
    }
    added_ = std::move(kept);
    endResetModel();
}

void CatalogueNamesModel::set_prices(std::vector<double> prices)
{
    // Prices belong to names by position alone, so a list of another length is dropped whole.
    if (prices.size() != catalogue_.names.size())
        return;
    catalogue_.prices = std::move(prices);
    if (!catalogue_.prices.empty())
        emit dataChanged(index(0), index(static_cast<int>(catalogue_.prices.size()) - 1));
}

bool CatalogueNamesModel::read_holds(std::string_view name, double price) const
{
    // NaN equals nothing, so a row whose price is not read yet never counts as holding the name.
    for (std::size_t row = 0; row < catalogue_.names.size(); ++row) {
        if (catalogue_.names.bytes(row) == name && this->price(row) == price)
            return true;
    }
    return false;
}

void CatalogueNamesModel::add_name(const QString& name, double price)
{
    // Taken before the append, while the row count is still the new row's index.
    const int row = static_cast<int>(rows());
    const QByteArray utf8 = name.toUtf8();
    beginInsertRows({}, row, row);
    added_.names.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    added_.prices.push_back(price);
    endInsertRows();
}

std::string_view CatalogueNamesModel::bytes(std::size_t row) const
{
    const std::size_t read = catalogue_.names.size();
    // With 3 names read, row 4 is added row 1.
    return row < read ? catalogue_.names.bytes(row) : added_.names.bytes(row - read);
}

QString CatalogueNamesModel::text(std::size_t row) const
{
    const std::size_t read = catalogue_.names.size();
    return row < read ? catalogue_.names.text(row) : added_.names.text(row - read);
}

int CatalogueNamesModel::rowCount(const QModelIndex& parent) const
{
    return view_row_count(parent, rows());
}

QVariant CatalogueNamesModel::data(const QModelIndex& index, int role) const
{
    if (!is_name_role(role) || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The list shows what tells names apart; the box takes the name itself.
    const QString name = text(static_cast<std::size_t>(index.row()));
    return role == Qt::EditRole ? name : with_visible_formatting(name);
}

QModelIndexList CatalogueNamesModel::match(const QModelIndex& start, int role,
                                           const QVariant& value, int hits,
                                           Qt::MatchFlags flags) const
{
    // Wrapping decides which rows are visited, not how they compare, so it is set aside here and
    // tested again below.
    const Qt::MatchFlags how = flags & ~Qt::MatchFlags(Qt::MatchWrap);
    const bool exact_text =
        how == Qt::MatchExactly || how == (Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!exact_text || !is_name_role(role) || !start.isValid() ||
        value.userType() != QMetaType::QString)
        return QAbstractListModel::match(start, role, value, hits, flags);

    const QString wanted = value.toString();
    const QByteArray wanted_utf8 = wanted.toUtf8();
    const std::string_view wanted_bytes(wanted_utf8.constData(),
                                        static_cast<std::size_t>(wanted_utf8.size()));
    const auto equals_wanted = [&](std::size_t row) {
        const std::string_view stored = bytes(row);
        if (stored == wanted_bytes)
            return true;
        // Bytes that are not UTF-8 read as replacement characters, which the user may have
        // typed or picked too.
        return !QByteArrayView(stored.data(), static_cast<qsizetype>(stored.size()))
                    .isValidUtf8() &&
               text(row) == wanted;
    };

    QModelIndexList found;
    const int rows = rowCount();
    const int first = start.row();
    const int searched = flags.testFlag(Qt::MatchWrap) ? rows : rows - first;
    // From row 3 of 5, wrapping visits 3, 4, 0, 1, 2; otherwise only 3 and 4. Negative `hits` sets
    // no limit.
    for (int step = 0; step < searched && (hits < 0 || found.size() < hits); ++step) {
        const int row = (first + step) % rows;
        if (equals_wanted(static_cast<std::size_t>(row)))
            found.append(index(row));
    }
    return found;
}
