#pragma once

#include <memory>
#include <optional>
#include <string>

class BillingApp;

// Sets DB_PATH inside the data folder, making the folder when it is missing. Needs no display.
// Returns the failure, as standard error has it, when the folder cannot be made.
std::optional<std::string> choose_shop_file();

// Opens the window over the shop's file. A failure is told on standard error and in a dialog
// that says which file, why, and what the shopkeeper can do; where the file is damaged and a good
// copy of it is kept, the dialog offers to go on from that copy. Returns no window when the
// program is to end, with a non-zero status.
std::unique_ptr<BillingApp> open_window(const std::optional<std::string>& folder_failure);
