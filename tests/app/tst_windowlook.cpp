// Every window of the game shows each of its texts whole whatever font the
// desktop sets: each label, button, radio caption, group box title and table
// heading fits its box, in every game state. And the game's windows keep a
// light palette of their own under a dark desktop theme, so the countdown, the
// banner and the marquee read as designed.
#include "aboutbox.h"
#include "congratulations.h"
#include "files.h"
#include "gamescores.h"
#include "help.h"
#include "maintenance.h"
#include "module1.h"
#include "platform.h"
#include "selftest.h"
#include "testsupport.h"
#include "typingpause.h"
#include "updatewindow.h"
#include "window1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <climits>

namespace {

// Where the letters of `lines`, set in `box` as a label sets them, reach above
// or below it; "" when they stand inside.
QString inkOutside(const QFontMetrics &metrics, const QStringList &lines, Qt::Alignment alignment, const QRect &box)
{
    const int height = int(lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    int top = box.top() + (box.height() - height) / 2;
    if (alignment & Qt::AlignTop)
        top = box.top();
    else if (alignment & Qt::AlignBottom)
        top = box.bottom() + 1 - height;
    int inkTop = INT_MAX, inkBottom = INT_MIN;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QRect letters = metrics.tightBoundingRect(lines[i]);
        const int baseline = top + int(i) * metrics.lineSpacing() + metrics.ascent();
        inkTop = std::min(inkTop, baseline + letters.top());
        inkBottom = std::max(inkBottom, baseline + letters.bottom());
    }
    if (inkTop >= box.top() && inkBottom <= box.bottom())
        return QString();
    return QStringLiteral("letters from %1 to %2 in %3 to %4").arg(inkTop).arg(inkBottom).arg(box.top()).arg(box.bottom());
}

// What a window shows that does not fit, one line for each text.
QStringList misfits(QWidget *window)
{
    QStringList found;
    const auto report = [&found](const QWidget *control, const QString &text, const QString &why) {
        found.append(QStringLiteral("%1 \"%2\": %3").arg(control->objectName(), text, why));
    };
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.prepend(window);
    for (QWidget *control : std::as_const(controls)) {
        if (!control->isVisibleTo(window) || control->isWindow() != (control == window))
            continue;
        if (control != window && control->parentWidget() && !control->parentWidget()->layout()
            && !control->parentWidget()->rect().contains(control->geometry()))
            report(control, QString(), QStringLiteral("box outside its parent"));
        const QFontMetrics metrics(control->font());

        if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty()) {
            const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                             -label->margin());
            if (label->parentWidget()->layout()) {
                // Message texts wrap where their dialog's layout puts them.
                const int wrapped = metrics.boundingRect(box, Qt::TextWordWrap, label->text()).height();
                if (label->wordWrap() && wrapped > box.height())
                    report(label, label->text(), QStringLiteral("wrapped text %1 px high in %2").arg(wrapped).arg(box.height()));
                continue;
            }
            const QStringList lines = label->text().split(u'\n');
            for (const QString &line : lines)
                if (metrics.horizontalAdvance(line) > box.width())
                    report(label, line, QStringLiteral("%1 px wide in %2").arg(metrics.horizontalAdvance(line)).arg(box.width()));
            const QString ink = inkOutside(metrics, lines, label->alignment(), box);
            if (!ink.isEmpty())
                report(label, label->text(), ink);
        } else if (auto *button = qobject_cast<QAbstractButton *>(control); button && !button->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QRadioButton *>(button)) {
                contents = QStyle::SE_RadioButtonContents;
            } else if (qobject_cast<QCheckBox *>(button)) {
                contents = QStyle::SE_CheckBoxContents;
            } else if (auto *push = qobject_cast<QPushButton *>(button); push && (push->autoDefault() || push->isDefault())) {
                option.features |= QStyleOptionButton::AutoDefaultButton;
            }
            const QRect box = button->style()->subElementRect(contents, &option, button);
            const int width = metrics.horizontalAdvance(QString(button->text()).remove(u'&'));
            if (width > box.width())
                report(button, button->text(), QStringLiteral("%1 px wide in %2").arg(width).arg(box.width()));
            const QString ink = inkOutside(metrics, {button->text()}, Qt::AlignVCenter, box);
            if (!ink.isEmpty())
                report(button, button->text(), ink);
        } else if (auto *group = qobject_cast<QGroupBox *>(control); group && !group->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.textAlignment = group->alignment();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            if (!group->rect().contains(title) || title.width() < metrics.horizontalAdvance(group->title()))
                report(group, group->title(), QStringLiteral("title outside its box"));
            for (QWidget *inside : group->findChildren<QWidget *>())
                if (inside->isVisibleTo(group) && title.intersects(inside->geometry()))
                    report(group, group->title(), QStringLiteral("title under %1").arg(inside->objectName()));
        } else if (auto *header = qobject_cast<QHeaderView *>(control)) {
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                const int width = metrics.horizontalAdvance(text) + 2 * margin;
                if (width > header->sectionSize(section))
                    report(header, text, QStringLiteral("%1 px wide in %2").arg(width).arg(header->sectionSize(section)));
                if (metrics.height() > header->height())
                    report(header, text, QStringLiteral("%1 px high in %2").arg(metrics.height()).arg(header->height()));
            }
        }
    }
    return found;
}

