#pragma once

#include "windowlook.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <algorithm>

class QButtonGroup;
class QRadioButton;

// Controls are made by name and placed in content-area pixels, as the window
// layouts give them, scaled with the desktop's font (see FixedLayout).

template <class Control>
Control *place(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(layoutRect(control, geometry));
    return control;
}

inline QLabel *label(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                     Qt::Alignment horizontal)
{
    auto *label = place(new QLabel(text, parent), name, geometry);
    label->setAlignment(horizontal | Qt::AlignVCenter);
    return label;
}

inline QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &caption)
{
    return place(new QPushButton(caption, parent), name, geometry);
}

// The text colour of a label, as its layout gives it where it reads on the
// window's ground (4.5:1, or 3:1 for large text), else the nearest of its hue
// that does.
void colour(QLabel *label, const QColor &designed);

// The layouts' bold text: the font of `widget`, in bold.
QFont boldFont(const QWidget *widget);

// A group box of radio buttons, one of them chosen, each with its place in the
// box as id. Only the chosen button takes Tab, so Tab enters the box at the
// choice it would change; the arrow keys move within the box.
class OptionBox : public QGroupBox
{
public:
    OptionBox(QWidget *parent, const char *name, const QRect &geometry, const QString &caption);

    // The next button, placed in the coordinates of the box's parent, as every
    // control of a layout is.
    QRadioButton *addOption(const char *name, const QRect &geometry, const QString &caption);
    QRadioButton *option(int id) const;

    // The chosen button's id, or -1 when none is chosen.
    int checkedId() const;
    // Chooses the button with this id; any other id changes nothing.
    void setCheckedId(int id);

private:
    QButtonGroup *group;
};

// A caption and, to its right on the same line, a right-aligned value, such
// as "Version:" and the running version. Each keeps its layout box while its
// text fits; otherwise the caption grows to the right, and the value's box
// grows so that its text stands whole, one blank after the caption's text,
// as far right as the layout put it or further.
inline void fitCaptionAndValue(QLabel *caption, QLabel *value)
{
    const int captionText = caption->sizeHint().width();
    if (captionText > caption->width())
        caption->resize(captionText, caption->height());
    const int earliestStart = caption->x() + captionText + QFontMetrics(value->font()).horizontalAdvance(u' ');
    const int valueText = value->sizeHint().width();
    const int right = std::max(value->geometry().right() + 1, earliestStart + valueText);
    const int left = std::min(value->x(), right - valueText);
    value->setGeometry(left, value->y(), right - left, value->height());
}
