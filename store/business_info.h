#pragma once

#include <QString>

// The business details that head every receipt. The defaults seed a new database and stand in
// whenever the stored settings cannot be read.
struct BusinessInfo {
    QString name = QStringLiteral("My Business");
    QString phone;
    QString gst;
    QString currency = QStringLiteral("\u20B9");

    bool operator==(const BusinessInfo&) const = default;
};

// Reads the settings row with id 1. Never fails: any failure gives the defaults.
BusinessInfo get_business_settings();

// Writes all four fields into the settings row with id 1, creating the row when it is missing,
// and returns the row as committed.
BusinessInfo write_business_settings(const BusinessInfo& info);