// WCAG contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    return dark;
}

} // namespace

class tst_WindowLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
    void designedColoursReadUnderADarkTheme_data();
    void designedColoursReadUnderADarkTheme();

private:
    QStringList mainWindowMisfits();
    QStringList updateMisfits();

    QFont desktopFont;
    QPalette desktopPalette;
    std::unique_ptr<TestSupport::FreshPreferences> preferences;
    std::unique_ptr<TestSupport::RecordingSoundLoader> sounds;
};

void tst_WindowLook::initTestCase()
{
    desktopFont = QApplication::font();
    desktopPalette = QApplication::palette();
}

void tst_WindowLook::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    WriteTextLines(preferences->file(QStringLiteral("glyphtraindictionary.txt")), {QStringLiteral("Mississippi"),
                                                                                    QStringLiteral("cat")});
    sounds = std::make_unique<TestSupport::RecordingSoundLoader>();
    Module1::R = std::make_unique<Random>(5);
}

void tst_WindowLook::cleanup()
{
    TestSupport::resetProgram();
    updateWindow::setHostForTests(QString());
    QApplication::setFont(desktopFont);
    QApplication::setPalette(desktopPalette);
    sounds.reset();
    preferences.reset();
}

// The main window in each game state, each text as the game sets it.
QStringList tst_WindowLook::mainWindowMisfits()
{
    Window1 *w = Window1::instance();
    w->Show();
    QStringList found = misfits(w).replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("Idle: "));
    w->NewGame_Action();
    for (int step = 0; step < 12; ++step)
        w->SpeedTimer_Action();
    found += misfits(w).replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("Playing: "));
    while (w->TurnTimer->isActive())
        w->TurnTimer_Action();
    found += misfits(w).replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("BetweenTurns: "));
    w->EndGame_Action();
    found += misfits(w).replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("GameOver: "));
    return found;
}

// The update window while it waits, as it reports the version current (with
// its message box), and the offer dialog.
QStringList tst_WindowLook::updateMisfits()
{
    QTcpServer silent; // takes the request and never answers
    if (!silent.listen(QHostAddress::LocalHost))
        return {QStringLiteral("no local server")};
    updateWindow::setHostForTests(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    QStringList found;
    const auto inModal = [&found](const QString &state) {
        TestSupport::whenModalShows([&found, state](QWidget *modal) {
            found += misfits(modal).replaceInStrings(QRegularExpression(QStringLiteral("^")), state);
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(box->buttons().size() > 1 ? QMessageBox::Cancel : QMessageBox::Ok)->click();
        });
    };
    updateWindow *update = updateWindow::instance();
    found += misfits(update).replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("Update: "));
    inModal(QStringLiteral("Offer: "));
    update->askUpgrade(QStringLiteral("9.0.0"), QStringLiteral("Faster words, new sounds and a longer list."),
                       MakerAddresses::WebSite(), true);
    update = updateWindow::instance();
    inModal(QStringLiteral("Current: "));
    update->hp_PageReceived(QStringLiteral("<CurrentVersion>%1</CurrentVersion>").arg(AppVersion::ShortVersion()));
    return found;
}

