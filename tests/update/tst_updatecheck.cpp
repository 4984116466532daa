// The update check against a real server on 127.0.0.1: the document's version
// is current or offered, the offer's wording and buttons, errors with their
// code, and every way of giving up the request, so that nothing reaches a
// closed window; bad answers from the server neither crash nor hang.
#include "checkrunner.h"
#include "pagefetcher.h"
#include "menubar1.h"
#include "platform.h"
#include "selftest.h"
#include "testsupport.h"
#include "updatedocument.h"
#include "updatewindow.h"
#include "windowregistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>

namespace {

// The update document the server sends, with the given version, description and Free value.
QByteArray document(const QByteArray &version, const QByteArray &description = "A better game.",
                    const QByteArray &free = "Yes")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n<CurrentVersion>" + version
           + "</CurrentVersion>\n<Description>" + description + "</Description>\n<Free>" + free
           + "</Free>\n</Update>\n";
}

// Fills the pattern with major, minor and bug version in that order: for version 2.1.3,
// "0%1.0%2.00%3" gives "02.01.003".
QByteArray runningVersion(const char *pattern = "%1.%2.%3")
{
    return QString::fromLatin1(pattern)
        .arg(AppVersion::MajorVersion)
        .arg(AppVersion::MinorVersion)
        .arg(AppVersion::BugVersion)
        .toLatin1();
}

QString offer(const QString &version, bool free)
{
    return "Version " + version + " is now available. (You are using version " + AppVersion::ShortVersion() + ".) "
           + (free ? "This is a free upgrade. Would you like to automatically download this update (using your web "
                     "browser)?"
                   : "This is a paid upgrade. Would you like to automatically download the trial version (using "
                     "your web browser)?");
}

// Seeded with 7, so every run gets the same bytes.
QByteArray garbage(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The update window's status while the check waits for an answer.
const QString Checking = QStringLiteral("Checking for updates...");

} // namespace

class tst_UpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void currentVersion_data();
    void currentVersion();
    void otherVersionOffered_data();
    void otherVersionOffered();
    void offerButtons_data();
    void offerButtons();
    void emptyReplyClosesSilently();
    void errorReportsItsCode_data();
    void errorReportsItsCode();
    void givingUpEndsTheRequest_data();
    void givingUpEndsTheRequest();
    void badAnswersNeitherCrashNorHang_data();
    void badAnswersNeitherCrashNorHang();
    void oversizedRepliesAreGivenUp_data();
    void oversizedRepliesAreGivenUp();
    void offerFitsTheScreen_data();
    void offerFitsTheScreen();
    void shownTextCountsEveryBreakOfQtsLayout();
    void missingBackEndIsTold();
    void quitFromEveryWindowOfTheCheck_data();
    void quitFromEveryWindowOfTheCheck();

private:
    void verifyCheckOver(const CheckRun &run);

    // Made anew for each row by init(), so requestLines starts empty every time.
    std::unique_ptr<CannedServer> server;
};

void tst_UpdateCheck::init()
{
    server = std::make_unique<CannedServer>();
    QVERIFY(server->isListening());
    // Every row fetches through the linked network back end and the row's server; cleanup() sets
    // both back.
    PageFetching::setNetworkStandIn(TestSupport::linkedNetwork());
    updateWindow::setHostStandIn(server->address());
}

void tst_UpdateCheck::cleanup()
{
    TestSupport::resetProgram();
    // The server goes after the program has been reset and its windows closed.
    server.reset();
}

// Whatever the outcome, the check leaves neither window open.
void tst_UpdateCheck::verifyCheckOver(const CheckRun &run)
{
    // A run the watchdog ended counts as a failure even when the rest holds.
    QVERIFY(!run.timedOut);
    QVERIFY(!openUpdateWindow());
    QVERIFY(!WindowRegistry::find<selfTest>());
}

void tst_UpdateCheck::currentVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("same") << runningVersion();
    // Leading zeros and a fourth field still read as the running version.
    QTest::newRow("leading zeros") << runningVersion("0%1.0%2.00%3");
    QTest::newRow("fourth field") << runningVersion("%1.%2.%3.42");
}

