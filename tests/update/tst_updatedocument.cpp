// The update document is read by plain text search: the text between the
// first start tag and the next end tag, without the blanks, tabs and line
// breaks around it and otherwise unchanged, or "" when either is missing; the version is current only when its first three fields equal the
// running version as numbers; a text shown from it is cut to what a dialog
// can show.
#include "updatedocument.h"

#include <QTest>

// Data-driven Qt Test slots: Qt Test runs each _data slot first and then runs the slot of the same
// name once per row, fetching that row's columns with QFETCH.
class tst_UpdateDocument : public QObject
{
    Q_OBJECT

private slots:
    void tags();
    void returnValue_data();
    void returnValue();
    void indentedDocument_data();
    void indentedDocument();
    void isCurrentVersion_data();
    void isCurrentVersion();
    void shownText_data();
    void shownText();
};

void tst_UpdateDocument::tags()
{
    // The rows of returnValue below expect only this exact bracketed text to open an element, so a
    // start tag carrying an attribute (the row at 61) finds nothing.
    QCOMPARE(UpdateDocument::startTag(QStringLiteral("Free")), QStringLiteral("<Free>"));
    QCOMPARE(UpdateDocument::endTag(QStringLiteral("Free")), QStringLiteral("</Free>"));
}

void tst_UpdateDocument::returnValue_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expected");

    // The prolog and the sibling Free element are passed over; only the text between the
    // CurrentVersion tags comes back.
    QTest::newRow("inside a document")
        << "<?xml version=\"1.0\"?><Update><CurrentVersion>1.4.0</CurrentVersion><Free>Yes</Free></Update>"
        << "1.4.0";
    // Only the ends of the text are trimmed, so the line break and blank inside "1.4\n .0" stay as
    // they are.
    QTest::newRow("blanks and line breaks inside kept") << "<CurrentVersion>1.4\n .0</CurrentVersion>" << "1.4\n .0";
    QTest::newRow("blanks around") << "<CurrentVersion>  1.4.0 </CurrentVersion>" << "1.4.0";
    QTest::newRow("tabs around") << "<CurrentVersion>\t1.4.0\t\t</CurrentVersion>" << "1.4.0";
    // This row and the next two cover LF, CR LF and lone CR line ends, each trimmed together with
    // the indentation around the value.
    QTest::newRow("indented on a line of its own, LF")
        << "<Update>\n  <CurrentVersion>\n    1.4.0\n  </CurrentVersion>\n</Update>" << "1.4.0";
    QTest::newRow("indented on a line of its own, CR LF")
        << "<Update>\r\n\t<CurrentVersion>\r\n\t\t1.4.0\r\n\t</CurrentVersion>\r\n</Update>" << "1.4.0";
    QTest::newRow("line breaks around, CR") << "<CurrentVersion>\r1.4.0\r</CurrentVersion>" << "1.4.0";
    // Text made only of white space trims to "", the same result as a missing element, so a caller
    // cannot tell the two apart.
    QTest::newRow("only white space") << "<CurrentVersion> \t\r\n </CurrentVersion>" << "";
    // Only blanks, tabs, CR and LF are trimmed, so a no-break space (U+00A0) and an em space
    // (U+2003) are kept as part of the value.
    QTest::newRow("other white space kept")
        << QString::fromUtf8("<CurrentVersion>\u00A01.4.0\u2003</CurrentVersion>") << QString::fromUtf8("\u00A01.4.0\u2003");
    // Entities are not decoded: "&#32;" is kept literally instead of becoming a blank to trim, so
    // the text is not read as XML.
    QTest::newRow("entity for a blank kept") << "<CurrentVersion>&#32;1.4.0</CurrentVersion>" << "&#32;1.4.0";
    QTest::newRow("markup and entities kept")
        << "<CurrentVersion><b>1.4</b> &amp; &lt;x&gt;</CurrentVersion>" << "<b>1.4</b> &amp; &lt;x&gt;";
    // Only the first element is read; the second, with a different value, is ignored.
    QTest::newRow("first element counts")
        << "<CurrentVersion>1.4.0</CurrentVersion><CurrentVersion>9.9.9</CurrentVersion>" << "1.4.0";
    // The end tag must come after the start tag, so a stray end tag earlier in the text closes
    // nothing.
    QTest::newRow("end tag before the start tag is passed over")
        << "</CurrentVersion><CurrentVersion>1.4.0</CurrentVersion>" << "1.4.0";
    QTest::newRow("empty element") << "<CurrentVersion></CurrentVersion>" << "";
    // Tags match whatever their letter case, and the start and end tags need not share a case.
    QTest::newRow("tags in other letter case") << "<currentversion>1.4.0</CURRENTVERSION>" << "1.4.0";
    QTest::newRow("attribute in the tag is no start tag") << "<CurrentVersion id=\"1\">1.4.0</CurrentVersion>" << "";
    QTest::newRow("missing element") << "<Free>Yes</Free>" << "";
    // Without its start tag the text before an end tag must not be cut out.
    QTest::newRow("end tag without start tag") << "0123456789abcdefghij</CurrentVersion>" << "";
    // A start tag with no end tag gives "" rather than the rest of the document.
    QTest::newRow("start tag without end tag") << "<CurrentVersion>1.4.0" << "";
    // Nothing follows this start tag, so the search for an end tag has to stop at the end of the
    // string.
    QTest::newRow("start tag at the very end") << "text<CurrentVersion>" << "";
    QTest::newRow("empty document") << "" << "";
}

