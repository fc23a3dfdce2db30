#pragma once

#include <QPlainTextEdit>

// The read-only box that shows the receipt in a fixed-pitch face: always wide enough for the
// receipt's 30 columns beside its own scroll bar, so that a receipt never scrolls sideways, and
// tall enough for a receipt of a few lines where the screen has room, yet short enough to fit a
// small screen.
class ReceiptPreview : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReceiptPreview)

public:
    explicit ReceiptPreview(QWidget* parent);

    QSize sizeHint() const override;

    // Replaces the text and shows its end, where the newest line and the total are.
    void show_receipt(const QString& text);
};
