#include "widgets/actions.h"

#include "widgets/enum_table.h"

#include <QCoreApplication>

#include <array>

namespace {

struct ActionNames {
    Action action;
    const char* handler_name;
    const char* not_done;
};

constexpr std::array<ActionNames, 16> actions{{
    //: Heads why an item did not go on the bill: "Not added: …".
    {Action::add_item_to_bill, "add_item_to_bill", QT_TRANSLATE_NOOP("Widgets", "Not added")},
    //: Heads why an action did not happen: "Not done: …".
    {Action::clear_bill, "clear_bill", QT_TRANSLATE_NOOP("Widgets", "Not done")},
    //: Heads why a bill was not stored: "Not saved: …".
    {Action::save_and_print, "save_and_print", QT_TRANSLATE_NOOP("Widgets", "Not saved")},
    {Action::delayed_init, "delayed_init",
     QT_TRANSLATE_NOOP("Widgets", "The items could not be read")},
    //: Heads why an item was not stored: "Item not saved: …".
    {Action::save_menu_item, "save_menu_item", QT_TRANSLATE_NOOP("Widgets", "Item not saved")},
    {Action::show_takings_of_row, "show_takings_of_row",
     QT_TRANSLATE_NOOP("Widgets", "The day's takings could not be read")},
    {Action::update_settings, "update_settings",
     //: Heads why the settings were not stored: "Settings not saved: …".
     QT_TRANSLATE_NOOP("Widgets", "Settings not saved")},
    //: Heads why the bills were not copied to a folder: "Not copied: …".
    {Action::copy_bills_to, "copy_bills_to", QT_TRANSLATE_NOOP("Widgets", "Not copied")},
    //: Heads why a screen could not be shown: "Not shown: …".
    {Action::select_frame, "select_frame", QT_TRANSLATE_NOOP("Widgets", "Not shown")},
    {Action::make_daily_copy, "make_daily_copy",
     QT_TRANSLATE_NOOP("Widgets", "No copy of the bills was made today")},
    {Action::copy_the_day_before_closing, "copy_the_day_before_closing",
     QT_TRANSLATE_NOOP("Widgets", "Not done")},
    {Action::go_on_from_newest_copy, "go_on_from_newest_copy",
     QT_TRANSLATE_NOOP("Widgets", "Not gone on from the copy")},
    //: Heads why the bills of a damaged file were not recovered: "Not read back: …".
    {Action::read_back, "read_back", QT_TRANSLATE_NOOP("Widgets", "Not read back")},
    {Action::read_settings, "read_settings",
     QT_TRANSLATE_NOOP("Widgets", "The settings could not be read")},
    {Action::refresh_menu_table, "refresh_menu_table",
     QT_TRANSLATE_NOOP("Widgets", "The items could not be read")},
    {Action::refresh_history_table, "refresh_history_table",
     QT_TRANSLATE_NOOP("Widgets", "The bills could not be read")},
}};

static_assert(in_enum_order(actions, &ActionNames::action, Action::refresh_history_table));

const ActionNames& names_of(Action action)
{
    return row_of(actions, action);
}

} // namespace

const char* action_name(Action action)
{
    return names_of(action).handler_name;
}

QString not_done_words(Action action)
{
    return QCoreApplication::translate("Widgets", names_of(action).not_done);
}
