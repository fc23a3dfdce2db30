#include "test_support.h"
#include "x_desktop.h"

#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// Contrast as a person with low vision meets it, judged from the pixels the X server shows:
// every kind of text at 4.5:1 against what it stands on, and the edges of the controls, the
// focus ring, the scroll-bar handle and the mark of the open screen at 3:1 against what is
// round them (the Web Content Accessibility Guidelines 2.2, level AA), in the default palette
// and in a dark one.
namespace {

// The pixels the X server shows in `rect` of the screen.
QImage pixels(const QRect& rect)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage();
}

// Text against its background: the commonest colour is the background, and the colour furthest
// from it the text's (anti-aliased edges lie between the two).
double text_contrast(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (auto colour = counts.cbegin(); colour != counts.cend(); ++colour) {
        if (colour.value() > most) {
            most = colour.value();
            background = colour.key();
        }
    }
    double best = 1.0;
    for (auto colour = counts.cbegin(); colour != counts.cend(); ++colour)
        best = std::max(best, contrast_ratio(colour.key(), background));
    return best;
}

double between(const QImage& image, QPoint a, QPoint b)
{
    return contrast_ratio(image.pixel(a), image.pixel(b));
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void text_and_edges_stand_out_data();
    void text_and_edges_stand_out();

private:
    std::unique_ptr<XDesktop> desktop_;
};

void TestContrast::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    desktop_ = std::make_unique<XDesktop>();
}

