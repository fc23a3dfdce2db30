#include "store/menu_store.h"

#include "store/database.h"
#include "store/store_tr.h"
#include "text/shown_text.h"
#include "text/unicode_text.h"

#include <QCoreApplication>
#include <QHashFunctions>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <string_view>

void insert_menu_item(const ShopFile& shop, const QString& name, double price)
{
    auto db = open_db(shop);
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, ?)");
    bind_text(insert, 1, name);
    insert.bind(2, price);
    insert.exec();
    transaction.commit();
}

RecordRows load_menu_rows(const ShopFile& shop)
{
    // By name: a catalogue made by another program may keep its columns in another order.
    return load_record_rows(shop, {"id, item_name, price", "menu", "rowid", false});
}

namespace {

// The price, and whether it is a number: a number, or text that SQLite itself reads as a number
// ("12.5" in a catalogue whose price column holds text). Compared with its own numeric cast,
// such text takes numeric affinity and equals it. Other text, NULL and BLOBs are no price.
const char* const price_and_whether_a_number =
    "price, typeof(price) IN ('integer', 'real') OR "
    "(typeof(price) = 'text' AND price = CAST(price AS NUMERIC))";

// The same test, with the cast made only of text, for a whole catalogue read at once: the
// price, and of text whether it is a number; nothing of other values, whose type tells.
const char* const price_and_whether_text_is_a_number =
    "price, CASE WHEN typeof(price) = 'text' THEN price = CAST(price AS NUMERIC) END";

double price_of(const SQLite::Column& price, const SQLite::Column& text_is_a_number)
{
    switch (price.getType()) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return price.getDouble();
    case SQLITE_TEXT:
        if (text_is_a_number.getInt() == 1)
            return price.getDouble();
        return std::numeric_limits<double>::quiet_NaN();
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

} // namespace

std::vector<bool> replaced_rows(const RecordRows& items)
{
    // From the last row back, each name is looked up among the later ones, kept in an
    // open-addressed table under half full: each slot a row plus one (0 when empty) and its
    // name's hash, so that a lookup compares names only where their hashes are the same.
    struct Slot {
        std::uint32_t row = 0;
        std::uint32_t hash = 0;
    };
    const std::size_t rows = items.size();
    std::vector<bool> replaced(rows, false);
    std::vector<Slot> later(std::bit_ceil(2 * rows + 2));
    const std::size_t mask = later.size() - 1;
    std::size_t row = rows;
    items.each_from_last([&](const RecordRow& item) {
        --row;
        const std::string_view name = items.bytes_at(item.text);
        const auto hash = static_cast<std::uint32_t>(
            qHash(QByteArrayView(name.data(), static_cast<qsizetype>(name.size()))));
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            if (later[slot].row == 0) {
                later[slot] = {static_cast<std::uint32_t>(row + 1), hash};
                break;
            }
            if (later[slot].hash == hash && items.bytes(later[slot].row - 1) == name) {
                replaced[row] = true;
                break;
            }
        }
    });
    return replaced;
}

CatalogueRows load_catalogue_rows(const ShopFile& shop)
{
    // In one pass, which holds less at its peak than the two steps of CatalogueRead: at a
    // million names, 20 MB less of the program's resident memory once they are listed.
    auto db = open_db(shop);
    SQLite::Statement query(db, std::string("SELECT item_name, ") +
                                    price_and_whether_text_is_a_number + " FROM menu");
    CatalogueRows rows;
    read_rows<3>(query, [&rows](const SQLite::Column& name, const SQLite::Column& price,
                                const SQLite::Column& text_is_a_number) {
        rows.names.append(name.getText(), static_cast<std::size_t>(name.getBytes()));
        rows.prices.push_back(price_of(price, text_is_a_number));
    });
    return rows;
}

