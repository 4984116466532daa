// A bare Qt Widgets program: a main window with a menu bar and a few buttons,
// nothing else. The yardstick for the game's start-up time and memory. With
// --stay it keeps running once shown, as the game does (to be timed on X).
#include "quitwhenshown.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <optional>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::optional<QuitWhenShown> quit;
    if (!QCoreApplication::arguments().contains(QStringLiteral("--stay")))
        quit.emplace();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Quit"));
    window.menuBar()->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Copy"));
    auto *content = new QWidget;
    window.setCentralWidget(content);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), content);
        button->setGeometry(20 + 110 * i, 20, 100, 20);
    }
    content->setFixedSize(400, 200);
    window.show();
    return application.exec();
}