void tst_UpdateCheck::currentVersion()
{
    QFETCH(QByteArray, version);
    server->answerWith(CannedServer::page(document(version)));

    const CheckRun run = runCheck();

    verifyCheckOver(run);
    // Exactly one request, for this path.
    QCOMPARE(server->requestLines, QList<QByteArray>{"GET /Updates/glyphtrain.xml HTTP/1.1"});
    QCOMPARE(run.boxes.size(), 1);
    const ShownBox &box = run.boxes.first();
    QCOMPARE(box.text, QStringLiteral("You are using the current version. No update is available."));
    QCOMPARE(box.buttons, QStringList{"OK"});
    // The update window stays open behind the box with its status changed and no progress bar.
    QCOMPARE(box.behind.status, QStringLiteral("This version is current."));
    QVERIFY(!box.behind.progressBarVisible);
    QVERIFY(!box.behind.selfTestOpen);
    QVERIFY(run.urls.isEmpty());
}

void tst_UpdateCheck::otherVersionOffered_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shownVersion");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("explanation");

    // A 9 goes before the bug version, so the bug number grows: 3 becomes 93.
    const QByteArray newer = runningVersion("%1.%2.9%3");
    // An older major version is offered too, as the row name says: any other version counts as an
    // offer.
    const QByteArray older = QByteArray::number(AppVersion::MajorVersion - 1) + ".9.9";
    QTest::newRow("newer, free") << document(newer) << QString(newer) << true << "A better game.";
    QTest::newRow("older is offered too") << document(older) << QString(older) << true << "A better game.";
    // Blanks around "Yes" still make a free upgrade; a blank inside or lower case do not.
    QTest::newRow("Free with blanks around") << document(newer, "d", " Yes\n") << QString(newer) << true << "d";
    QTest::newRow("Free with a blank inside") << document(newer, "d", "Y es") << QString(newer) << false << "d";
    QTest::newRow("Free in lower case") << document(newer, "d", "yes") << QString(newer) << false << "d";
    // Empty Free and Description give a paid offer with empty informative text.
    QTest::newRow("Free empty, Description empty") << document(newer, "", "") << QString(newer) << false << "";
    QTest::newRow("version and description shown without the blanks around them")
        << document("\n  " + newer + " ", "\n\tA better game.\r\n") << QString(newer) << true << "A better game.";
    // Markup and entities reach the box as written, and box.plainText confirms they are not
    // rendered.
    QTest::newRow("markup and entities shown unchanged")
        << document("<b>2.0</b>", "<h1>Big</h1> &amp; <img src=\"http://127.0.0.1:1/x.png\"> <a href=\"x\">x</a>")
        << "<b>2.0</b>" << true << "<h1>Big</h1> &amp; <img src=\"http://127.0.0.1:1/x.png\"> <a href=\"x\">x</a>";
    // A version before the whole document wins over the running version inside it.
    QTest::newRow("first of two versions counts")
        << QByteArray("<CurrentVersion>" + newer + "</CurrentVersion>" + document(runningVersion()))
        << QString(newer) << true << "A better game.";
    // Missing or unclosed elements give an empty version and a paid offer, still shown as an
    // offer.
    QTest::newRow("every element missing") << QByteArray("<Update></Update>") << "" << false << "";
    QTest::newRow("elements without end tags")
        << QByteArray("<CurrentVersion>" + newer + "<Description>d<Free>Yes") << "" << false << "";
}

void tst_UpdateCheck::otherVersionOffered()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, shownVersion);
    QFETCH(bool, free);
    QFETCH(QString, explanation);
    server->answerWith(CannedServer::page(content));

    // Cancel ends the offer without opening the web site.
    const CheckRun run = runCheck(QStringLiteral("Cancel"));

    verifyCheckOver(run);
    QCOMPARE(run.boxes.size(), 1);
    const ShownBox &box = run.boxes.first();
    QCOMPARE(box.title, QStringLiteral("New version available!"));
    QCOMPARE(box.text, offer(shownVersion, free));
    QCOMPARE(box.informativeText, explanation);
    QVERIFY(box.plainText);
    QCOMPARE(box.icon, QMessageBox::Question);
    QStringList buttons = box.buttons;
    buttons.sort();
    // Sorted, because the platform's button layout decides the order in which the box lists them.
    QCOMPARE(buttons, QStringList({"Cancel", "Go to Website", "OK"}));
    // While the offer is up, the status still reads Checking and the progress bar is hidden.
    QCOMPARE(box.behind.status, Checking);
    QVERIFY(!box.behind.progressBarVisible);
    QVERIFY(run.urls.isEmpty());
}

