// "Print Help" runs exactly one handler, asks for the printer before it opens a
// Help window, prints the text on show in Courier 10 bold with a footer on
// every page, and leaves no Help window behind, printed or cancelled.
#include "app.h"
#include "help.h"
#include "helpprinting.h"
#include "module1.h"
#include "pageprinter.h"
#include "testsupport.h"
#include "window1.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDateTime>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

Help *openHelp()
{
    return WindowRegistry::find<Help>();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!TestSupport::budgetedWait([&](int allowed) { return process.waitForFinished(allowed); }, 10000)
        || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word
{
    QString text;
    QPointF topLeft; // in points from the paper's top-left corner
    qreal bottom = 0;
};

// The words of every page, in reading order.
QList<QList<Word>> pdfWords(const QString &pdf)
{
    const QRegularExpression element(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<QList<Word>> pages;
    for (const QRegularExpressionMatch &match :
         element.globalMatch(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}))) {
        if (match.captured(4).isEmpty())
            pages.append(QList<Word>());
        else
            pages.last().append({match.captured(4), QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                 match.captured(3).toDouble()});
    }
    return pages;
}

// The names of the fonts one page uses.
QStringList pageFonts(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    QStringList rows = run(QStringLiteral("pdffonts"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf})
                           .split(u'\n', Qt::SkipEmptyParts)
                           .mid(2);
    for (QString &row : rows)
        row = row.section(u' ', 0, 0);
    return rows;
}

// The family a font name resolves to, as a PDF names it: "Nimbus Mono PS [urw]" is "NimbusMonoPS".
QString pdfFamily(const QFont &font)
{
    return QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0).remove(u' ');
}

QFont pageFont(const QString &family, bool bold)
{
    QFont font(family);
    font.setPixelSize(10);
    font.setBold(bold);
    return font;
}

QString timeStamp(const QDateTime &at)
{
    const QLocale locale = QLocale::system();
    return locale.toString(at.time(), QLocale::ShortFormat) + QStringLiteral(", ")
           + locale.toString(at.date(), QLocale::ShortFormat);
}

// Numbered words in paragraphs of up to `longest` words, about `pages` pages
// of them: a lost or repeated line shows in the numbers. Thirteen words fill a
// line; a line takes at most the body font's height.
QString numberedText(qreal pages, int longest)
{
    const qreal lineHeight = QFontMetricsF(pageFont(QStringLiteral("Courier"), true)).height();
    QStringList paragraphs;
    int word = 0;
    for (qreal height = 0; height < pages * 672;) {
        QStringList words;
        for (int i = 0; i <= (paragraphs.size() * 7) % longest; ++i)
            words << QStringLiteral("w%1").arg(++word, 4, 10, QLatin1Char('0'));
        paragraphs << words.join(u' ');
        height += ((words.size() + 12) / 13) * lineHeight;
    }
    return paragraphs.join(u'\n');
}

// `count` numbered words in one paragraph.
QString longParagraph(int count)
{
    QStringList words;
    for (int word = 1; word <= count; ++word)
        words << QStringLiteral("p%1").arg(word, 4, 10, QLatin1Char('0'));
    return words.join(u' ');
}

// Paragraphs of one line each, `lines` of them; `perBlock` is how many
// such lines fill a block of the body to its edge.
QString oneLineParagraphs(int lines)
{
    QStringList paragraphs;
    for (int line = 1; line <= lines; ++line)
        paragraphs << QStringLiteral("line%1").arg(line, 4, 10, QLatin1Char('0'));
    return paragraphs.join(u'\n');
}

int linesPerBlock()
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    document.setDefaultFont(pageFont(QStringLiteral("Courier"), true));
    document.setPlainText(QStringLiteral("line"));
    return int(672 / document.documentLayout()->blockBoundingRect(document.begin()).height());
}

} // namespace

class tst_HelpPrinting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void printHelpRunsOneHandlerAndClosesHelp_data();
    void printHelpRunsOneHandlerAndClosesHelp();
    void printedPages_data();
    void printedPages();
    void missingBackEndIsToldAndHelpStays();

private:
    // The print dialog: counts its showings, notes whether a Help window was
    // open then, and answers with a PDF printer or a cancel.
    void answerPrintDialog(bool confirm);

    std::unique_ptr<TestSupport::FreshPreferences> preferences;
    std::unique_ptr<App> app;
    std::unique_ptr<QTemporaryDir> folder;
    QString pdf;
    QRectF printArea; // the printer's printable area, in points
    int dialogs = 0;
    bool helpOpenAtDialog = false;
};

