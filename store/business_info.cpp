#include "store/business_info.h"

#include "store/database.h"

BusinessInfo get_business_settings()
{
    try {
        auto db = open_db();
        SQLite::Statement query(db, "SELECT name, phone, gst, currency FROM settings WHERE id = 1");
        if (!query.executeStep())
            return {};
        return {column_text(query.getColumn(0)), column_text(query.getColumn(1)),
                column_text(query.getColumn(2)), column_text(query.getColumn(3))};
    } catch (const std::exception&) {
        return {};
    }
}

void write_business_settings(const BusinessInfo& info)
{
    auto db = open_db();
    SQLite::Transaction transaction(db);
    SQLite::Statement upsert(db, "INSERT INTO settings (id, name, phone, gst, currency) "
                                 "VALUES (1, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET name = excluded.name, "
                                 "phone = excluded.phone, gst = excluded.gst, "
                                 "currency = excluded.currency");
    bind_text(upsert, 1, info.name);
    bind_text(upsert, 2, info.phone);
    bind_text(upsert, 3, info.gst);
    bind_text(upsert, 4, info.currency);
    upsert.exec();
    transaction.commit();
}
