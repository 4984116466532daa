#include "controls.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QRadioButton>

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

void colour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QFont boldFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

OptionBox::OptionBox(QWidget *parent, const char *name, const QRect &geometry, const QString &caption)
    : QGroupBox(caption, parent), group(new QButtonGroup(this))
{
    place(this, name, geometry);
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        if (!checked)
            return;
        for (QAbstractButton *button : group->buttons()) {
            const Qt::FocusPolicy policy = button->focusPolicy();
            button->setFocusPolicy(button->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                       : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    });
}

QRadioButton *OptionBox::addOption(const char *name, const QRect &geometry, const QString &caption)
{
    auto *button = place(new QRadioButton(caption, this), name, geometry.translated(-pos()));
    group->addButton(button, int(group->buttons().size()));
    return button;
}

QRadioButton *OptionBox::option(int id) const
{
    return static_cast<QRadioButton *>(group->button(id));
}

int OptionBox::checkedId() const
{
    return group->checkedId();
}

void OptionBox::setCheckedId(int id)
{
    if (QAbstractButton *button = group->button(id))
        button->setChecked(true);
}
