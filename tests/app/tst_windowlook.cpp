// Every window of the game, and every dialog it opens, looks like the desktop:
// - each text shows whole, whatever font and size the desktop sets;
// - each fixed layout grows with the desktop's font as dialog units do (places
//   and sizes times the font's pixel size over the 13 it was drawn for), and
//   its text and the marquee's with it;
// - the desktop's palette, light or dark, in every window; the countdown, the
//   banner and the marquee in colours that read on the ground they stand on
//   (4.5:1, 3:1 for the large banner), exactly as designed on a light ground;
//   disabled controls greyed as the desktop greys them;
// - every window inside the screen's available area; High Scores parked at
//   660, 70 wherever it fits there.
// tst_windowlook_scaled runs it all again at QT_SCALE_FACTOR=2.
#include "aboutbox.h"
#include "congratulations.h"
#include "files.h"
#include "gamescores.h"
#include "help.h"
#include "maintenance.h"
#include "module1.h"
#include "pagefetcher.h"
#include "platform.h"
#include "savenotice.h"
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
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <climits>
#include <functional>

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

// A dark desktop theme's palette, as a platform theme hands it to Qt: light
// text on dark grounds, and disabled text greyed.
QPalette darkPalette()
{
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(group, role, QColor(0xFF, 0xFF, 0xFF));
        dark.setColor(group, QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    return dark;
}

// The colour of most of the pixels of `widget` as drawn.
QColor mostDrawn(QWidget *widget)
{
    const QImage drawn = widget->grab().toImage();
    QHash<QRgb, int> pixels;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ++pixels[drawn.pixel(x, y)];
    return QColor::fromRgb(std::max_element(pixels.keyValueBegin(), pixels.keyValueEnd(),
                                            [](auto a, auto b) { return a.second < b.second; })
                               ->first);
}

QWidget *contentArea(QWidget *window)
{
    auto *main = qobject_cast<QMainWindow *>(window);
    return main ? main->centralWidget() : window;
}

// The windows' layouts as drawn: each window's content area, and a few of
// their controls in content-area pixels.
const QHash<QString, QSize> DrawnSizes{
    {"Window1", {620, 318}},        {"GameScores", {219, 288}}, {"Congratulations", {358, 120}},
    {"Maintenance", {300, 431}},    {"Help", {396, 285}},       {"AboutBox", {264, 258}},
    {"selfTest", {197, 102}},       {"updateWindow", {300, 120}},
};
const QMultiHash<QString, QPair<QString, QRect>> DrawnPlaces{
    {"Window1", {"PlayString", {20, 74, 580, 30}}},  {"Window1", {"Kagi1", {451, 278, 130, 20}}},
    {"Window1", {"Ninety", {294, 240, 100, 20}}},    {"Window1", {"GroupBox3", {291, 166, 114, 100}}},
    {"GameScores", {"ClearScores", {59, 248, 100, 20}}}, {"Help", {"TextArea1", {20, 20, 356, 245}}},
    {"Maintenance", {"Default", {62, 357, 176, 20}}}, {"updateWindow", {"PushButton1", {208, 80, 72, 20}}},
};

// The layouts were drawn for text of 13 pixels.
constexpr int DrawnTextPixels = 13;

// Where a layout of `window` is not as drawn times `scale`, give or take a
// pixel of rounding at each edge.
QStringList unscaled(QWidget *window, qreal scale)
{
    const auto near = [scale](int drawn, int shown) { return std::abs(drawn * scale - shown) <= 1; };
    const auto rectNear = [&near](const QRect &drawn, const QRect &shown) {
        return near(drawn.left(), shown.left()) && near(drawn.top(), shown.top())
               && near(drawn.left() + drawn.width(), shown.left() + shown.width())
               && near(drawn.top() + drawn.height(), shown.top() + shown.height());
    };
    const QString name = window->objectName();
    QWidget *content = contentArea(window);
    QStringList found;
    if (!DrawnSizes.contains(name))
        return found;
    if (!rectNear(QRect(QPoint(), DrawnSizes[name]), content->rect()))
        found << QStringLiteral("%1: content %2 x %3").arg(name).arg(content->width()).arg(content->height());
    for (const auto &[control, drawn] : DrawnPlaces.values(name)) {
        auto *shown = content->findChild<QWidget *>(control);
        const QRect place = shown ? QRect(shown->mapTo(content, QPoint()), shown->size()) : QRect();
        if (!rectNear(drawn, place))
            found << QStringLiteral("%1 %2: at %3, %4, %5 x %6")
                         .arg(name, control)
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height());
    }
    return found;
}

