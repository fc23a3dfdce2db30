#pragma once

#include "store/record_rows.h"
#include "store/stored_rows.h"

#include <QString>

#include <optional>

// The item catalogue, table `menu`. Names are not unique; the row with the lowest id prices a
// name. Lookups scan the table: there is no index beyond the primary key.

void insert_menu_item(const QString& name, double price);

// Every item as id, name and price, in table order.
RecordRows load_menu_rows();

// Every item name in table order, duplicates included.
TextRows load_menu_names();

// Whether an item is stored under exactly `name`, byte for byte.
bool menu_has_name(const QString& name);

// The price of the first item whose name equals `name` exactly. Throws when that item's stored
// price is no finite number.
std::optional<double> find_menu_price(const QString& name);
