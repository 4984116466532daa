/*
 * Sets the program back between tests and provides fixtures for its side effects: a sound loader
 * and a URL handler that record, and a clock the test moves for TypingPause. Each fixture installs
 * itself in its constructor and removes itself in its destructor, so its lifetime bounds the
 * effect. The modal helpers poll the event loop with QTimers: whenModalShows answers one modal,
 * MessageBoxes answers every message box, and ModalWatchdog fails the test when a modal stays open
 * too long. All three first start a shared timer that rejects every modal once the test has
 * failed. Waits for windows go through budgetedWait and so share the wait budget.
 */
#include "testsupport.h"

#include "helpprinting.h"
#include "httppagefetcher.h"
#include "menubar1.h"
#include "module1.h"
#include "pageprinter.h"
#include "startup.h"
#include "updatewindow.h"
#include "typingpause.h"
#include "windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace TestSupport {

void resetProgram()
{
    ShutDown();
    Module1::reset();
    // A main window closed outside an event loop has asked the loop to end,
    // and every modal window after it would end at once unseen: the loop is
    // run and ended, which takes the request back.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The quit was queued before exec(), so exec() returns on its first pass through the queue.
    QCoreApplication::exec();
    // Every stand-in, in one place.
    Sounds::setPlayerStandIn(nullptr);
    HelpPrinting::setPrinterStandIn(nullptr);
    HelpPrinting::setPrintDialogStandIn(nullptr);
    PageFetching::setNetworkStandIn(nullptr);
    updateWindow::setHostStandIn(QString());
}

PageFetcherFactory *linkedNetwork()
{
    // A function-local static: made on the first call and then the same object for every test of
    // the binary.
    static HttpPageFetchers network;
    return &network;
}

HelpPrinter *linkedPrinter()
{
    static PagePrinter printer;
    return &printer;
}

namespace {

class RecordedSound : public Sound
{
public:
    // Keeps a pointer to the loader's list, so a sound must not outlive the loader that opened it.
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
    Sounds::setPlayerStandIn(this);
}

RecordingSoundLoader::~RecordingSoundLoader()
{
    Sounds::release();
    Sounds::setPlayerStandIn(nullptr);
}

std::unique_ptr<Sound> RecordingSoundLoader::OpenAsSound(const QString &filePath)
{
    const QString name = QFileInfo(filePath).fileName();
    // Every open is recorded, unplayable files included.
    opened.append(name);
    if (unplayable.contains(name))
        return nullptr;
    return std::make_unique<RecordedSound>(&played, name);
}

UrlRecorder::UrlRecorder()
{
    // QDesktopServices calls the slot by its name, so openUrl must stay a slot with this
    // signature.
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
    // The clock reads this object's time; the destructor clears it before the object goes away.
    TypingPause::setClockForTests([this] { return time; });
}

TypingClock::~TypingClock()
{
    TypingPause::setClockForTests({});
}

void TypingClock::advanceTo(qint64 milliseconds)
{
    // Time never goes back: advanceTo(100) after advanceTo(300) leaves 300, yet the waits are
    // still checked.
    time = std::max(time, milliseconds);
    // Only TypingPause objects below a top-level widget are found and checked.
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
        // Rejecting a QDialog makes its exec() return; any other modal widget is closed.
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
    // One timer per process: the QPointer lets a new one start if qApp's deletion has taken the
    // old one.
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

bool waitForWindowActive(QWidget *window)
{
    return budgetedWait([window](int allowed) { return QTest::qWaitForWindowActive(window, allowed); });
}

bool waitForWindowExposed(QWidget *window)
{
    return budgetedWait([window](int allowed) { return QTest::qWaitForWindowExposed(window, allowed); });
}

ModalWatchdog::ModalWatchdog(int milliseconds) : timer(new QTimer)
{
    rejectModalsOnceFailed();
    timer->setSingleShot(true);
    // The allowed time is fixed once here, from the budget as it stands at construction.
    const int allowed = waitAllowedMs(milliseconds);
    QObject::connect(timer, &QTimer::timeout, [allowed] {
        // When no modal is open at the time, nothing is charged or failed.
        if (!QApplication::activeModalWidget())
            return;
        chargeUnmetWait(allowed);
        QTest::qFail(qPrintable(QStringLiteral("a modal window is still open after %1 ms").arg(allowed)), __FILE__,
                     __LINE__);
        rejectModals();
    });
    timer->start(allowed);
}

ModalWatchdog::~ModalWatchdog()
{
    // Deleting the timer stops it, so a watchdog gone before its time never fires.
    delete timer;
}

void whenModalShows(std::function<void(QWidget *)> answer)
{
    rejectModalsOnceFailed();
    // Parented to qApp; it deletes itself after one answer, and until a modal shows it polls every
    // 10 ms.
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before answer() runs, so that an event loop running inside the answer cannot
        // hand the same modal over twice.
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

MessageBoxes::MessageBoxes() : poll(new QTimer)
{
    rejectModalsOnceFailed();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [this] {
        // Modal windows other than message boxes are left alone.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        // The text is kept before answering; OK when the box has one, otherwise reject.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll->start();
}

MessageBoxes::~MessageBoxes()
{
    delete poll;
}

bool standsWholeAfter(const QLabel *caption, const QLabel *value)
{
    const int captionText = caption->sizeHint().width();
    const int valueText = value->sizeHint().width();
    // The value is right-aligned, so its text ends at the right edge: right 199 and a text width
    // of 50 put its start at 150.
    const int valueTextStart = value->geometry().right() + 1 - valueText;
    // Both texts fit their labels, the value's text starts past the caption's end, and the value's
    // right edge lies inside the window's width.
    return captionText <= caption->width() && valueText <= value->width()
           && valueTextStart > caption->x() + captionText && value->geometry().right() < value->window()->width();
}

} // namespace TestSupport
