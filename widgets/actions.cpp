#include "widgets/actions.h"

#include "widgets/enum_table.h"

#include <array>

namespace {

struct ActionNames {
    Action action;
    const char* handler_name;
    const char* not_done;
};

constexpr std::array<ActionNames, 13> actions{{
    {Action::add_item_to_bill, "add_item_to_bill", "Not added"},
    {Action::clear_bill, "clear_bill", "Not done"},
    {Action::save_and_print, "save_and_print", "Not saved"},
    {Action::delayed_init, "delayed_init", "The items could not be read"},
    {Action::save_menu_item, "save_menu_item", "Item not saved"},
    {Action::show_takings_of_row, "show_takings_of_row", "The day's takings could not be read"},
    {Action::update_settings, "update_settings", "Settings not saved"},
    {Action::copy_bills_to, "copy_bills_to", "Not copied"},
    {Action::select_frame, "select_frame", "Not shown"},
    {Action::make_daily_copy, "make_daily_copy", "No copy of the bills was made today"},
    {Action::copy_the_day_before_closing, "copy_the_day_before_closing", "Not done"},
    {Action::go_on_from_newest_copy, "go_on_from_newest_copy", "Not gone on from the copy"},
    {Action::read_back, "read_back", "Not read back"},
}};

static_assert(in_enum_order(actions, &ActionNames::action, Action::read_back));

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
    return QString::fromUtf8(names_of(action).not_done);
}
