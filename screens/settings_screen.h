#pragma once

#include "store/shop_file.h"
#include "widgets/screen_tabs.h"

#include <QDate>

#include <filesystem>
#include <functional>
#include <memory>

class ActionRunner;
class QComboBox;
class QLineEdit;
struct BusinessInfo;
struct ShopSettings;

// The Settings screen: the business's name, phone, GST number and currency as the receipt heads
// them, shown as stored, and the copy of the bills to a chosen folder.
class SettingsScreen : public ScreenPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsScreen)

public:
    // The form shows the shop's settings as they stand; today is the day `today` gives, which
    // names a copy.
    SettingsScreen(ShopFile shop, ActionRunner& actions,
                   std::shared_ptr<const ShopSettings> settings, std::function<QDate()> today,
                   QWidget* parent);

    // Stores the form, unless the settings could not be read: it would then write over values
    // nobody has seen.
    void update_settings();
    // Fills the form with the settings as stored, so that saving after changing one box keeps
    // the others.
    void show_stored_settings();
    // Asks for a folder (a USB stick) to copy the bills to, and whether to replace a copy of the
    // day already there.
    void copy_bills_to();

signals:
    // The settings were stored: these, as read back.
    void settings_saved(const BusinessInfo& stored);
    // The shopkeeper chose `folder` to copy the bills to.
    void copy_wanted(const std::filesystem::path& folder);

private:
    // The form of the four boxes, each with its words beside it.
    QWidget* make_form();

    ActionRunner& actions_;
    const ShopFile shop_;
    std::shared_ptr<const ShopSettings> settings_;
    std::function<QDate()> today_;
    QLineEdit* s_name = nullptr;
    QLineEdit* s_phone = nullptr;
    QLineEdit* s_gst = nullptr;
    QComboBox* s_curr = nullptr;
};
