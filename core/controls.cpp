#include "controls.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// The size the layouts were drawn for, in pixels.
constexpr int LayoutPixelSize = 13;

// The texts that fill their boxes most, each with the width it may take: at a
// size at which these fit, every text of the layouts fits.
struct FullestText
{
    const char *text;
    bool bold;
    qreal width;
};
constexpr FullestText FullestTexts[] = {
    {"Congratulations!  Your score is in the top ten.", true, 318}, // its label
    {"Our beta testers", false, 104},                             // the credits' label
    {"Support Brenwick", true, 124},                              // 130, less a button's frame
};

} // namespace

QFont layoutFont(const QFont &desktop)
{
    QFont font(desktop.family());
    font.setPixelSize(LayoutPixelSize);
    // Text widths grow in proportion to the size: measured once at the
    // layouts' size, each text tells the largest size at which it fits.
    qreal scale = 1;
    for (const FullestText &fullest : FullestTexts) {
        QFont measured = font;
        measured.setBold(fullest.bold);
        const qreal width = QFontMetricsF(measured).horizontalAdvance(QString::fromLatin1(fullest.text));
        scale = std::min(scale, fullest.width / width);
    }
    font.setPixelSize(std::max(8, int(std::floor(LayoutPixelSize * scale))));
    return font;
}

QPalette layoutPalette()
{
    // Qt's light palette built from a window grey: black text, white fields;
    // disabled controls in grey, as Qt's own light style draws them.
    QPalette palette(QColor(0xEF, 0xEF, 0xEF));
    const QColor disabledText(0xBE, 0xBE, 0xBE);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Window));
    return palette;
}
