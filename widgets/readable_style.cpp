#include "widgets/readable_style.h"

#include "widgets/contrast.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace {

// Edges and handles need 3:1; a little more leaves room for rounding in the pixels.
constexpr double edge_ratio = 3.2;

constexpr int ring_width = 2;

// Where the focus frame's ring lies in the frame, which reaches the style's margins beyond its
// control on each side: the control's own outer pixels.
QRect ring_outside(const QStyle& style, const QStyleOption& option)
{
    const int across = style.pixelMetric(QStyle::PM_FocusFrameHMargin, &option);
    const int down = style.pixelMetric(QStyle::PM_FocusFrameVMargin, &option);
    return option.rect.adjusted(across, down, -across, -down);
}

} // namespace

QColor edge_colour(const QPalette& palette)
{
    // Away from the window, the fields and the buttons alike, which a theme keeps close to one
    // another; a button's and a heading's fill runs from its colour to a lighter one.
    QColor edge = blend(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.5);
    for (const QColor& ground :
         {palette.color(QPalette::Window), palette.color(QPalette::Base),
          palette.color(QPalette::Button), palette.color(QPalette::Button).lighter(125),
          palette.color(QPalette::Light)})
        edge = with_contrast(edge, ground, edge_ratio);
    return edge;
}

void draw_edge(QPainter* painter, const QRect& rect, const QColor& colour)
{
    // A pixel's width, rounded to whole device pixels: at 125% one, at 150% and 200% two.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const qreal width = std::max(1.0, std::round(scale)) / scale;
    const QRectF outer(rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(QRectF(outer.left(), outer.top(), outer.width(), width), colour);
    painter->fillRect(QRectF(outer.left(), outer.bottom() - width, outer.width(), width), colour);
    painter->fillRect(QRectF(outer.left(), outer.top(), width, outer.height()), colour);
    painter->fillRect(QRectF(outer.right() - width, outer.top(), width, outer.height()), colour);
    painter->restore();
}

ReadableStyle::ReadableStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
    case PE_FrameLineEdit:
    case PE_PanelButtonCommand:
        draw_edge(painter, option->rect, edge_colour(option->palette));
        break;
    case PE_Frame:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && frame->lineWidth > 0)
            draw_edge(painter, option->rect, edge_colour(option->palette));
        break;
    default:
        break;
    }
}

void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox) {
        draw_edge(painter, option->rect, edge_colour(option->palette));
    } else if (control == CC_ScrollBar) {
        // The handle, filled in the edge colour: it stands at 3:1 from the groove.
        const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (handle.isValid())
            painter->fillRect(handle.adjusted(2, 2, -2, -2), edge_colour(option->palette));
    }
}

void ReadableStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    if (element != CE_FocusFrame) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QPen pen(option->palette.color(QPalette::WindowText), ring_width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->save();
    painter->setPen(pen);
    painter->drawRect(
        QRectF(ring_outside(*this, *option))
            .adjusted(ring_width / 2.0, ring_width / 2.0, -ring_width / 2.0, -ring_width / 2.0));
    painter->restore();
}

int ReadableStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returned) const
{
    if (hint == SH_FocusFrame_AboveWidget)
        return 1;
    if (hint == SH_FocusFrame_Mask && option) {
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returned)) {
            const QRect outside = ring_outside(*this, *option);
            mask->region = QRegion(outside) -
                           outside.adjusted(ring_width, ring_width, -ring_width, -ring_width);
        }
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
}
