#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

// Controls placed the way the window layouts give them: by name, in pixels of
// the window's content area.

template <class Control>
Control *place(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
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
