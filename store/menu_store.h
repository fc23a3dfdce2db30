#pragma once

#include "store/file_trouble.h"
#include "store/record_rows.h"
#include "store/shop_file.h"
#include "store/stored_rows.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The item catalogue, table `menu`. Names are not unique: a name saved again takes a new row, and
// the newest row, the one with the highest id, prices the name; the older rows are kept, replaced.
// Lookups scan the table: there is no index beyond the primary key.

void insert_menu_item(const ShopFile& shop, const QString& name, double price);

// Every item as id, name and price, in table order.
RecordRows load_menu_rows(const ShopFile& shop);

// Which of `items`, in table order, a later row of the same name has replaced.
std::vector<bool> replaced_rows(const RecordRows& items);

// Every item name in table order, duplicates included, each with its row's price: NaN where the
// stored price is no number.
struct CatalogueRows {
    TextRows names;
    std::vector<double> prices;
};
CatalogueRows load_catalogue_rows(const ShopFile& shop);

// The same read in two steps over one state of the file: the names, for the item box to list at
// once, and then their prices, row for row, which another thread may read meanwhile. Until the
// prices are read, or the read is dropped, the file is held in that state as by any read: a save
// waits for it.
class CatalogueRead {
public:
    // Begins the read and reads the names; throws as every read does.
    explicit CatalogueRead(const ShopFile& shop);
    ~CatalogueRead();
    CatalogueRead(const CatalogueRead&) = delete;
    CatalogueRead& operator=(const CatalogueRead&) = delete;

    TextRows take_names() { return std::move(names_); }
    // The price of each name read, and the end of the read.
    std::vector<double> read_prices();

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    TextRows names_;
    std::size_t names_read_ = 0;
};

// Whether an item is stored under exactly `name`, byte for byte.
bool menu_has_name(const ShopFile& shop, const QString& name);

// The price of the newest item whose name equals `name` exactly. Throws when that item's stored
// price is no finite number.
std::optional<double> find_menu_price(const ShopFile& shop, const QString& name);

// Thrown by find_menu_price for a stored price that is no number.
class PriceNotANumber : public FailureInWords {
public:
    explicit PriceNotANumber(const FailureInWords& words)
        : FailureInWords(words)
    {
    }
};
