#pragma once

#include <QString>

// Every action a button, a shortcut, a timer or the window itself runs. Each is named once, in
// the table behind action_name: that name goes to standard error when it fails, and the window
// says what did not happen in the words beside it.
enum class Action {
    add_item_to_bill,
    clear_bill,
    save_and_print,
    delayed_init,
    save_menu_item,
    show_takings_of_row,
    update_settings,
    copy_bills_to,
    select_frame,
    make_daily_copy,
    copy_the_day_before_closing,
    go_on_from_newest_copy,
    read_back,
    read_settings,
    refresh_menu_table,
    refresh_history_table,
};

// The action's handler, as standard error names it: "save_and_print".
const char* action_name(Action action);
// What did not happen when the action failed, as the window starts to say it: "Not saved".
QString not_done_words(Action action);