// One connection in one read transaction: both steps read the file as it stood at the first.
struct CatalogueRead::Connection {
    explicit Connection(const ShopFile& shop)
        : db(open_db(shop))
        , transaction(db)
    {
    }
    SQLite::Database db;
    SQLite::Transaction transaction;
};

CatalogueRead::CatalogueRead(const ShopFile& shop)
    : connection_(std::make_unique<Connection>(shop))
{
    SQLite::Statement query(connection_->db, "SELECT item_name FROM menu");
    read_rows<1>(query, [this](const SQLite::Column& name) {
        names_.append(name.getText(), static_cast<std::size_t>(name.getBytes()));
    });
    names_read_ = names_.size();
}

CatalogueRead::~CatalogueRead() = default;

std::vector<double> CatalogueRead::read_prices()
{
    std::vector<double> prices;
    // As many as the names, held at once: no copy of them on the way.
    prices.reserve(names_read_);
    {
        SQLite::Statement query(connection_->db, std::string("SELECT ") +
                                                     price_and_whether_text_is_a_number +
                                                     " FROM menu");
        read_rows<2>(
            query, [&prices](const SQLite::Column& price, const SQLite::Column& text_is_a_number) {
                prices.push_back(price_of(price, text_is_a_number));
            });
    }
    // Nothing was written: the end of the read lets go of the file.
    connection_->transaction.commit();
    connection_.reset();
    return prices;
}

bool menu_has_name(const ShopFile& shop, const QString& name)
{
    auto db = open_db(shop);
    SQLite::Statement query(db, "SELECT 1 FROM menu WHERE item_name = ? COLLATE BINARY LIMIT 1");
    bind_text(query, 1, name);
    return query.executeStep();
}

namespace {

// The price column of the first row `query` finds, or nothing when it finds none.
std::optional<double> price_found(SQLite::Statement& query, const QString& name)
{
    if (!query.executeStep())
        return std::nullopt;
    const double price = query.getColumn(0).getDouble();
    if (query.getColumn(1).getInt() != 1 || !std::isfinite(price))
        // The message is shown in the window: the name in it is shown, never obeyed.
        throw PriceNotANumber(FailureInWords::in<store::Tr>(
            QT_TRANSLATE_NOOP("Store", "the stored price of \"%1\" is not a number."),
            isolated(with_visible_formatting(name))));
    return price;
}

} // namespace

std::optional<double> find_menu_price(const ShopFile& shop, const QString& name)
{
    auto db = open_db(shop);
    // A number, or text that SQLite itself reads as a number ("12.5" in a catalogue whose price
    // column holds text): compared with its own numeric cast, such text takes numeric affinity
    // and equals it. Other text, NULL and BLOBs are no price. The name is compared byte for byte,
    // also where another program declared the column to ignore case.
    SQLite::Statement query(db,
                            std::string("SELECT ") + price_and_whether_a_number +
                                " FROM menu WHERE item_name = ? COLLATE BINARY ORDER BY id DESC");
    bind_text(query, 1, name);
    if (const std::optional<double> price = price_found(query, name))
        return price;
    if (!name.contains(QChar::ReplacementCharacter))
        return std::nullopt;

    // A name another program stored in bytes that are not UTF-8 is listed with U+FFFD in place
    // of each broken sequence, and no text binds to its bytes: the row it was picked from is
    // found by how it reads.
    SQLite::Statement rows(db, "SELECT id, item_name FROM menu ORDER BY id DESC");
    while (rows.executeStep()) {
        const SQLite::Column stored = rows.getColumn(1);
        const char* bytes = stored.getText();
        const QByteArrayView utf8(bytes, stored.getBytes());
        if (utf8.isValidUtf8() || text_from_utf8(bytes, utf8.size()) != name)
            continue;
        SQLite::Statement row(db, std::string("SELECT ") + price_and_whether_a_number +
                                      " FROM menu WHERE id = ?");
        row.bind(1, rows.getColumn(0).getInt64());
        return price_found(row, name);
    }
    return std::nullopt;
}