// Where a window stands outside its screen's available area: a window that
// fits there stands inside whole, frame and all; a larger one shows its top
// left corner.
QStringList outsideScreen(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const bool fits = frame.width() <= area.width() && frame.height() <= area.height();
    if (fits ? area.contains(frame) : area.contains(window->geometry().topLeft()))
        return {};
    return {QStringLiteral("%1: %2, %3, %4 x %5 on %6 x %7")
                .arg(window->objectName())
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height())
                .arg(area.width())
                .arg(area.height())};
}

// Where a window or one of its controls does not take the desktop's colours:
// every ground and text colour, in every state (active, inactive, disabled),
// is the desktop's, but for the designed text colours of the countdown and the
// banner.
QStringList offPalette(QWidget *window)
{
    const QPalette desktop = QApplication::palette();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    QStringList found;
    for (QWidget *widget : std::as_const(widgets)) {
        const bool designed = widget->objectName() == u"TimeDisplay" || widget->objectName() == u"Banner";
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                             QPalette::Button, QPalette::ButtonText}) {
                if (designed && role == QPalette::WindowText)
                    continue;
                if (widget->palette().color(group, role) != desktop.color(group, role))
                    found << QStringLiteral("%1 %2: role %3 in group %4 is %5")
                                 .arg(window->objectName(), widget->objectName())
                                 .arg(role)
                                 .arg(group)
                                 .arg(widget->palette().color(group, role).name());
            }
        }
    }
    // What shows most is the desktop's window or field ground.
    const QColor ground = mostDrawn(window);
    if (ground != desktop.color(QPalette::Window) && ground != desktop.color(QPalette::Base))
        found << QStringLiteral("%1: drawn on %2").arg(window->objectName(), ground.name());
    return found;
}

using WindowCheck = std::function<QStringList(QWidget *window)>;

QStringList labelled(QStringList found, const QString &state)
{
    return found.replaceInStrings(QRegularExpression(QStringLiteral("^")), state);
}

} // namespace

class tst_WindowLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextFits_data() { desktopFonts(); }
    void everyTextFits();
    void layoutsGrowWithTheFont_data() { desktopFonts(); }
    void layoutsGrowWithTheFont();
    void everyWindowInsideTheScreen_data() { desktopFonts(); }
    void everyWindowInsideTheScreen();
    void everyWindowFollowsTheDesktop_data();
    void everyWindowFollowsTheDesktop();
    void designedColoursRead_data();
    void designedColoursRead();

private:
    void desktopFonts();
    void setDesktopFont();
    QStringList everyWindow(const WindowCheck &check);
    QStringList mainWindow(const WindowCheck &check);
    QStringList updateWindows(const WindowCheck &check);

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
    QApplication::setFont(desktopFont);
    QApplication::setPalette(desktopPalette);
    sounds.reset();
    preferences.reset();
}

// Desktop fonts, each with its size in pixels at 96 dpi.
void tst_WindowLook::desktopFonts()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");

    QTest::newRow("Qt default") << QString() << 0 << 12;
    QTest::newRow("DejaVu Sans 10") << QStringLiteral("DejaVu Sans") << 10 << 13;
    QTest::newRow("DejaVu Sans 11") << QStringLiteral("DejaVu Sans") << 11 << 15;
    QTest::newRow("DejaVu Sans 13") << QStringLiteral("DejaVu Sans") << 13 << 17;
    // Cantarell where installed, else the nearest installed sans.
    QTest::newRow("Cantarell 11") << QStringLiteral("Cantarell") << 11 << 15;
}

void tst_WindowLook::setDesktopFont()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(int, pixels);
    if (!family.isEmpty())
        QApplication::setFont(QFont(family, points));
    QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), pixels);
}