void tst_HelpPrinting::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    Module1::R = std::make_unique<Random>(5);
    app = std::make_unique<App>();
    MenuDispatch::setApplication(app.get());
    app->AddMenuHandlers();
    folder = std::make_unique<QTemporaryDir>();
    pdf = folder->filePath(QStringLiteral("help.pdf"));
    dialogs = 0;
    helpOpenAtDialog = false;
    // The printing back end linked into the tests, asking the test's dialog.
    HelpPrinting::setPrinterStandIn(TestSupport::linkedPrinter());
}

void tst_HelpPrinting::cleanup()
{
    TestSupport::resetProgram();
    app.reset();
    folder.reset();
    preferences.reset();
}

void tst_HelpPrinting::answerPrintDialog(bool confirm)
{
    HelpPrinting::setPrintDialogStandIn([this, confirm]() -> std::unique_ptr<QPrinter> {
        ++dialogs;
        helpOpenAtDialog = openHelp() != nullptr;
        if (!confirm)
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printArea = printer->pageRect(QPrinter::Point);
        return printer;
    });
}

void tst_HelpPrinting::printHelpRunsOneHandlerAndClosesHelp_data()
{
    QTest::addColumn<bool>("helpOpen");
    QTest::addColumn<bool>("helpInFront");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Help in front, printed") << true << true << true;
    QTest::newRow("Help in front, cancelled") << true << true << false;
    QTest::newRow("Help behind the main window, printed") << true << false << true;
    QTest::newRow("no Help window, printed") << false << false << true;
    QTest::newRow("no Help window, cancelled") << false << false << false;
}

void tst_HelpPrinting::printHelpRunsOneHandlerAndClosesHelp()
{
    QFETCH(bool, helpOpen);
    QFETCH(bool, helpInFront);
    QFETCH(bool, confirm);
    answerPrintDialog(confirm);

    SingleWindow<QMainWindow> *front = Window1::instance();
    const QString changed = QStringLiteral("Changed on show, printed as it stands.");
    if (helpOpen) {
        Help *help = Help::instance();
        help->TextArea1->setPlainText(changed);
        if (helpInFront)
            front = help;
    }
    front->Show();
    QVERIFY(TestSupport::waitForWindowActive(front));
    QPointer<Help> help = openHelp();

    QTest::keyClick(front, Qt::Key_P, Qt::ControlModifier);

    QCOMPARE(dialogs, 1);
    QCOMPARE(helpOpenAtDialog, helpOpen);
    QVERIFY(!openHelp());
    WAIT_VERIFY(help.isNull());
    QCOMPARE(QFile::exists(pdf), confirm);
    if (confirm) {
        const QString expected = helpOpen ? changed : HelpText().section(u'\r', 0, 0).section(u'.', 0, 0);
        QStringList printed;
        for (const Word &word : pdfWords(pdf).value(0))
            printed << word.text;
        QVERIFY(printed.join(u' ').startsWith(expected));
    }
}

void tst_HelpPrinting::printedPages_data()
{
    QTest::addColumn<QString>("text"); // null: the built-in help text
    QTest::addColumn<int>("pages");
    QTest::newRow("help text") << QString() << 1;
    QTest::newRow("three pages, breaks inside paragraphs") << numberedText(2.5, 30) << 3;
    QTest::newRow("ten pages") << numberedText(9.5, 1) << 10;
    QTest::newRow("empty text") << QStringLiteral("") << 1;
    QTest::newRow("one paragraph of 2,000 words") << longParagraph(2000) << 4;
    QStringList pageLong;
    for (int paragraph = 0; paragraph < 4; ++paragraph)
        pageLong << longParagraph(750).replace(u'p', QChar(u'a' + paragraph));
    QTest::newRow("four paragraphs of about a page each") << pageLong.join(u'\n') << 5;
    const int perBlock = linesPerBlock();
    QTest::newRow("lines one short of a block's edge") << oneLineParagraphs(perBlock - 1) << 1;
    QTest::newRow("lines exactly to a block's edge") << oneLineParagraphs(perBlock) << 1;
    QTest::newRow("lines one past a block's edge") << oneLineParagraphs(perBlock + 1) << 2;
    QTest::newRow("lines exactly to the second block's edge") << oneLineParagraphs(2 * perBlock) << 2;
    QStringList longWords;
    for (int word = 0; word < 40; ++word)
        longWords << QString(300, QChar(u'a' + word % 26));
    QTest::newRow("words longer than a line") << longWords.join(u' ') << 4;
}