void tst_UpdateDocument::returnValue()
{
    QFETCH(QString, content);
    QFETCH(QString, expected);
    // The element name is passed bare, without angle brackets; the brackets are added as tags()
    // shows.
    QCOMPARE(UpdateDocument::returnValue(content, QStringLiteral("CurrentVersion")), expected);
}

// Every element of a document laid out on several lines reads as its bare
// text: the running version is current, "Yes" is free.
void tst_UpdateDocument::indentedDocument_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::addColumn<QString>("indent");

    // Three layouts cover all three line ends, and the last one mixes a blank with a tab in its
    // indentation.
    QTest::newRow("LF, blanks") << "\n" << "  ";
    QTest::newRow("CR LF, tabs") << "\r\n" << "\t";
    QTest::newRow("CR, blanks and tabs") << "\r" << " \t";
}

void tst_UpdateDocument::indentedDocument()
{
    QFETCH(QString, lineEnd);
    QFETCH(QString, indent);
    // The document is built as a prolog, then Update, then each element as indent, start tag, line
    // end, double indent, text, line end, indent, end tag; with LF and two blanks, Free becomes "
    // <Free>\n    Yes\n  </Free>\n".
    QString document = QStringLiteral("<?xml version=\"1.0\"?>") + lineEnd + QStringLiteral("<Update>") + lineEnd;
    // Description holds a line end of its own between two sentences, and it must survive because
    // only the ends of the text are trimmed.
    for (const auto &[tag, text] : {std::pair(QStringLiteral("CurrentVersion"), QStringLiteral("1.3.0")),
                                    std::pair(QStringLiteral("Description"), QStringLiteral("New words.") + lineEnd
                                                                                 + QStringLiteral("New sounds.")),
                                    std::pair(QStringLiteral("Free"), QStringLiteral("Yes"))})
        document += indent + u'<' + tag + u'>' + lineEnd + indent + indent + text + lineEnd + indent + QStringLiteral("</")
                    + tag + u'>' + lineEnd;
    document += QStringLiteral("</Update>") + lineEnd;

    const QString version = UpdateDocument::returnValue(document, QStringLiteral("CurrentVersion"));
    QCOMPARE(version, QStringLiteral("1.3.0"));
    // The version read from the laid-out document, "1.3.0", equals the running version 1, 3, 0
    // passed here, so it counts as current.
    QVERIFY(UpdateDocument::isCurrentVersion(version, 1, 3, 0));
    QCOMPARE(UpdateDocument::returnValue(document, QStringLiteral("Description")),
             QStringLiteral("New words.") + lineEnd + QStringLiteral("New sounds."));
    QCOMPARE(UpdateDocument::returnValue(document, QStringLiteral("Free")), QStringLiteral("Yes"));
}