void tst_UpdateCheck::offerButtons_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("windowStayed");

    const QUrl webSite(MakerAddresses::WebSite());
    QTest::newRow("OK opens the web site and closes") << "OK" << QList<QUrl>{webSite} << false;
    QTest::newRow("Cancel closes") << "Cancel" << QList<QUrl>{} << false;
    // Go to Website leaves the update window open; runCheck then records it and presses its
    // Cancel.
    QTest::newRow("Go to Website opens the web site and stays") << "Go to Website" << QList<QUrl>{webSite} << true;
}

void tst_UpdateCheck::offerButtons()
{
    QFETCH(QString, answer);
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, windowStayed);
    server->answerWith(CannedServer::page(document(runningVersion("%1.%2.9%3"))));

    const CheckRun run = runCheck(answer);

    verifyCheckOver(run);
    QCOMPARE(run.boxes.size(), 1);
    QCOMPARE(run.urls, urls);
    QCOMPARE(run.afterWebsite.has_value(), windowStayed);
    if (windowStayed) {
        QCOMPARE(run.afterWebsite->status, Checking);
        QVERIFY(!run.afterWebsite->progressBarVisible);
    }
}

void tst_UpdateCheck::emptyReplyClosesSilently()
{
    // An empty body reaches no box and ends the check.
    server->answerWith(CannedServer::page(QByteArray()));
    const CheckRun run = runCheck();
    verifyCheckOver(run);
    QCOMPARE(server->requestLines.size(), 1);
    QVERIFY(run.boxes.isEmpty());
}

void tst_UpdateCheck::errorReportsItsCode_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("code");

    QTest::newRow("404") << CannedServer::page("<html>Not Found</html>", 404, "Not Found") << false
                         << int(QNetworkReply::ContentNotFoundError);
    // A 500 is an error even with a valid document as its body.
    QTest::newRow("500") << CannedServer::page(document("9.9.9"), 500, "Internal Server Error") << false
                         << int(QNetworkReply::InternalServerError);
    QTest::newRow("connection refused") << QByteArray() << true << int(QNetworkReply::ConnectionRefusedError);
}

void tst_UpdateCheck::errorReportsItsCode()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, refused);
    QFETCH(int, code);
    server->answerWith(answer);
    if (refused) {
        // Read before close(), since a closed server reports port 0; nothing listens on that port
        // afterwards.
        const QString address = server->address();
        server->close();
        updateWindow::setHostStandIn(address);
    }

    const CheckRun run = runCheck();

    verifyCheckOver(run);
    QCOMPARE(run.boxes.size(), 1);
    const ShownBox &box = run.boxes.first();
    QCOMPARE(box.text, QStringLiteral("There was a communication error with the website. Please try again later. "
                                      "(Code: %1)")
                           .arg(code));
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(box.behind.status, Checking);
    // Unlike the current-version box, the error box leaves the progress bar showing behind it.
    QVERIFY(box.behind.progressBarVisible);
    QVERIFY(run.urls.isEmpty());
}

void tst_UpdateCheck::givingUpEndsTheRequest_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("server never answers: Cancel") << "Cancel";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Escape") << "Escape";
}