void TestContrast::text_and_edges_stand_out_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestContrast::text_and_edges_stand_out()
{
    QFETCH(bool, dark);
    TempHome home;
    seed_menu({{"Tea", 10}});
    const PaletteGuard palette;
    auto app = new_app();
    if (dark)
        QApplication::setPalette(dark_palette());
    app->show();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    QTRY_VERIFY(!named<ReceiptPreview>(*app, "preview_box")->toPlainText().isEmpty());
    XDesktop& desktop = *desktop_;

    std::vector<std::pair<QString, std::pair<double, double>>> measured;
    const auto text = [&](const char* what, QWidget* widget, QRect part = {}) {
        const QRect where = desktop.on_screen(widget);
        // Inside the control's edges, which would otherwise count as its background.
        const QRect region =
            part.isNull() ? where.adjusted(3, 3, -3, -3) : part.translated(where.topLeft());
        measured.push_back({QString::fromLatin1(what), {text_contrast(pixels(region)), 4.5}});
    };
    // An edge at the middle of a control's top side, against the window outside it, and for a
    // field against the field inside it too. A button's or a heading's own fill lies inside an
    // edge that already marks it off from the window.
    const auto edge = [&](const char* what, QWidget* widget, bool field) {
        const QRect where = desktop.on_screen(widget);
        const QImage image = pixels(where.adjusted(0, -2, 0, 6));
        const int x = where.width() / 2;
        measured.push_back({QString::fromLatin1(what) + QStringLiteral(", against the window"),
                            {between(image, {x, 2}, {x, 0}), 3.0}});
        if (field)
            measured.push_back({QString::fromLatin1(what) + QStringLiteral(", against the field"),
                                {between(image, {x, 2}, {x, 6}), 3.0}});
    };

    // Billing: a bill of lines enough to scroll the preview, the total, an entry, the box, the
    // buttons, the table, a message about a line not added.
    for (int line = 0; line < 30; ++line)
        ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    ring_up(*app, QStringLiteral("Cola"), QStringLiteral("2"));
    QTRY_VERIFY(named<QLabel>(*app, "bill_message")->isVisible());
    QApplication::processEvents();
    text("the total", named<QLabel>(*app, "total_label"));
    text("a message beside the item row", named<QLabel>(*app, "bill_message"));
    text("the status line", named<QLabel>(*app, "status_line"));
    text("an entry's text", named<QLineEdit>(*app, "bill_qty_entry"));
    text("a button's text", named<QPushButton>(*app, "add_button"));
    text("a table's text", named<QTableView>(*app, "bill_tree"),
         QRect(4, 30, 120,
               named<QTableView>(*app, "bill_tree")->verticalHeader()->defaultSectionSize()));
    text("the receipt's text", named<ReceiptPreview>(*app, "preview_box"), QRect(10, 10, 200, 60));
    text("a screen's tab", named<QPushButton>(*app, "nav_menu"));
    // The edges are measured without a focus ring on them.
    named<QLabel>(*app, "total_label")->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(named<QLabel>(*app, "total_label")->hasFocus());
    QApplication::processEvents();
    edge("an entry's edge", named<QLineEdit>(*app, "bill_qty_entry"), true);
    edge("the item box's edge", named<QComboBox>(*app, "item_dropdown"), true);
    edge("a button's edge", named<QPushButton>(*app, "add_button"), false);
    edge("a table's edge", named<QTableView>(*app, "bill_tree"), false);
    edge("the receipt's edge", named<ReceiptPreview>(*app, "preview_box"), true);

    // The scroll-bar handle against its groove.
    QScrollBar* bar = named<ReceiptPreview>(*app, "preview_box")->verticalScrollBar();
    QVERIFY(bar->isVisible());
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    QStyleOptionSlider slider;
    slider.initFrom(bar);
    slider.orientation = Qt::Vertical;
    slider.minimum = bar->minimum();
    slider.maximum = bar->maximum();
    slider.sliderPosition = bar->value();
    slider.sliderValue = bar->value();
    slider.pageStep = bar->pageStep();
    slider.singleStep = bar->singleStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &slider,
                                                      QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &slider,
                                                      QStyle::SC_ScrollBarGroove, bar);
    const QImage bar_image = pixels(desktop.on_screen(bar));
    const QPoint off_handle = handle.top() - groove.top() > groove.bottom() - handle.bottom()
                                  ? QPoint(bar->width() / 2, groove.top() + 2)
                                  : QPoint(bar->width() / 2, groove.bottom() - 2);
    measured.push_back({QStringLiteral("the scroll-bar handle"),
                        {between(bar_image, handle.center(), off_handle), 3.0}});

    // The mark of the open screen against the tab's fill, and of the focus ring against the
    // field it rings.
    QPushButton* open_tab = named<QPushButton>(*app, "nav_billing");
    const QImage tab_image = pixels(desktop.on_screen(open_tab));
    measured.push_back({QStringLiteral("the open screen's mark"),
                        {between(tab_image, {4, open_tab->height() / 2},
                                 {open_tab->width() / 4, open_tab->height() / 2}),
                         3.0}});
    QComboBox* box = named<QComboBox>(*app, "item_dropdown");
    box->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QApplication::processEvents();
    const QImage ring_image = pixels(desktop.on_screen(box));
    measured.push_back({QStringLiteral("the focus ring"),
                        {between(ring_image, {box->width() / 2, 1}, {box->width() / 2, 5}), 3.0}});

    // History: no bill yet, so the table is empty, and the ring alone shows its focus.
    desktop.click(named<QPushButton>(*app, "nav_history"));
    QTableView* bills = named<QTableView>(*app, "history_tree");
    QTRY_VERIFY(bills->isVisible());
    QCOMPARE(bills->model()->rowCount(), 0);
    bills->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(bills->hasFocus());
    QApplication::processEvents();
    const QImage empty_table = pixels(desktop.on_screen(bills));
    measured.push_back({QStringLiteral("the focus ring on an empty table"),
                        {between(empty_table, {bills->width() / 2, bills->height() - 2},
                                 {bills->width() / 2, bills->height() - 6}),
                         3.0}});

    // Items: the placeholder text, the only label of its entry.
    desktop.click(named<QPushButton>(*app, "nav_menu"));
    QTRY_VERIFY(named<QWidget>(*app, "menu_frame")->isVisible());
    QLineEdit* price = named<QLineEdit>(*app, "m_price");
    text("a placeholder text", price, QRect(2, 2, price->width() / 2, price->height() - 4));

    // Settings: selected text, on its highlight.
    desktop.click(named<QPushButton>(*app, "nav_settings"));
    QLineEdit* name = named<QLineEdit>(*app, "s_name");
    QTRY_VERIFY(name->hasFocus());
    desktop.type(QStringLiteral("Asha Tiffin Corner Main Road"));
    name->selectAll();
    QApplication::processEvents();
    text("selected text", name, QRect(4, 3, name->width() / 2, name->height() - 6));

    for (const auto& [what, ratio_and_bar] : measured) {
        const auto [ratio, bar_needed] = ratio_and_bar;
        qInfo("%s | %s | %.2f | %.1f", dark ? "dark" : "default", qPrintable(what), ratio,
              bar_needed);
    }
    for (const auto& [what, ratio_and_bar] : measured)
        QVERIFY2(ratio_and_bar.first >= ratio_and_bar.second,
                 qPrintable(what + QStringLiteral(": ") + QString::number(ratio_and_bar.first)));
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