void tst_UpdateDocument::isCurrentVersion_data()
{
    QTest::addColumn<QString>("newVersion");
    QTest::addColumn<bool>("current");

    QTest::newRow("same") << "1.3.0" << true;
    // Fields compare as numbers, so "01" reads as 1, "03" as 3 and "000" as 0, which together
    // equal 1.3.0.
    QTest::newRow("leading zeros") << "01.03.000" << true;
    // Only the first three fields are compared; the trailing 7 has no effect.
    QTest::newRow("fourth field ignored") << "1.3.0.7" << true;
    QTest::newRow("blanks around") << " 1.3.0 " << true;
    QTest::newRow("newer bug version") << "1.3.1" << false;
    QTest::newRow("newer minor version") << "1.4.0" << false;
    QTest::newRow("newer major version") << "2.3.0" << false;
    // Any difference makes the version not current, an older one as well as a newer one.
    QTest::newRow("older release") << "1.2.9" << false;
    QTest::newRow("older major version") << "0.3.0" << false;
    // Two fields still count as current against 1.3.0, while a single field does not; these two
    // rows pin that boundary.
    QTest::newRow("two fields") << "1.3" << true;
    QTest::newRow("one field") << "1" << false;
    QTest::newRow("empty") << "" << false;
    // Fields that are not numbers never make a version current.
    QTest::newRow("not a number") << "one.three.zero" << false;
}

void tst_UpdateDocument::isCurrentVersion()
{
    QFETCH(QString, newVersion);
    QFETCH(bool, current);
    // Every row compares against the running version 1.3.0.
    QCOMPARE(UpdateDocument::isCurrentVersion(newVersion, 1, 3, 0), current);
}

void tst_UpdateDocument::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    using UpdateDocument::ShownCharacters;
    using UpdateDocument::ShownLines;
    // longest is exactly ShownCharacters characters. tallest is exactly ShownLines lines with no
    // line end after the last one; with ShownLines of 3 it would be "line\nline\nlast".
    const QString longest(ShownCharacters, u'x');
    const QString tallest = QString(QStringLiteral("line\n")).repeated(ShownLines - 1) + QStringLiteral("last");
    // Markup, entities and leading blanks pass through unchanged; shownText neither strips nor
    // decodes them.
    QTest::newRow("short text unchanged") << "<b>New</b> &amp;\n  more" << "<b>New</b> &amp;\n  more";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("longest whole") << longest << longest;
    // One character over the limit is cut back to the limit, and a single '…' is appended, so the
    // result is one longer than ShownCharacters.
    QTest::newRow("one character more") << longest + u'y' << longest + u'…';
    // The surrogate pair's high half falls on the last allowed place and its low half falls just
    // past it. Keeping the high half alone would split the character, so both halves go, leaving
    // ShownCharacters − 1 x's before the '…'.
    QTest::newRow("a character of two halves at the limit")
        << longest.chopped(1) + QStringLiteral("\U0001F600y") << longest.chopped(1) + u'…';
    QTest::newRow("tallest whole") << tallest << tallest;
    // The line break before "more" is dropped along with the extra line, so '…' follows "last"
    // directly.
    QTest::newRow("one line more") << tallest + QStringLiteral("\nmore") << tallest + u'…';
    // A very long text gives the same result as a text just one character over the limit.
    QTest::newRow("ten million characters") << QString(10'000'000, u'x') << longest + u'…';
    // Every line break of Qt's text layout counts, CR LF as one.
    for (const auto &[lineBreak, name] : {std::pair{u"\r", "CR"}, std::pair{u"\r\n", "CR LF"},
                                          std::pair{u"\u2028", "U+2028"}, std::pair{u"\u2029", "U+2029"},
                                          std::pair{u"\ufdd0", "U+FDD0"}, std::pair{u"\ufdd1", "U+FDD1"}}) {
        const QString lineEnd = QString::fromUtf16(lineBreak);
        const QString lines = (QStringLiteral("line") + lineEnd).repeated(ShownLines - 1) + QStringLiteral("last");
        QTest::addRow("tallest whole, %s", name) << lines << lines;
        // As with LF, the break before the extra line is removed and the ellipsis follows the last
        // allowed line.
        QTest::addRow("one line more, %s", name) << lines + lineEnd + QStringLiteral("more") << lines + u'…';
    }
}

void tst_UpdateDocument::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(UpdateDocument::shownText(text), shown);
}

// QTEST_APPLESS_MAIN creates no application object, so these tests run without one.
QTEST_APPLESS_MAIN(tst_UpdateDocument)
#include "tst_updatedocument.moc"
