#include "textfields.h"

#include "marquee.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>

void fitMarqueeFont(QLineEdit *marquee)
{
    const int frame = marquee->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, marquee);
    const int lineEditMargin = 2; // QLineEdit's own margin on each side of its text
    const qreal available = marquee->width() - 2 * (frame + lineEditMargin) - 1;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(true);
    const QString widest(Marquee::VisibleCharacters, u'W');
    const auto width = [&font, &widest](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetricsF(font).horizontalAdvance(widest);
    };
    // Every size measured loads a font of its own: start from the size that the
    // width at 16 pixels suggests, and only then step down where needed. The
    // field grows with the desktop's font, and the text with it.
    int pixels = int(16 * available / width(16));
    while (pixels > 7 && width(pixels) > available)
        --pixels;
    font.setPixelSize(pixels);
    marquee->setFont(font);
}
