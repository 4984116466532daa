// A bare Qt Widgets program of the usual kind, the yardstick for the game's
// start-up time and memory: a main window with a menu bar, a line edit and a
// few buttons in a layout, at the size of the game's main window. Timed
// offscreen from its exec to its first map and first frame (firstframe.h);
// with --stay it keeps running once shown, as the game does, to be timed on X.
#include "firstframe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

int main(int argc, char *argv[])
{
    const QString title = QStringLiteral("Bare window");
    std::unique_ptr<QApplication> application;
    if (QByteArrayList(argv + 1, argv + argc).contains("--stay"))
        application = std::make_unique<QApplication>(argc, argv);
    else
        application = std::make_unique<FirstFrameApplication>(argc, argv, title);
    QMainWindow window;
    window.setWindowTitle(title);
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("&Quit"));
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Copy"));
    edit->addAction(QStringLiteral("&Paste"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->addWidget(new QLabel(QStringLiteral("Type a word:")));
    column->addWidget(new QLineEdit);
    auto *buttons = new QHBoxLayout;
    for (const char *caption : {"Start", "Next", "Stop", "Help"})
        buttons->addWidget(new QPushButton(QLatin1String(caption)));
    column->addLayout(buttons);
    column->addStretch();
    window.setCentralWidget(content);
    content->setFixedSize(620, 318);
    window.show();
    return application->exec();
}
