#include "testsupport.h"

#include "files.h"
#include "menubar1.h"
#include "module1.h"
#include "startup.h"
#include "typingpause.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>

#include <algorithm>

namespace TestSupport {

FreshPreferences::FreshPreferences() : previous(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
}

FreshPreferences::~FreshPreferences()
{
    if (previous.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
}

QString FreshPreferences::file(const QString &name) const
{
    return QDir(folder.path()).filePath(name);
}

void resetProgram()
{
    ShutDown();
    Module1::reset();
}

namespace {

class RecordedSound : public Sound
{
public:
    RecordedSound(QStringList *played, QString name) : played(played), name(std::move(name)) {}
    void Play() override { played->append(name); }

private:
    QStringList *played;
    QString name;
};

} // namespace

RecordingSoundLoader::RecordingSoundLoader()
{
    Sounds::release();
    Sounds::setLoader(this);
}

RecordingSoundLoader::~RecordingSoundLoader()
{
    Sounds::release();
    Sounds::setLoader(nullptr);
}

std::unique_ptr<Sound> RecordingSoundLoader::OpenAsSound(const QString &filePath)
{
    const QString name = QFileInfo(filePath).fileName();
    opened.append(name);
    if (unplayable.contains(name))
        return nullptr;
    return std::make_unique<RecordedSound>(&played, name);
}

UrlRecorder::UrlRecorder()
{
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
}

UrlRecorder::~UrlRecorder()
{
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void UrlRecorder::openUrl(const QUrl &url)
{
    urls.append(url);
}

TypingClock::TypingClock()
{
    TypingPause::setClockForTests([this] { return time; });
}

TypingClock::~TypingClock()
{
    TypingPause::setClockForTests({});
}

void TypingClock::advanceTo(qint64 milliseconds)
{
    time = std::max(time, milliseconds);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (TypingPause *wait : window->findChildren<TypingPause *>())
            wait->check();
    }
}

namespace {

void rejectModals()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->isModal())
            continue;
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
        else
            widget->close();
    }
}

// From the first modal answer on, every modal window of a failed test is
// rejected as soon as it is open.
void rejectModalsOnceFailed()
{
    static QPointer<QTimer> watch;
    if (watch)
        return;
    watch = new QTimer(qApp);
    watch->setInterval(50);
    QObject::connect(watch, &QTimer::timeout, [] {
        if (QTest::currentTestFailed())
            rejectModals();
    });
    watch->start();
}

} // namespace

ModalWatchdog::ModalWatchdog(int milliseconds) : timer(new QTimer)
{
    rejectModalsOnceFailed();
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [milliseconds] {
        if (!QApplication::activeModalWidget())
            return;
        QTest::qFail(qPrintable(QStringLiteral("a modal window is still open after %1 ms").arg(milliseconds)),
                     __FILE__, __LINE__);
        rejectModals();
    });
    timer->start(milliseconds);
}

ModalWatchdog::~ModalWatchdog()
{
    delete timer;
}

void whenModalShows(std::function<void(QWidget *)> answer)
{
    rejectModalsOnceFailed();
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

bool standsWholeAfter(const QLabel *caption, const QLabel *value)
{
    const int captionText = caption->sizeHint().width();
    const int valueText = value->sizeHint().width();
    const int valueTextStart = value->geometry().right() + 1 - valueText;
    return captionText <= caption->width() && valueText <= value->width()
           && valueTextStart > caption->x() + captionText && value->geometry().right() < value->window()->width();
}

bool makeUnreadableFile(const QString &kind, const QString &path)
{
    if (kind == u"folder")
        return QDir().mkpath(path);
    if (kind == u"pipe")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == u"link to /dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (kind == u"200 MB file")
        return file.resize(200 * 1024 * 1024);
    return kind == u"overlong line" && file.write("ok\n" + QByteArray(MaxLineBytes + 1, 'x') + "\nok\n") > 0;
}

qint64 processMemoryKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace TestSupport
