#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The game's windows look like the desktop's: its palette, its font and its
// font size. Their fixed layouts were drawn in pixels for text of 13 pixels;
// as dialog units do, every place and size grows by the desktop font's pixel
// size over 13, never below the layout as drawn.
struct LayoutLook
{
    qreal scale = 1;
    // The desktop's family, plain, at the desktop's size, or smaller where the
    // family runs so wide that the fullest texts would overflow their boxes.
    QFont font;
};

// Measures once, at the desktop's size.
LayoutLook layoutLook(const QFont &desktop);

// A window whose controls stand in a fixed layout, scaled by its look.
class FixedLayout
{
public:
    virtual ~FixedLayout() = default;

    qreal layoutScale() const { return look.scale; }
    // Each edge scaled and rounded, so boxes that meet as drawn still meet.
    QRect scaled(const QRect &designed) const;
    QSize scaled(const QSize &designed) const;

protected:
    // `font` in `family` (when given) at `pixelSize` of the drawn layout: the
    // layouts' text sizes are pixels on the screens they were drawn for.
    QFont sized(QFont font, const QString &family, int pixelSize) const;

    LayoutLook look;
};

// `designed` scaled by the layout of the window that holds `control`.
QRect layoutRect(const QWidget *control, const QRect &designed);

// WCAG's contrast ratio of two colours, from 1 to 21.
qreal contrastRatio(const QColor &a, const QColor &b);

// `designed` where it reads on `ground` with at least `minimumContrast`; else
// the nearest colour of its hue that does: lighter on a dark ground, darker on
// a light one.
QColor readableOn(const QColor &designed, const QColor &ground, qreal minimumContrast);

// Moves `window` so that its content area's top left is at `place` where the
// whole window fits there, else as near to it as keeps the window inside the
// available area of its screen (its top left first, when it is larger).
void moveInsideScreen(QWidget *window, const QPoint &place);
