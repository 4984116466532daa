#include "checkrunner.h"

#include "selftest.h"
#include "testsupport.h"
#include "updatewindow.h"
#include "windowregistry.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

CannedServer::CannedServer()
{
    // Listens on a port the system picks; address() reads it back.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one signal can stand for several.
        while (QTcpSocket *socket = nextPendingConnection())
            serve(socket);
    });
}

QString CannedServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

void CannedServer::answerWith(const QByteArray &raw)
{
    answer = raw;
    // Zero pieces marks a whole answer, written at once and then closed.
    pieces = 0;
    holding = false;
}

void CannedServer::answerInPieces(const QByteArray &head, const QByteArray &piece, qint64 pieces,
                                  const QByteArray &tail)
{
    answer = head;
    this->piece = piece;
    this->pieces = pieces;
    this->tail = tail;
    holding = false;
}

void CannedServer::writePieces(QTcpSocket *socket)
{
    qint64 left = socket->property("piecesLeft").toLongLong();
    // Refills until 256 kB wait to be written: with 64 kB pieces, four go out per call.
    while (left != 0 && socket->bytesToWrite() < 256 * 1024) {
        socket->write(piece);
        // A negative count is never decremented, so -1 writes pieces for ever.
        if (left > 0)
            --left;
    }
    socket->setProperty("piecesLeft", left);
    // The ended flag writes the tail once, although bytesWritten keeps calling in after the close
    // is asked for.
    if (left == 0 && !socket->property("ended").toBool()) {
        socket->setProperty("ended", true);
        socket->write(tail);
        socket->disconnectFromHost();
    }
}

void CannedServer::holdAnswers()
{
    holding = true;
}

QByteArray CannedServer::page(const QByteArray &body, int status, const QByteArray &reason)
{
    // Content-Length is the body's exact size, and Connection: close tells the client the server
    // ends the connection.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: text/xml\r\n"
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

void CannedServer::serve(QTcpSocket *socket)
{
    // One buffer per connection, owned by the lambda, gathering the request across readyRead
    // signals.
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
        *request += socket->readAll();
        // Waits for the blank line that ends the headers and ignores any body; each connection is
        // answered once.
        if (!request->contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        // Keeps only the first line, such as "GET /Updates/glyphtrain.xml HTTP/1.1".
        requestLines.append(request->left(request->indexOf("\r\n")));
        // Emitted before the holding check, so a test that holds answers gets the socket to answer
        // or drop itself.
        emit requested(socket);
        if (holding)
            return;
        socket->write(answer);
        if (pieces == 0) {
            // disconnectFromHost() closes only once the queued answer has been written.
            socket->disconnectFromHost();
            return;
        }
        socket->setProperty("piecesLeft", pieces);
        // Each batch of bytes written calls for more pieces, so the server queues little at a
        // time.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { writePieces(socket); });
        writePieces(socket);
    });
}

updateWindow *openUpdateWindow()
{
    return WindowRegistry::find<updateWindow>();
}

namespace {

WindowState stateOf(updateWindow *window)
{
    return {window->StaticText1->text(), window->ProgressBar1->isVisible(),
            WindowRegistry::find<selfTest>() != nullptr};
}

QString caption(const QAbstractButton *button)
{
    // Drops mnemonic marks: "&OK" becomes "OK".
    return button->text().remove(u'&');
}

ShownBox record(QMessageBox *box)
{
    // plainText and buttonsInside start true and are only ever cleared below; buttons starts
    // empty.
    ShownBox shown{box->windowTitle(), box->text(), box->informativeText(), box->icon(), {}, true, box->size(),
                   true, {}};
    for (const QAbstractButton *button : box->buttons()) {
        shown.buttons << caption(button);
        // The button's place in box coordinates, to test against the box's own rectangle.
        const QRect place(button->mapTo(box, QPoint(0, 0)), button->size());
        shown.buttonsInside = shown.buttonsInside && button->isVisible() && box->rect().contains(place);
    }
    for (const QLabel *label : box->findChildren<QLabel *>())
        shown.plainText = shown.plainText && label->textFormat() == Qt::PlainText;
    // When no update window is open, behind keeps its default values.
    if (updateWindow *window = openUpdateWindow())
        shown.behind = stateOf(window);
    return shown;
}

// Answers the next modal window of class T; modal windows of other classes
// (the update window itself) are passed over until the run has ended.
template <class T>
void whenShows(std::shared_ptr<bool> running, std::function<void(T *)> answer)
{
    TestSupport::whenModalShows([running, answer](QWidget *modal) {
        // After the run has ended, a late modal is left unanswered here.
        if (!*running)
            return;
        if (T *shown = qobject_cast<T *>(modal))
            answer(shown);
        else
            whenShows<T>(running, answer);
    });
}

} // namespace

CheckRun runCheck(const QString &answer)
{
    CheckRun run;
    TestSupport::UrlRecorder recorder;
    // Shared with the queued answers, which may run after runCheck returns; set false then so they
    // do nothing.
    auto running = std::make_shared<bool>(true);

    // Captures this frame by reference, copies included; *running being false keeps them from
    // acting after return.
    std::function<void(QMessageBox *)> answerBox = [&](QMessageBox *box) {
        run.boxes << record(box);
        // With one button it is chosen anyway; otherwise only a caption match is, the last match
        // winning. With no match among several buttons nothing is clicked and the watchdog ends
        // the run.
        QAbstractButton *chosen = box->buttons().size() == 1 ? box->buttons().first() : nullptr;
        for (QAbstractButton *button : box->buttons()) {
            if (caption(button) == answer)
                chosen = button;
        }
        // Read before the click, which may close the box.
        const bool toWebsite = chosen && caption(chosen) == u"Go to Website";
        if (chosen)
            chosen->click();
        if (toWebsite) {
            // After Go to Website the update window stays open; its state is kept and its Cancel
            // pressed.
            whenShows<updateWindow>(running, [&](updateWindow *window) {
                run.afterWebsite = stateOf(window);
                window->PushButton1->click();
            });
        } else {
            whenShows(running, answerBox);
        }
    };
    whenShows(running, answerBox);

    QTimer watchdog;
    watchdog.setSingleShot(true);
    // 15 s, or less once the wait budget is mostly spent.
    const int allowed = TestSupport::waitAllowedMs(15000);
    // Charges the budget, marks the run, rejects every message box and closes the update window,
    // so that the click below returns.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        TestSupport::chargeUnmetWait(allowed);
        run.timedOut = true;
        *running = false;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget))
                box->reject();
        }
        if (updateWindow *window = openUpdateWindow())
            window->Close();
    });
    watchdog.start(allowed);

    selfTest *window = selfTest::instance();
    // Returns only after the check has ended, the queued answers having run in the event loop
    // meanwhile.
    window->PushButton1->click();
    *running = false;
    // Copied before the recorder, and its URL handlers, go away at return.
    run.urls = recorder.urls;
    return run;
}
