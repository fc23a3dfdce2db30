/*
 * Builds the settings form, saves it and starts a copy of the bills. The shared state is
 * business_info: a save replaces it with what the store returned, and the form and the bill
 * preview are then refreshed from it. Copying does not touch the form; it picks a folder, works
 * out the day's file path, and asks before an existing entry there is replaced.
 */
#include "app/billing_app.h"
#include "store/daily_copies.h"
#include "store/data_path.h"
#include "widgets/accessibility.h"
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

void BillingApp::setup_settings_frame()
{
    settings_frame = new_screen_panel(screen_area, "settings_frame", QStringLiteral("Settings"));
    auto* layout = new QVBoxLayout(settings_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Each box has its words beside it: once the form shows the stored settings, no
    // placeholder says what a box is for.
    auto* form = new QWidget(settings_frame);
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
    // Takes the pointer by reference, so each call fills the member it is given, which saving and
    // showing use later. The hint serves as placeholder, accessible name and label alike.
    const auto add_entry = [&](QLineEdit*& entry, const char* object_name, const QString& hint) {
        entry = new_entry(form, object_name, hint);
        entry->setPlaceholderText(hint);
        entry->setFixedWidth(300);
        // Shown the screen, the cursor lands in the first box with its text selected, so that
        // typing replaces it, as after Tab.
        select_text_when_focused_by_program(entry);
        add_row(entry, hint);
    };
    add_entry(s_name, "s_name", QStringLiteral("Business Name"));
    // Focus given to the panel lands in the first box; update_settings relies on this after a
    // save.
    settings_frame->setFocusProxy(s_name);
    add_entry(s_phone, "s_phone", QStringLiteral("Phone"));
    add_entry(s_gst, "s_gst", QStringLiteral("GST"));

    s_curr = new QComboBox(form);
    name_widget(s_curr, "s_curr", QStringLiteral("Currency"));
    s_curr->setEditable(true);
    // Has to follow setEditable(true): a combo box that is not editable has no line edit, and
    // keep_text_exact uses that pointer unchecked.
    keep_text_exact(s_curr);
    // Adding to an empty box selects the first entry, so the stored currency must be shown after
    // this.
    s_curr->addItems({QStringLiteral("\u20B9"), QStringLiteral("$"), QStringLiteral("\u20AC"),
                      QStringLiteral("\u00A3")});
    add_row(s_curr, QStringLiteral("Currency"));
    layout->addSpacing(10);
    layout->addWidget(form, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    // Writes to all four boxes, so it can run only once each of them exists.
    show_stored_settings();

    auto* save_button = new_action_button(QStringLiteral("Save Settings"), settings_frame,
                                          "update_settings", &BillingApp::update_settings);
    save_button->setObjectName(QStringLiteral("settings_save_button"));
    give_shortcut(save_button, QStringLiteral("Save Settings"), QKeySequence::Save);
    layout->addSpacing(20);
    layout->addWidget(save_button, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    auto* copy_button = new_action_button(QStringLiteral("Copy the bills to\u2026"), settings_frame,
                                          "copy_bills_to", &BillingApp::copy_bills_to);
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

// If the write throws, business_info keeps its former value and the boxes keep what was typed,
// because the assignment and the refresh come after it.
void BillingApp::update_settings()
{
    // The stored row is read back within the write, so that the preview shows what was stored
    // even when the disk fails after the commit.
    business_info = write_business_settings(
        {s_name->text(), s_phone->text(), s_gst->text(), s_curr->currentText()});
    // The form and the preview are brought up to date before the confirmation appears, so both
    // already show the stored values behind it.
    show_stored_settings();
    update_bill_preview();
    confirm(this, QStringLiteral("Settings Saved"));
    settings_frame->setFocus(Qt::OtherFocusReason);
}

void BillingApp::show_stored_settings()
{
    s_name->setText(business_info.name);
    s_phone->setText(business_info.phone);
    s_gst->setText(business_info.gst);
    // A currency outside the list gives index -1, which clears the box, and the next line writes
    // the text back. With "$" stored the index becomes 1. Setting the text alone would leave the
    // index on the entry chosen before.
    s_curr->setCurrentIndex(s_curr->findText(business_info.currency, Qt::MatchExactly));
    s_curr->setEditText(business_info.currency);
}

void BillingApp::copy_bills_to()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Copy the bills to"),
                                          QString::fromStdString(home_directory().string()));
    // A cancelled dialog returns an empty string, and nothing is copied.
    if (folder.isEmpty())
        return;
    const auto copy = dated_copy_path(folder.toStdString(), today());
    std::error_code unreadable;
    // Follows links, so a link to a folder counts as a folder too. With the error code passed in,
    // a path that cannot be examined yields false instead of throwing.
    if (std::filesystem::is_directory(copy, unreadable)) {
        tell(this, Tone::warning,
             tr("A folder named %1 is in that folder.")
                 .arg(QString::fromStdString(copy.filename().string())),
             tr("Nothing was copied. Choose another folder, or move that one aside."));
        return;
    }
    // Looks at the entry itself and not at a link's target, so a link pointing nowhere still
    // counts as present and brings up the question. A free path skips the question altogether.
    if (std::filesystem::exists(std::filesystem::symlink_status(copy, unreadable)) &&
        !ask(this,
             tr("%1 is already in that folder. Replace it with the bills as they are now?")
                 .arg(QString::fromStdString(copy.filename().string())),
             tr("Replace"), tr("Keep it"), Default::no))
        return;
    copy_bills_into(folder.toStdString());
}
