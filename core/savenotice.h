#pragma once

#include <QString>

#include <functional>
#include <utility>

class QWidget;

// Tells the player, in a message box, that a data file could not be saved:
// which file and why. The game goes on, and the file keeps what it held.
// A file that keeps failing is told of once: again only after a save of it
// has gone through, so that every edit does not bring the same box back.
class SaveNotice
{
public:
    // `what` names what the file holds, as a sentence begins: "The high scores".
    explicit SaveNotice(QString what) : what(std::move(what)) {}

    // Saves the file at `path` with `write`, which sets its QString to why
    // not when it fails, and tells the player as afterSave does. A file that
    // could not be read (`mayOverwrite` false) is not written, and that is
    // told as a failed save.
    void save(const QString &path, bool mayOverwrite, const std::function<bool(QString *whyNot)> &write,
              QWidget *parent);

    // After each save of the file at `path`: `whyNot` is empty when it was
    // saved. The box waits for the player, over `parent` while that is shown.
    void afterSave(const QString &path, const QString &whyNot, QWidget *parent);

    // The text of the box that tells of a failed save.
    static QString message(const QString &what, const QString &path, const QString &whyNot);

private:
    QString what;
    bool told = false;
};