// Runs `check` on every window of the game as it shows: the main window in
// each game state, each text as the game sets it, then every other window and
// the dialogs of the update check. What it finds, each line labelled.
QStringList tst_WindowLook::everyWindow(const WindowCheck &check)
{
    QStringList found = mainWindow(check);
    Module1::TotalPoints = 1234;
    {
        // What the name entry says while it waits for the keys to rest, and
        // once it is ready.
        TestSupport::TypingClock clock;
        Congratulations *entry = Congratulations::instance();
        entry->offerEntry(1234);
        found += labelled(check(entry), QStringLiteral("Waiting: "));
        clock.advanceTo(TypingPause::RestMs);
        found += labelled(check(entry), QStringLiteral("Ready: "));
    }
    GameScores *scores = GameScores::instance();
    scores->Show();
    found += check(scores);
    Maintenance *maintenance = Maintenance::instance();
    maintenance->Show();
    found += check(maintenance);
    found += check(Help::instance());
    found += check(AboutBox::instance());
    found += check(selfTest::instance());
    found += updateWindows(check);
    // The message of a failed save, with a long path and the system's words.
    TestSupport::whenModalShows([&found, &check](QWidget *modal) {
        found += labelled(check(modal), QStringLiteral("Save: "));
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Ok)->click();
    });
    const TestSupport::ModalWatchdog watchdog;
    SaveNotice(QStringLiteral("The high scores"))
        .afterSave(preferences->file(QStringLiteral("a-rather-long-folder-name/glyphtrainscores.txt")),
                   QStringLiteral("No space left on device"), nullptr);
    return found;
}

QStringList tst_WindowLook::mainWindow(const WindowCheck &check)
{
    Window1 *w = Window1::instance();
    w->Show();
    QStringList found = labelled(check(w), QStringLiteral("Idle: "));
    w->NewGame_Action();
    for (int step = 0; step < 12; ++step)
        w->SpeedTimer_Action();
    found += labelled(check(w), QStringLiteral("Playing: "));
    while (w->TurnTimer->isActive())
        w->TurnTimer_Action();
    found += labelled(check(w), QStringLiteral("BetweenTurns: "));
    w->EndGame_Action();
    found += labelled(check(w), QStringLiteral("GameOver: "));
    return found;
}

