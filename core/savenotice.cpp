/*
 * save either calls the writer or takes the reason the file was kept, then passes the outcome to
 * afterSave. The told flag keeps one box per streak of failures.
 */
#include "savenotice.h"

#include "files.h"

#include <QDir>
#include <QMessageBox>
#include <QWidget>

void SaveNotice::save(const QString &path, bool mayOverwrite, const std::function<bool(QString *)> &write,
                      QWidget *parent)
{
    // When the file could not be read, the reason comes from UnreadableFileKept and write is never
    // called. The result that write returns is ignored; only whyNot decides what happens.
    QString whyNot = mayOverwrite ? QString() : UnreadableFileKept();
    if (mayOverwrite)
        write(&whyNot);
    afterSave(path, whyNot, parent);
}

void SaveNotice::afterSave(const QString &path, const QString &whyNot, QWidget *parent)
{
    if (whyNot.isEmpty()) {
        told = false;
        return;
    }
    // told is cleared only by a save that succeeds, so a second failure in a row shows nothing.
    if (told)
        return;
    told = true;
    // A hidden parent is not used as the box's parent.
    QMessageBox box(QMessageBox::Warning, QString(), message(what, path, whyNot), QMessageBox::Ok,
                    parent && parent->isVisible() ? parent : nullptr);
    // The path and the system's words are shown as they stand.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString SaveNotice::message(const QString &what, const QString &path, const QString &whyNot)
{
    return QStringLiteral("%1 could not be saved.\n\nFile: %2\nReason: %3\n\nThe file keeps what it held before, "
                          "and the game goes on.")
        .arg(what, QDir::toNativeSeparators(path), whyNot);
}
