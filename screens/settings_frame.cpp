#include "app/billing_app.h"
#include "store/data_path.h"
#include "widgets/accessibility.h"
#include "widgets/buttons.h"
#include "widgets/confirmation.h"
#include "widgets/entries.h"
#include "widgets/screen_tabs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void BillingApp::setup_settings_frame()
{
    settings_frame = new_screen_panel(screen_area, "settings_frame", QStringLiteral("Settings"));
    auto* layout = new QVBoxLayout(settings_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const auto add_entry = [&](QLineEdit*& entry, const char* object_name, const QString& hint) {
        entry = new_entry(settings_frame, object_name, hint);
        entry->setPlaceholderText(hint);
        entry->setFixedWidth(300);
        layout->addSpacing(10);
        layout->addWidget(entry, 0, Qt::AlignHCenter);
        layout->addSpacing(10);
    };
    add_entry(s_name, "s_name", QStringLiteral("Business Name"));
    settings_frame->setFocusProxy(s_name);
    add_entry(s_phone, "s_phone", QStringLiteral("Phone"));
    add_entry(s_gst, "s_gst", QStringLiteral("GST"));

    s_curr = new QComboBox(settings_frame);
    name_widget(s_curr, "s_curr", QStringLiteral("Currency"));
    s_curr->setEditable(true);
    keep_text_exact(s_curr);
    s_curr->addItems({QStringLiteral("\u20B9"), QStringLiteral("$"), QStringLiteral("\u20AC"),
                      QStringLiteral("\u00A3")});
    layout->addSpacing(10);
    layout->addWidget(s_curr, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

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

void BillingApp::update_settings()
{
    // The stored row is read back within the write, so that the preview shows what was stored
    // even when the disk fails after the commit.
    business_info = write_business_settings(
        {s_name->text(), s_phone->text(), s_gst->text(), s_curr->currentText()});
    update_bill_preview();
    confirm(this, QStringLiteral("Settings Saved"));
    settings_frame->setFocus(Qt::OtherFocusReason);
}

void BillingApp::copy_bills_to()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Copy the bills to"),
                                          QString::fromStdString(home_directory().string()));
    if (folder.isEmpty())
        return;
    copy_bills_into(folder.toStdString());
}