// The update window while it waits, as it reports the version current (with
// its message box), and the offer dialog.
QStringList tst_WindowLook::updateWindows(const WindowCheck &check)
{
    QTcpServer silent; // takes the request and never answers
    if (!silent.listen(QHostAddress::LocalHost))
        return {QStringLiteral("no local server")};
    PageFetching::setNetworkStandIn(TestSupport::linkedNetwork());
    updateWindow::setHostStandIn(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    QStringList found;
    const auto inModal = [&found, &check](const QString &state) {
        TestSupport::whenModalShows([&found, &check, state](QWidget *modal) {
            found += labelled(check(modal), state);
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(box->buttons().size() > 1 ? QMessageBox::Cancel : QMessageBox::Ok)->click();
        });
    };
    const TestSupport::ModalWatchdog watchdog;
    updateWindow *update = updateWindow::instance();
    found += labelled(check(update), QStringLiteral("Update: "));
    inModal(QStringLiteral("Offer: "));
    update->askUpgrade(QStringLiteral("9.0.0"), QStringLiteral("Faster words, new sounds and a longer list."),
                       MakerAddresses::WebSite(), true);
    update = updateWindow::instance();
    inModal(QStringLiteral("Current: "));
    update->hp_PageReceived(QStringLiteral("<CurrentVersion>%1</CurrentVersion>").arg(AppVersion::ShortVersion()));
    return found;
}

void tst_WindowLook::everyTextFits()
{
    setDesktopFont();
    const QStringList found = everyWindow(misfits);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_WindowLook::layoutsGrowWithTheFont()
{
    setDesktopFont();
    QFETCH(int, pixels);
    const qreal scale = std::max(1.0, qreal(pixels) / DrawnTextPixels);

    const QStringList found = everyWindow([scale](QWidget *window) { return unscaled(window, scale); });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    // The layouts' text is the desktop's family, at the desktop's size or a
    // little smaller where the family runs wide.
    Window1 *w = Window1::instance();
    const QFont text = contentArea(w)->font();
    QCOMPARE(QFontInfo(text).family(), QFontInfo(QApplication::font()).family());
    QVERIFY2(text.pixelSize() <= pixels && text.pixelSize() >= 0.85 * pixels, qPrintable(QString::number(text.pixelSize())));
    // The marquee's text grows with its field, and all 94 characters fit.
    const QFont marquee = w->PlayString->font();
    QVERIFY2(marquee.pixelSize() >= int(10 * scale), qPrintable(QString::number(marquee.pixelSize())));
    QVERIFY(QFontMetricsF(marquee).horizontalAdvance(QString(94, u'W')) < w->PlayString->contentsRect().width());
}

void tst_WindowLook::everyWindowInsideTheScreen()
{
    setDesktopFont();
    QStringList found = everyWindow(outsideScreen);
    // High Scores stands where every reset parks it, wherever it fits there.
    Window1::instance()->EndGame_Action();
    GameScores *scores = GameScores::instance();
    scores->Show();
    const QRect area = scores->screen()->availableGeometry();
    const QRect parked(QPoint(660, 70), scores->frameGeometry().size());
    if (area.contains(parked.translated(scores->frameGeometry().topLeft() - scores->geometry().topLeft())))
        QCOMPARE(scores->geometry().topLeft(), QPoint(660, 70));
    found += outsideScreen(scores);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_WindowLook::everyWindowFollowsTheDesktop_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_WindowLook::everyWindowFollowsTheDesktop()
{
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());
    const QStringList found = everyWindow(offPalette);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_WindowLook::designedColoursRead_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPalette::ColorRole>("background");
    QTest::addColumn<QPalette::ColorRole>("foreground");
    QTest::addColumn<QColor>("designed"); // on a light ground, exactly
    QTest::addColumn<double>("least");    // contrast

    for (const bool dark : {false, true}) {
        const char *ground = dark ? "dark" : "light";
        QTest::addRow("countdown, %s", ground) << dark << QStringLiteral("TimeDisplay") << QPalette::Window
                                              << QPalette::WindowText << QColor(0x1A, 0x0A, 0xFF) << 4.5;
        QTest::addRow("banner, %s", ground) << dark << QStringLiteral("Banner") << QPalette::Window
                                           << QPalette::WindowText << QColor(0xFF, 0x02, 0x14) << 3.0;
        QTest::addRow("marquee, %s", ground) << dark << QStringLiteral("PlayString") << QPalette::Base
                                            << QPalette::Text << QColor(Qt::black) << 4.5;
    }
}

void tst_WindowLook::designedColoursRead()
{
    QFETCH(bool, dark);
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, background);
    QFETCH(QPalette::ColorRole, foreground);
    QFETCH(QColor, designed);
    QFETCH(double, least);
    if (dark)
        QApplication::setPalette(darkPalette());

    Window1 *w = Window1::instance();
    w->Show();
    w->NewGame_Action();
    w->EndGame_Action();
    auto *shown = w->findChild<QWidget *>(control);
    QVERIFY(shown);
    shown->show();
    // What is drawn behind the text (the control's own background, else the
    // window's around it) is the desktop's.
    const QColor behind = mostDrawn(shown);
    QCOMPARE(behind, QApplication::palette().color(background));
    const QColor text = shown->palette().color(foreground);
    QVERIFY2(contrast(text, behind) >= least,
             qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), behind.name()).arg(contrast(text, behind))));
    if (!dark || (designed != Qt::black && contrast(designed, behind) >= least)) {
        QCOMPARE(text, designed);
    } else if (designed != Qt::black) {
        // Where the designed colour does not read, a lighter one of its hue.
        QVERIFY2(std::abs(text.hslHueF() - designed.hslHueF()) < 0.01 && text.lightnessF() > designed.lightnessF(),
                 qPrintable(text.name()));
    }
}

QTEST_MAIN(tst_WindowLook)
#include "tst_windowlook.moc"