void tst_HelpPrinting::printedPages()
{
    QFETCH(QString, text);
    QFETCH(int, pages);
    answerPrintDialog(true);
    if (!text.isNull())
        Help::instance()->TextArea1->setPlainText(text);
    const QString source = text.isNull() ? HelpText() : text;

    const QString stampBefore = timeStamp(QDateTime::currentDateTime());
    PrintHelpText();
    const QString stampAfter = timeStamp(QDateTime::currentDateTime());
    QVERIFY(!openHelp());

    const QList<QList<Word>> words = pdfWords(pdf);
    QCOMPARE(words.size(), pages);
    const QFont courier = pageFont(QStringLiteral("Courier"), true);
    QVERIFY(QFontInfo(courier).fixedPitch() && QFontInfo(courier).bold());
    const QString bodyFont = pdfFamily(courier) + QStringLiteral("-Bold");
    const QRegularExpression footerFont(u'^' + pdfFamily(pageFont(QStringLiteral("Arial"), false)) + u'-');
    auto near = [](qreal a, qreal b) { return qAbs(a - b) < 1; };
    QString stamp;
    QStringList body;
    for (int page = 1; page <= pages; ++page) {
        // The footer is the page's lowest line.
        const QList<Word> &pageWords = words[page - 1];
        qreal lowest = 0;
        for (const Word &word : pageWords)
            lowest = std::max(lowest, word.topLeft.y());
        QList<Word> footer;
        QList<Word> pageBody;
        for (const Word &word : pageWords)
            (word.topLeft.y() > lowest - 1 ? footer : pageBody).append(word);

        QStringList footerText;
        for (const Word &word : std::as_const(footer))
            footerText << word.text;
        QCOMPARE(footerText.mid(0, 2), QStringList({QStringLiteral("page"), QString::number(page)}));
        if (page == 1)
            stamp = footerText.mid(2).join(u' ');
        QVERIFY2(stamp == stampBefore || stamp == stampAfter, qPrintable(stamp));
        QCOMPARE(footerText.mid(2).join(u' '), stamp);
        QVERIFY(near(footer[0].topLeft.x(), printArea.left() + 40));
        QVERIFY(near(footer[2].topLeft.x(), printArea.left() + 100));

        const QStringList fonts = pageFonts(pdf, page);
        const QStringList footerFonts = fonts.filter(footerFont);
        QVERIFY2(footerFonts.size() == 1 && !footerFonts.first().contains(u"Bold"), qPrintable(fonts.join(u' ')));
        if (!pageBody.isEmpty()) {
            QVERIFY2(fonts.contains(bodyFont), qPrintable(fonts.join(u' ')));
            QVERIFY(near(pageBody.first().topLeft.x(), printArea.left() + 36));
        }
        for (const Word &word : std::as_const(pageBody)) {
            // Every line inside the body block: 36 to 708 points from the paper's top.
            QVERIFY2(word.topLeft.y() >= printArea.top() + 36 - 0.5 && word.bottom <= printArea.top() + 708 + 0.5,
                     qPrintable(QStringLiteral("page %1: %2 from %3 to %4").arg(page).arg(word.text)
                                    .arg(word.topLeft.y()).arg(word.bottom)));
            body << word.text;
        }
    }
    // A word longer than a line is broken across lines; all else stands word for word.
    if (source.split(u' ').filter(QRegularExpression(QStringLiteral("^\\S{80,}$"))).isEmpty())
        QCOMPARE(body.join(u' '), source.simplified());
    else
        QCOMPARE(body.join(QString()), source.simplified().remove(u' '));
}

// Without its printing back end (this test lies away from the modules, as an
// executable copied alone does), Print Help tells the player what is missing
// and the Help window stays open with the text as the player left it.
void tst_HelpPrinting::missingBackEndIsToldAndHelpStays()
{
    HelpPrinting::setPrinterStandIn(nullptr);
    Help *help = Help::instance();
    const QString edited = QStringLiteral("Edited, and kept.");
    help->TextArea1->setPlainText(edited);
    help->Show();
    QVERIFY(TestSupport::waitForWindowActive(help));

    QString told;
    QString why;
    TestSupport::ModalWatchdog watchdog;
    TestSupport::whenModalShows([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        told = box->text();
        why = box->informativeText();
        box->accept();
    });
    QTest::keyClick(help, Qt::Key_P, Qt::ControlModifier);

    QCOMPARE(told, QStringLiteral("Glyphtrain cannot print the help: its printing part could not be loaded."));
    QVERIFY2(why.startsWith(QStringLiteral("glyphtrain_printing is missing")), qPrintable(why));
    QCOMPARE(WindowRegistry::find<Help>(), help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->TextArea1->toPlainText(), edited);
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(tst_HelpPrinting)
#include "tst_helpprinting.moc"
