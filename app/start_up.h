#pragma once

#include "app/billing_app.h"
#include "store/shop_file.h"

#include <memory>
#include <optional>

// The shop's file inside the data folder, making the folder when it is missing. Needs no display.
// Nothing when the folder cannot be made, which is told on standard error.
std::optional<ShopFile> choose_shop_file();

// Opens the window over the shop's file, or tells that the data folder could not be made. A failure
// is told on standard error and in a dialog that says which file, why, and what the shopkeeper can
// do; where the file is damaged and a good copy of it is kept, the dialog offers to go on from that
// copy. Returns no window when the program is to end, with a non-zero status.
std::unique_ptr<BillingApp> open_window(const std::optional<ShopFile>& shop,
                                        const BillingAppOptions& options = {});