void tst_WindowLook::everyTextFits_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");

    QTest::newRow("Qt default") << QString() << 0;
    QTest::newRow("DejaVu Sans 10") << QStringLiteral("DejaVu Sans") << 10;
    QTest::newRow("DejaVu Sans 11") << QStringLiteral("DejaVu Sans") << 11;
    QTest::newRow("DejaVu Sans 13") << QStringLiteral("DejaVu Sans") << 13;
    // Cantarell where installed, else the nearest installed sans.
    QTest::newRow("Cantarell 11") << QStringLiteral("Cantarell") << 11;
}

void tst_WindowLook::everyTextFits()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    if (!family.isEmpty())
        QApplication::setFont(QFont(family, points));

    QStringList found = mainWindowMisfits();
    Module1::TotalPoints = 1234;
    {
        // What the name entry says while it waits for the keys to rest, and
        // once it is ready.
        TestSupport::TypingClock clock;
        Congratulations *entry = Congratulations::instance();
        entry->offerEntry(1234);
        found += misfits(entry);
        clock.advanceTo(TypingPause::RestMs);
        found += misfits(entry);
    }
    found += misfits(GameScores::instance());
    Maintenance *maintenance = Maintenance::instance();
    maintenance->Show();
    found += misfits(maintenance);
    found += misfits(Help::instance());
    found += misfits(AboutBox::instance());
    found += misfits(selfTest::instance());
    found += updateMisfits();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_WindowLook::designedColoursReadUnderADarkTheme_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPalette::ColorRole>("background");
    QTest::addColumn<QPalette::ColorRole>("foreground");

    QTest::newRow("countdown") << QStringLiteral("TimeDisplay") << QPalette::Window << QPalette::WindowText;
    QTest::newRow("banner") << QStringLiteral("Banner") << QPalette::Window << QPalette::WindowText;
    QTest::newRow("marquee") << QStringLiteral("PlayString") << QPalette::Base << QPalette::Text;
}

void tst_WindowLook::designedColoursReadUnderADarkTheme()
{
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, background);
    QFETCH(QPalette::ColorRole, foreground);
    QApplication::setPalette(darkPalette());

    Window1 *w = Window1::instance();
    w->Show();
    w->NewGame_Action();
    w->EndGame_Action();
    auto *shown = w->findChild<QWidget *>(control);
    QVERIFY(shown);
    shown->show();
    // What is drawn behind the text (the control's own background, else the
    // window's around it) is the colour of most of its pixels.
    const QImage drawn = shown->grab().toImage();
    QHash<QRgb, int> pixels;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ++pixels[drawn.pixel(x, y)];
    const QColor behind = QColor::fromRgb(std::max_element(pixels.keyValueBegin(), pixels.keyValueEnd(),
                                                           [](auto a, auto b) { return a.second < b.second; })
                                              ->first);
    QCOMPARE(behind, shown->palette().color(background));
    QVERIFY2(behind.lightnessF() > 0.8, qPrintable(behind.name()));
    const QColor text = shown->palette().color(foreground);
    QVERIFY2(contrast(text, behind) >= 3.0,
             qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), behind.name()).arg(contrast(text, behind))));
    // The designed colours themselves stay as designed.
    if (control == u"TimeDisplay")
        QCOMPARE(text, QColor(0x1A, 0x0A, 0xFF));
    if (control == u"Banner")
        QCOMPARE(text, QColor(0xFF, 0x02, 0x14));
}

QTEST_MAIN(tst_WindowLook)
#include "tst_windowlook.moc"
