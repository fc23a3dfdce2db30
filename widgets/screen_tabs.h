#pragma once

#include <QFrame>
#include <QPushButton>

// One screen's panel, named for tools and assistive technology; the window shows one at a time,
// and each is hidden until it is selected. Each screen makes the widget where its work starts
// the panel's focus proxy.
class ScreenPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenPanel)

public:
    ScreenPanel(const char* object_name, const QString& accessible_name, QWidget* parent);
};

// The way to the screens: a list of tabs, one a screen. To the eye each is a push button, the
// open screen's pressed in, in bold and marked by a bar down its left side, so that it shows by
// more than a shade of its fill; to assistive technology a page tab, the open screen's selected,
// that a click or its accessible action opens.
class ScreenTab : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenTab)

public:
    ScreenTab(const QString& text, QWidget* parent);

    // Marks this tab's screen as the one on show, or not.
    void set_open(bool open);
    bool is_open() const { return isChecked(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click opens the tab's screen, which marks the tab through set_open; it does not press
    // the tab in or out by itself.
    void nextCheckState() override {}
};

// The tabs, and nothing else, so that each is heard as one of so many.
class ScreenTabList : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenTabList)

public:
    using QWidget::QWidget;
};
