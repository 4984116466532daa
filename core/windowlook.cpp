#include "windowlook.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The text size the layouts were drawn for, in pixels.
constexpr int DesignPixelSize = 13;

// The texts that fill their boxes most, each with the width it may take in the
// layout as drawn: at a size at which these fit, every text of the layouts fits.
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
    {"Number of words:", true, 122},                              // the word list's count
};

int scaledEdge(int edge, qreal scale)
{
    return int(std::lround(edge * scale));
}

} // namespace

LayoutLook layoutLook(const QFont &desktop)
{
    const int desktopPixels = QFontInfo(desktop).pixelSize();
    LayoutLook look;
    look.scale = std::max(qreal(1), qreal(desktopPixels) / DesignPixelSize);
    QFont font(desktop.family());
    font.setPixelSize(desktopPixels);
    // Text widths grow in proportion to the size: measured once at the
    // desktop's size, each text tells the largest size at which it fits.
    qreal fit = 1;
    for (const FullestText &fullest : FullestTexts) {
        QFont measured = font;
        measured.setBold(fullest.bold);
        const qreal width = QFontMetricsF(measured).horizontalAdvance(QString::fromLatin1(fullest.text));
        fit = std::min(fit, fullest.width * look.scale / width);
    }
    font.setPixelSize(std::max(8, int(std::floor(desktopPixels * fit))));
    look.font = font;
    return look;
}

QRect FixedLayout::scaled(const QRect &designed) const
{
    const QPoint topLeft(scaledEdge(designed.x(), look.scale), scaledEdge(designed.y(), look.scale));
    const QPoint end(scaledEdge(designed.x() + designed.width(), look.scale),
                     scaledEdge(designed.y() + designed.height(), look.scale));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

QSize FixedLayout::scaled(const QSize &designed) const
{
    return QSize(scaledEdge(designed.width(), look.scale), scaledEdge(designed.height(), look.scale));
}

QFont FixedLayout::sized(QFont font, const QString &family, int pixelSize) const
{
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(scaledEdge(pixelSize, look.scale));
    return font;
}

QRect layoutRect(const QWidget *control, const QRect &designed)
{
    const auto *layout = dynamic_cast<const FixedLayout *>(control->window());
    return layout ? layout->scaled(designed) : designed;
}

qreal contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const qreal la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &designed, const QColor &ground, qreal minimumContrast)
{
    if (contrastRatio(designed, ground) >= minimumContrast)
        return designed;
    const bool lighter = contrastRatio(Qt::white, ground) > contrastRatio(Qt::black, ground);
    float hue, saturation, lightness, alpha;
    designed.getHslF(&hue, &saturation, &lightness, &alpha);
    // Steps of lightness keep the hue; the first that reads is the nearest.
    constexpr int Steps = 100;
    for (int step = 1; step <= Steps; ++step) {
        const float toward = float(step) / Steps;
        const float shade = lighter ? lightness + (1 - lightness) * toward : lightness * (1 - toward);
        const QColor variant = QColor::fromHslF(hue, saturation, shade, alpha);
        if (contrastRatio(variant, ground) >= minimumContrast)
            return variant;
    }
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

void moveInsideScreen(QWidget *window, const QPoint &place)
{
    // The frame is known once the window has been on screen; until then only
    // the content area is kept inside.
    const QRect content = window->geometry();
    const QRect frame = window->frameGeometry();
    const QMargins margins(content.left() - frame.left(), content.top() - frame.top(),
                           frame.right() - content.right(), frame.bottom() - content.bottom());
    const QRect inside = window->screen()->availableGeometry().marginsRemoved(margins);
    const QSize size = content.size();
    const QPoint kept(std::max(inside.left(), std::min(place.x(), inside.right() + 1 - size.width())),
                      std::max(inside.top(), std::min(place.y(), inside.bottom() + 1 - size.height())));
    window->setGeometry(QRect(kept, size));
}
