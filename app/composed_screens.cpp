// The four screens as the window composes them: each is built with what it needs, and its
// signals are wired to the window and to each other.

#include "app/billing_app.h"
#include "billing/billing_screen.h"
#include "screens/history_screen.h"
#include "screens/items_screen.h"
#include "screens/settings_screen.h"
#include "store/business_info.h"
#include "widgets/action_runner.h"
#include "widgets/failure_words.h"

#include <QLayout>

#include <exception>
#include <utility>

void BillingApp::setup_billing_frame()
{
    billing_frame = new BillingScreen(shop_, *actions, *announcer, business_info, screen_area);
    screen_area->layout()->addWidget(billing_frame);
    connect(billing_frame, &BillingScreen::bill_saved, this, [this] {
        ++bills_saved_;
        make_daily_copy_if_due();
    });
    // The day's copy starts once the catalogue has been read, whatever the read found: it is
    // also the check of the file.
    connect(billing_frame, &BillingScreen::catalogue_read_done, this,
            &BillingApp::make_daily_copy_if_due);
}

void BillingApp::setup_menu_frame()
{
    menu_frame = new ItemsScreen(
        shop_, *actions, business_info,
        [this](const QString& name) { return billing_frame->catalogue_name_alike(name); },
        screen_area);
    screen_area->layout()->addWidget(menu_frame);
    connect(menu_frame, &ItemsScreen::menu_item_saved, billing_frame,
            &BillingScreen::add_menu_item);
}

void BillingApp::setup_history_frame()
{
    history_frame =
        new HistoryScreen(shop_, *actions, *announcer, business_info, options_.today, screen_area);
    screen_area->layout()->addWidget(history_frame);
}

void BillingApp::setup_settings_frame()
{
    settings_frame =
        new SettingsScreen(shop_, *actions, business_info, options_.today, screen_area);
    screen_area->layout()->addWidget(settings_frame);
    connect(settings_frame, &SettingsScreen::settings_saved, this,
            [this](const BusinessInfo& stored) {
                *business_info = {stored, true};
                billing_frame->update_bill_preview();
            });
    connect(settings_frame, &SettingsScreen::copy_wanted, this, &BillingApp::copy_bills_into);
}

void BillingApp::read_settings()
{
    try {
        *business_info = {get_business_settings(shop_), true};
    } catch (const std::exception& failure) {
        // What was read last stands on the receipt, but is not taken for what is stored.
        business_info->read = false;
        report_failure(Action::read_settings, reason_in(failure));
        settings_unread_words_ = failure_words(Action::read_settings, failure);
        show_status(settings_unread_words_);
        return;
    }
    if (!std::exchange(settings_unread_words_, {}).isEmpty())
        show_status({});
}
