#include "screens/settings_screen.h"

#include "screens/screens_tr.h"
#include "store/business_info.h"
#include "store/daily_copies.h"
#include "store/data_path.h"
#include "store/path_text.h"
#include "widgets/accessibility.h"
#include "widgets/action_runner.h"
#include "widgets/buttons.h"
#include "widgets/confirmation.h"
#include "widgets/entries.h"
#include "widgets/screen_tabs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

SettingsScreen::SettingsScreen(ShopFile shop, ActionRunner& actions,
                               std::shared_ptr<const ShopSettings> settings,
                               std::function<QDate()> today, QWidget* parent)
    //: The screen of the business's name, phone, GST number and currency.
    : ScreenPanel("settings_frame", screens::Tr::tr("Settings"), parent)
    , actions_(actions)
    , shop_(std::move(shop))
    , settings_(std::move(settings))
    , today_(std::move(today))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(10);
    layout->addWidget(make_form(), 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    show_stored_settings();

    //: The button that stores the settings.
    auto* save_button = actions.new_button(screens::Tr::tr("Save Settings"), this,
                                           Action::update_settings, [this] { update_settings(); });
    save_button->setObjectName(QStringLiteral("settings_save_button"));
    give_shortcut(save_button, screens::Tr::tr("Save Settings"), QKeySequence::Save);
    layout->addSpacing(20);
    layout->addWidget(save_button, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    auto* copy_button = actions.new_button(screens::Tr::tr("Copy the bills to…"), this,
                                           Action::copy_bills_to, [this] { copy_bills_to(); });
    copy_button->setObjectName(QStringLiteral("settings_copy_button"));
    layout->addWidget(copy_button, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    layout->addStretch(1);

    // Enter walks down the form; in the currency box it saves.
    connect(s_name, &QLineEdit::returnPressed, this,
            [this] { s_phone->setFocus(Qt::OtherFocusReason); });
    connect(s_phone, &QLineEdit::returnPressed, this,
            [this] { s_gst->setFocus(Qt::OtherFocusReason); });
    connect(s_gst, &QLineEdit::returnPressed, this,
            [this] { s_curr->setFocus(Qt::OtherFocusReason); });
    connect(s_curr->lineEdit(), &QLineEdit::returnPressed, save_button, &QPushButton::click);
}

QWidget* SettingsScreen::make_form()
{
    // Each box has its words beside it: once the form shows the stored settings, no
    // placeholder says what a box is for.
    auto* form = new QWidget(this);
    auto* form_layout = new QFormLayout(form);
    form_layout->setContentsMargins(0, 0, 0, 0);
    form_layout->setHorizontalSpacing(10);
    form_layout->setVerticalSpacing(20);
    form_layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form_layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    const auto add_row = [&](QWidget* field, const QString& words) {
        auto* label = new QLabel(words, form);
        label->setBuddy(field);
        form_layout->addRow(label, field);
    };
    const auto add_entry = [&](QLineEdit*& entry, const char* object_name, const QString& hint) {
        entry = new_entry(form, object_name, hint);
        entry->setPlaceholderText(hint);
        entry->setFixedWidth(300);
        // Shown the screen, the cursor lands in the first box with its text selected, so that
        // typing replaces it, as after Tab.
        select_text_when_focused_by_program(entry);
        add_row(entry, hint);
    };
    //: The shop's name, printed at the head of every receipt.
    add_entry(s_name, "s_name", screens::Tr::tr("Business Name"));
    setFocusProxy(s_name);
    //: The shop's phone number, printed on every receipt.
    add_entry(s_phone, "s_phone", screens::Tr::tr("Phone"));
    //: The shop's GST number (Goods and Services Tax registration), printed on every receipt.
    add_entry(s_gst, "s_gst", screens::Tr::tr("GST"));

    s_curr = new QComboBox(form);
    //: The sign printed before every amount: ₹, $, € or the shop's own.
    name_widget(s_curr, "s_curr", screens::Tr::tr("Currency"));
    s_curr->setEditable(true);
    keep_text_exact(s_curr);
    s_curr->addItems({QStringLiteral("\u20B9"), QStringLiteral("$"), QStringLiteral("\u20AC"),
                      QStringLiteral("\u00A3")});
    add_row(s_curr, screens::Tr::tr("Currency"));
    return form;
}

void SettingsScreen::update_settings()
{
    if (!settings_->read) {
        actions_.say(screens::Tr::tr(
            "Settings not saved: the stored settings could not be read, and the form "
            "would be written over them."));
        return;
    }
    // The stored row is read back within the write, so that the preview shows what was stored
    // even when the disk fails after the commit.
    emit settings_saved(write_business_settings(
        shop_, {s_name->text(), s_phone->text(), s_gst->text(), s_curr->currentText()}));
    show_stored_settings();
    //: The message box that confirms the settings were stored.
    confirm(window(), screens::Tr::tr("Settings Saved"));
    setFocus(Qt::OtherFocusReason);
}

void SettingsScreen::show_stored_settings()
{
    const BusinessInfo& business = settings_->info;
    s_name->setText(business.name);
    s_phone->setText(business.phone);
    s_gst->setText(business.gst);
    s_curr->setCurrentIndex(s_curr->findText(business.currency, Qt::MatchExactly));
    s_curr->setEditText(business.currency);
}

void SettingsScreen::copy_bills_to()
{
    const QString folder = QFileDialog::getExistingDirectory(
        window(), screens::Tr::tr("Copy the bills to"), path_text(home_directory()));
    if (folder.isEmpty())
        return;
    const auto copy = dated_copy_path(path_from_text(folder), today_());
    std::error_code unreadable;
    if (std::filesystem::is_directory(copy, unreadable)) {
        tell(
            window(), Tone::warning,
            screens::Tr::tr("A folder named %1 is in that folder.").arg(path_text(copy.filename())),
            screens::Tr::tr("Nothing was copied. Choose another folder, or move that one aside."));
        return;
    }
    if (std::filesystem::exists(std::filesystem::symlink_status(copy, unreadable)) &&
        !ask(window(),
             screens::Tr::tr(
                 "%1 is already in that folder. Replace it with the bills as they are now?")
                 .arg(path_text(copy.filename())),
             //: Writes the copy over the one of the same name in that folder.
             screens::Tr::tr("Replace"),
             //: Leaves the copy already in that folder as it is.
             screens::Tr::tr("Keep it"), Default::no))
        return;
    emit copy_wanted(path_from_text(folder));
}
