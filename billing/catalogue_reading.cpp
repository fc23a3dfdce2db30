#include "billing/billing_screen.h"
#include "billing/billing_tr.h"
#include "billing/catalogue_names_model.h"
#include "billing/suggestions_model.h"
#include "store/bill_store.h"
#include "store/menu_store.h"
#include "widgets/action_runner.h"
#include "widgets/background_work.h"
#include "widgets/row_table.h"

#include <QComboBox>

#include <exception>
#include <utility>

// The catalogue as the Billing screen knows it: the names of the item box and its suggestions,
// and the recent sales that rank them.

void BillingScreen::delayed_init()
{
    count_recent_sales();
    drop_catalogue_read();
    catalogue_guard_ = std::make_unique<QObject>();
    catalogue_read = run_then(
        nullptr, this, catalogue_guard_.get(), [shop = shop_] { return load_catalogue_rows(shop); },
        [this](Outcome<CatalogueRows> read) {
            // Stopped: taken already, or read from a file since replaced.
            if (read.stopped())
                return;
            drop_catalogue_read();
            actions_.run(Action::delayed_init, [this, &read] { take_catalogue(read); });
        });
}

BillingScreen::~BillingScreen()
{
    if (catalogue_read)
        catalogue_read->waitForFinished();
    if (prices_read_)
        prices_read_->waitForFinished();
}

void BillingScreen::wait_for_catalogue()
{
    if (!catalogue_read)
        return;
    QFuture<Outcome<CatalogueRows>> read = *catalogue_read;
    drop_catalogue_read();
    Outcome<CatalogueRows> outcome = read.takeResult();
    take_catalogue(outcome);
}

void BillingScreen::drop_catalogue_read()
{
    // Its taker is then told it was stopped.
    catalogue_guard_.reset();
    catalogue_read.reset();
    prices_read_.reset();
}

void BillingScreen::take_catalogue(Outcome<CatalogueRows>& read)
{
    emit catalogue_read_done();
    catalogue_known_ = true;
    // Items saved while the catalogue was being read may be missing from what the read found:
    // they stay after it.
    show_catalogue(read.take(), CatalogueNamesModel::NamesAdded::kept);
    update_bill_preview();
}

void BillingScreen::refresh_dropdown()
{
    // A read still under way read the file as it was; this one reads it as it is.
    drop_catalogue_read();
    // The old names go before the new ones are read, so that the two are never held at once.
    show_catalogue({}, CatalogueNamesModel::NamesAdded::forgotten);
    catalogue_known_ = true;
    // The names are listed at once; the suggestions show their prices once these are read,
    // meanwhile, on a thread of their own.
    auto read = std::make_shared<CatalogueRead>(shop_);
    show_catalogue({read->take_names(), {}}, CatalogueNamesModel::NamesAdded::forgotten);
    catalogue_guard_ = std::make_unique<QObject>();
    prices_read_ = run_then(
        nullptr, this, catalogue_guard_.get(), [read] { return read->read_prices(); },
        [this](Outcome<std::vector<double>> prices) {
            // Stopped: read from a file since replaced, or of names read again since.
            if (prices.stopped())
                return;
            prices_read_.reset();
            actions_.run(Action::delayed_init,
                         [this, &prices] { catalogue_names->set_prices(prices.take()); });
        });
}

void BillingScreen::show_catalogue(CatalogueRows catalogue, CatalogueNamesModel::NamesAdded added)
{
    // Replacing the list must not change what the cashier has typed.
    const QString typed = item_dropdown->currentText();
    catalogue_names->set_names(std::move(catalogue), added);
    item_dropdown->setCurrentIndex(-1);
    item_dropdown->setEditText(typed);
    show_catalogue_hint();
}

void BillingScreen::add_to_dropdown(const QString& name, double price)
{
    // Qt 6.4's combo box makes the first row of a list that was empty its current one, which
    // would write that name over what the cashier has typed.
    const QString typed = item_dropdown->currentText();
    catalogue_names->add_name(name, price);
    item_dropdown->setCurrentIndex(-1);
    item_dropdown->setEditText(typed);
    show_catalogue_hint();
}

void BillingScreen::show_catalogue_hint()
{
    // Known only once the catalogue has been read.
    const bool empty = catalogue_known_ && catalogue_names->rowCount() == 0;
    const QString hint = billing::Tr::tr("No items yet: add them on the Items screen, Ctrl+2");
    // Said inside the empty bill, and to a screen reader with the item box.
    bill_tree->set_empty_text(empty ? hint : QString());
    item_dropdown->setAccessibleDescription(empty ? hint : QString());
}

void BillingScreen::count_recent_sales()
{
    // The newest lines tell what sells now; a few thousand bills' worth.
    constexpr int recent_lines = 20'000;
    suggestions->count_sales(load_recent_sales(shop_, recent_lines));
}

std::optional<QString> BillingScreen::catalogue_name_alike(const QString& name) const
{
    return suggestions->alike_in_every_name(name);
}