void tst_UpdateCheck::givingUpEndsTheRequest()
{
    QFETCH(QString, how);
    // The server records each request and leaves the answer to the handler below.
    server->holdAnswers();
    QPointer<QTcpSocket> held;
    connect(server.get(), &CannedServer::requested, this, [&](QTcpSocket *socket) {
        held = socket;
        updateWindow *window = openUpdateWindow();
        // A failed QVERIFY here returns only from the lambda; the failure still marks the test.
        QVERIFY(window && window->ProgressBar1->isVisible());
        if (how == u"Cancel")
            window->PushButton1->click();
        else if (how == u"close box")
            window->close();
        else
            QTest::keyClick(window, Qt::Key_Escape);
        // The answer comes after all: it must reach nothing.
        socket->write(CannedServer::page(document("9.9.9")));
        // Pushes the late answer onto the wire at once, while the request is being given up.
        socket->flush();
    });

    const CheckRun run = runCheck();

    verifyCheckOver(run);
    QVERIFY(run.boxes.isEmpty());
    // The socket is either deleted after disconnecting or unconnected: the request has been
    // closed.
    WAIT_VERIFY(held.isNull() || held->state() == QAbstractSocket::UnconnectedState);
    // Leaves time for the late answer to be handled; no modal may show for it.
    QTest::qWait(100);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_UpdateCheck::badAnswersNeitherCrashNorHang_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("textStart");

    const QString error = QStringLiteral("There was a communication error");
    // The full error text with UnknownContentError, shown for answers past the size bound.
    const QString tooLong = error + QStringLiteral(" with the website. Please try again later. (Code: %1)")
                                        .arg(int(QNetworkReply::UnknownContentError));
    const QByteArray filler(10 * 1024 * 1024, 'x');
    QTest::newRow("10 MB document") << CannedServer::page(document(runningVersion()) + filler) << tooLong;
    QTest::newRow("10 MB description") << CannedServer::page(document("9.9.9", filler)) << tooLong;
    QTest::newRow("10 MB version") << CannedServer::page(document(filler)) << tooLong;
    // The description is 200 bytes under the bound, and the XML around it is shorter than that, so
    // the document stays under.
    const QByteArray justShort = document("9.9.9", QByteArray(UpdateDocument::MaxDocumentBytes - 200, 'x'));
    QTest::newRow("document just under the bound") << CannedServer::page(justShort) << "Version 9.9.9 ";
    // Pads to exactly one byte past the bound: if the bound were 1000 and justShort 920, 81 spaces
    // would make 1001.
    QTest::newRow("document just over the bound")
        << CannedServer::page(justShort + QByteArray(UpdateDocument::MaxDocumentBytes - justShort.size() + 1, ' '))
        << tooLong;
    // Garbage as the body still gives an offer, with an empty version, hence the two blanks.
    QTest::newRow("binary garbage body") << CannedServer::page(garbage(64 * 1024)) << "Version  ";
    // Garbage in place of HTTP ends in a communication error of whatever code.
    QTest::newRow("binary garbage instead of HTTP") << garbage(64 * 1024) << error;
    // Qt cannot unpack the body; past a few hundred kB Qt 6.4 reports the
    // error and never finishes the reply.
    const QByteArray gzipHead = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Encoding: gzip\r\n";
    const QByteArray noGzip = QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    // Two body sizes on either side of the few hundred kB the comment above names; both must end
    // in the size error.
    for (const int kilobytes : {5, 300}) {
        const QByteArray body = noGzip + QByteArray(kilobytes * 1024, '\x55');
        QTest::addRow("a compressed body Qt cannot unpack, %d kB", kilobytes)
            << gzipHead + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body
            << tooLong;
    }
    // The body stops far short of its Content-Length when the server closes.
    QTest::newRow("closes in the middle of the body")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + document("9.9.9")) << error;
}

void tst_UpdateCheck::badAnswersNeitherCrashNorHang()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, textStart);
    server->answerWith(answer);

    const CheckRun run = runCheck(QStringLiteral("Cancel"));

    verifyCheckOver(run);
    QCOMPARE(run.boxes.size(), 1);
    // On failure, the first 200 characters of the box text are shown.
    QVERIFY2(run.boxes.first().text.startsWith(textStart), qPrintable(run.boxes.first().text.left(200)));
}

void tst_UpdateCheck::oversizedRepliesAreGivenUp_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<qint64>("pieces");
    QTest::addColumn<QByteArray>("tail");

    const QByteArray x(64 * 1024, 'x');
    // A Description that never ends, sent for ever without a length.
    QTest::newRow("endless plain reply")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n<Update><Description>")
        << x << qint64(-1) << QByteArray();
    // Each piece is one chunk, its size in hex, its data and CRLF; the closing zero-size chunk
    // never comes.
    QTest::newRow("endless chunked reply")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n")
        << QByteArray::number(x.size(), 16) + "\r\n" + x + "\r\n" << qint64(-1) << QByteArray();
    const QByteArray start = "<Update><CurrentVersion>";
    const QByteArray end = "</CurrentVersion><Description>d</Description><Free>Yes</Free></Update>";
    // 50 MiB in 64 KiB pieces: 800 pieces.
    const qint64 pieces = 50 * 1024 * 1024 / x.size();
    // The Content-Length is exact, so the reply is well-formed, only too large.
    QTest::newRow("a 50 MB version")
        << "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
               + QByteArray::number(start.size() + pieces * x.size() + end.size()) + "\r\nConnection: close\r\n\r\n"
               + start
        << x << pieces << end;
}

