/*
 * Helpers for layout controls: a readable text colour for labels, a bold font, and OptionBox.
 * OptionBox keeps its radio buttons in one exclusive QButtonGroup, numbered in the order they are
 * added, and moves Tab focus to whichever is checked.
 */
#include "controls.h"

#include <QButtonGroup>
#include <QFontInfo>
#include <QRadioButton>

void colour(QLabel *label, const QColor &designed)
{
    // Large text, as WCAG counts it: 24 px, or about 18.7 px in bold.
    const QFontInfo font(label->font());
    // 19 stands for the 18.7 px bold bound, since pixel sizes are whole: 20 px bold needs 3:1, and
    // 20 px regular needs 4.5:1.
    const bool large = font.pixelSize() >= (font.bold() ? 19 : 24);
    QPalette palette = label->palette();
    // The contrast is measured against the label's own Window colour.
    palette.setColor(QPalette::WindowText, readableOn(designed, palette.color(QPalette::Window), large ? 3.0 : 4.5));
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
        // Only the newly checked button's signal acts; the old button's unchecking comes as a
        // signal of its own.
        if (!checked)
            return;
        for (QAbstractButton *button : group->buttons()) {
            const Qt::FocusPolicy policy = button->focusPolicy();
            // Each policy keeps its other flags (click focus); only TabFocus is added or removed.
            button->setFocusPolicy(button->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                       : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    });
}

QRadioButton *OptionBox::addOption(const char *name, const QRect &geometry, const QString &caption)
{
    auto *button = new QRadioButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // layoutRect gives the parent's coordinates, so the box must already be placed, as its
    // constructor does.
    button->setGeometry(layoutRect(this, geometry).translated(-pos()));
    // The count before adding gives ids 0, 1, 2… in the order the buttons are added.
    group->addButton(button, int(group->buttons().size()));
    return button;
}

QRadioButton *OptionBox::option(int id) const
{
    // Only addOption adds to the group, and it adds QRadioButtons.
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
