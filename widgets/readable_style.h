#pragma once

#include <QProxyStyle>

// The Fusion style, which the program always uses, with its faint lines made plain: the edges of
// entries, boxes, buttons, tables and text views, and the scroll bars' handles, in a colour that
// stands at 3:1 from the window and from the field in any palette, light or dark (the style's own
// stand at about 2:1 or less). Each edge is a whole number of device pixels, so that it is drawn at
// every scale. Qt's focus frame is drawn as a ring two pixels wide in the text colour, inside the
// control it marks, above it, so that no neighbour or padding can cover it.
class ReadableStyle : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadableStyle)

public:
    ReadableStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
};

// The colour of an edge that shows a control in `palette`.
QColor edge_colour(const QPalette& palette);

// Draws a line of one pixel's width (whole device pixels) just inside `rect`.
void draw_edge(QPainter* painter, const QRect& rect, const QColor& colour);