// However much the server sends, the check gives up past the bound with an
// error the player sees; memory stays flat and the window keeps answering.
void tst_UpdateCheck::oversizedRepliesAreGivenUp()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, piece);
    QFETCH(qint64, pieces);
    QFETCH(QByteArray, tail);
    server->answerInPieces(head, piece, pieces, tail);

    // The peak so far is forgotten: from here it is this check's.
    QVERIFY(TestSupport::resetPeakMemory());
    // Read after the reset, so the peak read later starts from here.
    const qint64 before = TestSupport::processMemoryKilobytes("VmRSS");
    QElapsedTimer clock;
    clock.start();

    const CheckRun run = runCheck();

    const qint64 milliseconds = clock.elapsed();
    // The peak during the check minus the resident size at its start.
    const qint64 rise = TestSupport::processMemoryKilobytes("VmHWM") - before;
    verifyCheckOver(run);
    QCOMPARE(run.boxes.size(), 1);
    QCOMPARE(run.boxes.first().text, QStringLiteral("There was a communication error with the website. Please try "
                                                    "again later. (Code: %1)")
                                         .arg(int(QNetworkReply::UnknownContentError)));
    // Generous bounds for a busy machine: reading such replies whole took
    // gigabytes and seconds, or never ended.
    QVERIFY2(milliseconds < 10000, qPrintable(QString::number(milliseconds)));
    // before > 0 rules out the -1 of a missing /proc; the rise must stay under 32 MB.
    QVERIFY2(before > 0 && rise < 32 * 1024, qPrintable(QString::number(rise)));
}

void tst_UpdateCheck::offerFitsTheScreen_data()
{
    QTest::addColumn<QByteArray>("description");
    const QByteArray line = "A line of the description. ";
    QTest::newRow("10,000 lines split by CR") << (line + '\r').repeated(10000);
    QTest::newRow("10,000 lines split by CR LF") << (line + "\r\n").repeated(10000);
    QTest::newRow("10,000 lines split by LF") << (line + '\n').repeated(10000);
    QTest::newRow("10,000 lines split by U+2028") << (line + "\u2028").repeated(10000);
    QTest::newRow("10,000 lines split by U+2029") << (line + "\u2029").repeated(10000);
    // Qt's text layout starts a new block at these two as well.
    QTest::newRow("10,000 lines split by U+FDD0") << (line + "\ufdd0").repeated(10000);
    QTest::newRow("10,000 lines split by U+FDD1") << (line + "\ufdd1").repeated(10000);
    // One letter and one break each, 10,000 times.
    QTest::newRow("one letter a line, split by U+FDD0") << QByteArray("x\ufdd0").repeated(10000);
    // A single 20,000-letter word with nowhere to wrap.
    QTest::newRow("one long word") << QByteArray(20000, 'w');
    QTest::newRow("many words") << line.repeated(1000);
}

void tst_UpdateCheck::offerFitsTheScreen()
{
    QFETCH(QByteArray, description);
    server->answerWith(CannedServer::page(document("9.9.9", description)));

    const CheckRun run = runCheck(QStringLiteral("Cancel"));

    verifyCheckOver(run);
    QCOMPARE(run.boxes.size(), 1);
    const ShownBox &box = run.boxes.first();
    // The box must fit both 1024 x 768 and the screen's available area, whichever is smaller.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(box.size.width() <= std::min(1024, screen.width()) && box.size.height() <= std::min(768, screen.height()),
             qPrintable(QStringLiteral("%1 x %2").arg(box.size.width()).arg(box.size.height())));
    QVERIFY(box.buttonsInside);
}

// The shown text's line cap counts exactly the characters at which Qt's text
// layout breaks a line, whichever they are: every character of the Basic
// Multilingual Plane between two letters, laid out as the offer's labels are.
void tst_UpdateCheck::shownTextCountsEveryBreakOfQtsLayout()
{
    // Starts with a letter and puts a letter after each character, so every character stands
    // between two letters; surrogates are skipped, leaving 63488 characters and a text of 126977.
    QString text(u'a');
    for (char32_t c = 0; c <= 0xffff; ++c) {
        if (!QChar::isSurrogate(c))
            text += QChar(c) + u'a';
    }
    QTextDocument document;
    document.setTextWidth(1e6);
    document.setPlainText(text);
    // Asking for the size lays the document out, which fills in each block's line count.
    document.size();
    // Summed over every block, since some characters start a new block and others break a line
    // within one.
    qsizetype lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();

    // With a line cap of Qt's line count and room for the whole text, nothing may be cut.
    QVERIFY2(UpdateDocument::shownText(text, lines, text.size()) == text,
             qPrintable(QStringLiteral("the shown text counts more breaks than Qt's %1").arg(lines - 1)));
    // With one line fewer, the text must be shortened: the cap counts exactly Qt's breaks.
    QVERIFY2(UpdateDocument::shownText(text, lines - 1, text.size()) != text,
             qPrintable(QStringLiteral("the shown text counts fewer breaks than Qt's %1").arg(lines - 1)));
}

