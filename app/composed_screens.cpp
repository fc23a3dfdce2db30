// The four screens as the window composes them: each is built with what it needs, its signals
// are wired to the window and to each other, and its operations are the window's under their
// own names.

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
    billing_frame = new BillingScreen(*actions, *announcer, business_info, screen_area);
    screen_area->layout()->addWidget(billing_frame);
    connect(billing_frame, &BillingScreen::bill_saved, this, [this] {
        ++bills_saved_;
        make_daily_copy_if_due();
    });
    // The day's copy starts once the catalogue has been read, whatever the read found: it is
    // also the check of the file.
    connect(billing_frame, &BillingScreen::catalogue_read_done, this,
            &BillingApp::make_daily_copy_if_due);
    connect(this, &BillingApp::menu_item_saved, billing_frame, &BillingScreen::add_menu_item);
}

void BillingApp::refresh_dropdown()
{
    billing_frame->refresh_dropdown();
}

void BillingApp::delayed_init()
{
    billing_frame->delayed_init();
}

void BillingApp::update_bill_preview()
{
    billing_frame->update_bill_preview();
}

void BillingApp::add_item_to_bill()
{
    billing_frame->add_item_to_bill();
}

void BillingApp::clear_bill()
{
    billing_frame->clear_bill();
}

void BillingApp::save_and_print()
{
    billing_frame->save_and_print();
}

QString BillingApp::bill_item_var() const
{
    return billing_frame->bill_item_var();
}

const BillLines& BillingApp::current_bill_items() const
{
    return billing_frame->current_bill_items();
}

void BillingApp::setup_menu_frame()
{
    menu_frame = new ItemsScreen(
        *actions, business_info,
        [this](const QString& name) { return billing_frame->catalogue_name_alike(name); },
        screen_area);
    screen_area->layout()->addWidget(menu_frame);
    connect(menu_frame, &ItemsScreen::menu_item_saved, this, &BillingApp::menu_item_saved);
}

void BillingApp::refresh_menu_table()
{
    menu_frame->refresh_menu_table();
}

void BillingApp::save_menu_item()
{
    menu_frame->save_menu_item();
}

void BillingApp::setup_history_frame()
{
    history_frame = new HistoryScreen(
        *actions, *announcer, business_info, [this] { return today(); }, screen_area);
    screen_area->layout()->addWidget(history_frame);
}

void BillingApp::refresh_history_table()
{
    history_frame->refresh_history_table();
}

void BillingApp::setup_settings_frame()
{
    settings_frame = new SettingsScreen(
        *actions, business_info, [this] { return today(); }, screen_area);
    screen_area->layout()->addWidget(settings_frame);
    connect(settings_frame, &SettingsScreen::settings_saved, this,
            [this](const BusinessInfo& stored) {
                *business_info = {stored, true};
                update_bill_preview();
            });
    connect(settings_frame, &SettingsScreen::copy_wanted, this, &BillingApp::copy_bills_into);
}

void BillingApp::read_settings()
{
    try {
        *business_info = {get_business_settings(), true};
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

void BillingApp::update_settings()
{
    settings_frame->update_settings();
}

void BillingApp::show_stored_settings()
{
    settings_frame->show_stored_settings();
}

void BillingApp::copy_bills_to()
{
    settings_frame->copy_bills_to();
}
