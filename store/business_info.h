#pragma once

#include "store/shop_file.h"

#include <QString>

#include <memory>

// The business details that head every receipt. The defaults seed a new database and stand in
// for a settings row that is missing.
struct BusinessInfo {
    QString name = QStringLiteral("My Business");
    QString phone;
    QString gst;
    QString currency = QStringLiteral("\u20B9");

    bool operator==(const BusinessInfo&) const = default;
};

// The settings as the window last read them, shared with the screens that show them, which hold
// them for as long as they live.
struct ShopSettings {
    // Nothing until the settings are first read.
    BusinessInfo info{{}, {}, {}, {}};
    // Whether `info` is what the shop's file held when last read. False once a read has failed:
    // what stands may no longer be what is stored, and must not be saved over it.
    bool read = false;
};

// Reads the settings row with id 1; the defaults when there is none. A read that fails throws:
// the defaults are never taken for settings that could not be read.
BusinessInfo get_business_settings(const ShopFile& shop);

// Writes all four fields into the settings row with id 1, creating the row when it is missing,
// and returns the row as committed.
BusinessInfo write_business_settings(const ShopFile& shop, const BusinessInfo& info);