// Without its network back end (this test lies away from the modules, as an
// executable copied alone does), the check asks nothing of the server and
// tells the player what is missing: no error code, no "try again later".
void tst_UpdateCheck::missingBackEndIsTold()
{
    // No network back end for this row.
    PageFetching::setNetworkStandIn(nullptr);

    const CheckRun run = runCheck();

    verifyCheckOver(run);
    // Nothing reached the server.
    QVERIFY(server->requestLines.isEmpty());
    QCOMPARE(run.boxes.size(), 1);
    const ShownBox &box = run.boxes.first();
    QCOMPARE(box.text, QStringLiteral("Glyphtrain cannot check for updates: its network part could not be loaded."));
    QVERIFY2(box.informativeText.startsWith(QStringLiteral("glyphtrain_network is missing")),
             qPrintable(box.informativeText));
    QCOMPARE(box.buttons, QStringList{"OK"});
    QVERIFY(box.plainText);
}

void tst_UpdateCheck::quitFromEveryWindowOfTheCheck_data()
{
    QTest::addColumn<QByteArray>("answer"); // none: held back
    QTest::addColumn<bool>("network");
    QTest::newRow("update window, waiting") << QByteArray() << true;
    QTest::newRow("current version") << CannedServer::page(document(runningVersion())) << true;
    QTest::newRow("offer") << CannedServer::page(document("9.9.9")) << true;
    QTest::newRow("communication error") << CannedServer::page("<html>Not Found</html>", 404, "Not Found") << true;
    // Without the network back end, nothing is requested, and the box tells what is missing.
    QTest::newRow("network back end missing") << QByteArray() << false;
}

// Ctrl+Q quits from every window of the check, each of its message boxes
// included, though they block every other window: the quit command runs,
// every window closes and the check ends.
void tst_UpdateCheck::quitFromEveryWindowOfTheCheck()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, network);
    if (!network)
        PageFetching::setNetworkStandIn(nullptr);
    if (answer.isEmpty())
        server->holdAnswers();
    else
        server->answerWith(answer);
    // Every row but the waiting update window ends in a message box.
    const bool inABox = !answer.isEmpty() || !network;
    const TestSupport::ModalWatchdog watchdog(5000);
    // Counts triggers of the quit command, which must run exactly once.
    QSignalSpy quit(MenuBar1::instance()->item(QStringLiteral("FileQuit")), &QAction::triggered);
    QString pressedIn;
    // Captures itself by reference to arm again, which holds while the click below runs the event
    // loop in this frame.
    std::function<void(QWidget *)> pressCtrlQ = [&](QWidget *modal) {
        // The update window waits behind the box: passed over until the box shows.
        if (inABox && !qobject_cast<QMessageBox *>(modal)) {
            TestSupport::whenModalShows(pressCtrlQ);
            return;
        }
        pressedIn = QString::fromLatin1(modal->metaObject()->className());
        // Active as the application sees it, as it is for a player's key.
        WAIT_COMPARE(QApplication::activeWindow(), modal);
        QTest::keyClick(modal, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
        // The window Ctrl+Q was pressed in has closed.
        QVERIFY(!modal->isVisible());
    };
    TestSupport::whenModalShows(pressCtrlQ);
    // Returns once every window of the check has closed.
    selfTest::instance()->PushButton1->click();

    // Ctrl+Q goes to the box when there is one, and to the update window only in the waiting row.
    QCOMPARE(pressedIn, inABox ? QStringLiteral("QMessageBox") : QStringLiteral("updateWindow"));
    QCOMPARE(quit.count(), 1);
    QVERIFY(!openUpdateWindow());
    QVERIFY(!WindowRegistry::find<selfTest>());
}

QTEST_MAIN(tst_UpdateCheck)
#include "tst_updatecheck.moc"
