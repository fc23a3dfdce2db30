#include "store/business_info.h"

#include "store/database.h"

namespace {

// The settings row with id 1, or the defaults when there is none.
BusinessInfo read_settings_row(SQLite::Database& db)
{
    SQLite::Statement query(db, "SELECT name, phone, gst, currency FROM settings WHERE id = 1");
    if (!query.executeStep())
        return {};
    return {column_text(query.getColumn(0)), column_text(query.getColumn(1)),
            column_text(query.getColumn(2)), column_text(query.getColumn(3))};
}

} // namespace

BusinessInfo get_business_settings(const ShopFile& shop)
{
    auto db = open_db(shop);
    return read_settings_row(db);
}

BusinessInfo write_business_settings(const ShopFile& shop, const BusinessInfo& info)
{
    auto db = open_db(shop);
    SQLite::Transaction transaction(db);
    // An update, and an insert only when no row changed: a settings table made elsewhere may
    // have an id that is no primary key, on which an upsert could not even be prepared.
    const auto bind_fields = [&info](SQLite::Statement& statement) {
        bind_text(statement, 1, info.name);
        bind_text(statement, 2, info.phone);
        bind_text(statement, 3, info.gst);
        bind_text(statement, 4, info.currency);
    };
    SQLite::Statement update(db, "UPDATE settings SET name = ?, phone = ?, gst = ?, currency = ? "
                                 "WHERE id = 1");
    bind_fields(update);
    if (update.exec() == 0) {
        SQLite::Statement insert(db, "INSERT INTO settings (id, name, phone, gst, currency) "
                                     "VALUES (1, ?, ?, ?, ?)");
        bind_fields(insert);
        insert.exec();
    }
    // Read back before the commit: what is returned is exactly what the commit stores, and a
    // failing read stores nothing.
    BusinessInfo stored = read_settings_row(db);
    transaction.commit();
    return stored;
}
