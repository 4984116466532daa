#pragma once

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <optional>

class QTcpSocket;
class updateWindow;

// A web server on 127.0.0.1 for the update check: it answers every request
// with the bytes it was given and closes the connection, or holds its answer
// back.
class CannedServer : public QTcpServer
{
    Q_OBJECT

public:
    CannedServer();

    // "127.0.0.1:<port>", for updateWindow::setHostStandIn.
    QString address() const;

    void answerWith(const QByteArray &raw);
    // Answers with `head`, then `piece` `pieces` times (for ever when -1),
    // then `tail`, writing as the client takes it: the server holds little.
    void answerInPieces(const QByteArray &head, const QByteArray &piece, qint64 pieces,
                        const QByteArray &tail = QByteArray());
    void holdAnswers();

    // A whole HTTP answer with `body`.
    static QByteArray page(const QByteArray &body, int status = 200, const QByteArray &reason = "OK");

    QList<QByteArray> requestLines;

signals:
    void requested(QTcpSocket *socket);

private:
    void serve(QTcpSocket *socket);
    void writePieces(QTcpSocket *socket);

    QByteArray answer;
    QByteArray piece;
    qint64 pieces = 0;
    QByteArray tail;
    bool holding = false;
};

// The open update window, or nullptr; never makes one.
updateWindow *openUpdateWindow();

// The update window as it stood at some moment of a check.
struct WindowState
{
    QString status;
    bool progressBarVisible = false;
    bool selfTestOpen = false;
};

// A message box as it showed during a check.
struct ShownBox
{
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool plainText = false; // every text in it shown as plain text
    QSize size;
    bool buttonsInside = false; // every button wholly inside the box
    WindowState behind;
};

struct CheckRun
{
    QList<ShownBox> boxes;
    QList<QUrl> urls;
    std::optional<WindowState> afterWebsite;
    bool timedOut = false;
};

// Presses "Check for Updates" in a new Self Test window and plays the player:
// each message box is recorded and answered with the button captioned
// `answer` (its only button when it has one); after "Go to Website" the
// update window is recorded and its Cancel pressed. Returns once the update
// window has closed; a watchdog closes everything after 15 s and marks the run
// timed out.
CheckRun runCheck(const QString &answer = QStringLiteral("OK"));
