// The text helpers count from 1 and never fail at their edges: the marquee,
// the score sort and the update check all rely on what they give there.
#include "textfunctions.h"

#include <QLocale>
#include <QTest>

class tst_TextFunctions : public QObject
{
    Q_OBJECT

private slots:
    void mid_data();
    void mid();
    void inStr_data();
    void inStr();
    void nthField_data();
    void nthField();
    void val_data();
    void val();
    void format_data();
    void format();
};

void tst_TextFunctions::mid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    // Mid counts from 1: on marquee, start 2 with length 3 gives arq, and start 5 with length 10
    // gives the three characters left, uee. A start past the last character, or a length of zero
    // or below, gives empty text; a start of 0 is taken as 1.
    QTest::newRow("inside") << "marquee" << 2 << 3 << "arq";
    QTest::newRow("past the end clips") << "marquee" << 5 << 10 << "uee";
    QTest::newRow("start past the end") << "marquee" << 9 << 2 << "";
    QTest::newRow("zero length") << "marquee" << 1 << 0 << "";
    QTest::newRow("negative length") << "marquee" << 3 << -4 << "";
    QTest::newRow("start below 1 counts from 1") << "marquee" << 0 << 2 << "ma";
}

void tst_TextFunctions::mid()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(Mid(text, start, length), expected);
}

void tst_TextFunctions::inStr_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("expected");
    // InStr gives a 1-based position, or 0 when the text is not found. The padding spaces make
    // whole-word searches, so " cat " is not in " cats ". From start 3 in abab the search skips
    // the first ab and finds the second at 3; an empty search text gives 0.
    QTest::newRow("first position") << 1 << " cat dog " << " cat " << 1;
    QTest::newRow("later") << 1 << " dog cat " << " cat " << 5;
    QTest::newRow("absent") << 1 << " cats " << " cat " << 0;
    QTest::newRow("from a start") << 3 << "abab" << "ab" << 3;
    QTest::newRow("ascii case ignored") << 1 << " dog CAT " << " cat " << 5;
    QTest::newRow("empty find") << 1 << "abc" << "" << 0;
    QTest::newRow("longer than source") << 1 << "ab" << "abc" << 0;
}

void tst_TextFunctions::inStr()
{
    QFETCH(int, start);
    QFETCH(QString, source);
    QFETCH(QString, find);
    QFETCH(int, expected);
    QCOMPARE(InStr(start, source, find), expected);
}

void tst_TextFunctions::nthField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // NthField counts fields from 1; text with no separator is all field 1, and a field past the
    // last gives empty text.
    QTest::newRow("first") << "Ann\t120" << 1 << "Ann";
    QTest::newRow("second") << "Ann\t120" << 2 << "120";
    QTest::newRow("no separator: all is field 1") << "Ann" << 1 << "Ann";
    QTest::newRow("beyond the last") << "Ann" << 2 << "";
    QTest::newRow("third ignored by second") << "a\tb\tc" << 2 << "b";
}

void tst_TextFunctions::nthField()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(NthField(text, QStringLiteral("\t"), n), expected);
}

void tst_TextFunctions::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // Val reads the number at the start and ignores the rest: 12abc gives 12, and 2e gives 2
    // because an exponent needs digits. Leading space is skipped; text with no digits to read,
    // even a lone point, gives 0.
    QTest::newRow("plain") << "120" << 120.0;
    QTest::newRow("leading zeros") << "003" << 3.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent without digits") << "2e" << 2.0;
    QTest::newRow("fraction") << " 1.5" << 1.5;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
}

void tst_TextFunctions::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Val(text), expected);
}

void tst_TextFunctions::format_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("grouped") << qint64(80343) << "80,343";
    QTest::newRow("millions") << qint64(1234567) << "1,234,567";
    QTest::newRow("zero") << qint64(0) << "0";
}

void tst_TextFunctions::format()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    // The default locale is set to US English so that grouping uses commas, then put back to the
    // system's for the rows after.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The mask shows only the digits the number has, so 80343 fills the last two groups as 80,343,
    // and zero still shows as 0.
    QCOMPARE(Format(value, QStringLiteral("###,###,###")), expected);
    QLocale::setDefault(QLocale::system());
}

// QTEST_GUILESS_MAIN makes only a QCoreApplication, since these helpers need no widgets.
QTEST_GUILESS_MAIN(tst_TextFunctions)
#include "tst_textfunctions.moc"
