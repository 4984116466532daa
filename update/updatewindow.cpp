#include "updatewindow.h"

#include "backend.h"
#include "controls.h"
#include "menubar1.h"
#include "pagefetcher.h"
#include "platform.h"
#include "selftest.h"
#include "textfunctions.h"
#include "updatedocument.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QString hostStandIn;

QString updateHost()
{
    return hostStandIn.isEmpty() ? QString::fromLatin1(MakerAddresses::Host) : hostStandIn;
}

// A message box with one button that waits until it is dismissed.
void MsgBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    MenuBar1::instance()->offerQuit(&box);
    box.exec();
}

// The offer made by `fill` with the usual caps on the server's texts, or, when
// that would not fit the screen, with smaller ones.
class OfferBox : public QMessageBox
{
public:
    using Fill = std::function<void(QMessageBox *, qsizetype lines, qsizetype characters)>;

    OfferBox(QWidget *parent, Fill fill) : QMessageBox(parent), fill(std::move(fill))
    {
        this->fill(this, UpdateDocument::ShownLines, UpdateDocument::ShownCharacters);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box takes its size as it shows; a window frame needs room too.
        // The caps halve until it fits, down to no text from the server.
        QMessageBox::showEvent(event);
        const QSize room = screen()->availableGeometry().size() * 9 / 10;
        qsizetype lines = UpdateDocument::ShownLines;
        qsizetype characters = UpdateDocument::ShownCharacters;
        while ((height() > room.height() || width() > room.width()) && characters > 0) {
            lines = std::max<qsizetype>(lines / 2, 1);
            characters /= 2;
            fill(this, lines, characters);
        }
    }

private:
    Fill fill;
};

} // namespace

updateWindow::updateWindow()
{
    setObjectName(QStringLiteral("updateWindow"));
    setWindowSettings(QStringLiteral("Update"), 300, 120, CloseBox);
    // Modal from the first show, before the opener waits on it.
    setModal(true);

    StaticText1 = label(this, "StaticText1", {20, 19, 266, 20}, QStringLiteral("Checking for updates..."),
                        Qt::AlignLeft);
    ProgressBar1 = place(new QProgressBar(this), "ProgressBar1", {20, 46, 260, 12});
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    hp.reset(PageFetching::NewFetcher(&networkMissing));
    PushButton1 = button(this, "PushButton1", {208, 80, 72, 20}, QStringLiteral("Cancel"));
    // Return presses it as the default button, Escape as the cancel button.
    PushButton1->setDefault(true);

    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
}

updateWindow::~updateWindow() = default;

void updateWindow::setHostStandIn(const QString &hostAndPort)
{
    hostStandIn = hostAndPort;
}

void updateWindow::Event_Open()
{
    ProgressBar1->setMaximum(0);
    if (hp) {
        hp->Get(QStringLiteral("http://%1/Updates/glyphtrain.xml").arg(updateHost()),
                UpdateDocument::MaxDocumentBytes,
                [this](const QByteArray &page) { hp_PageReceived(QString::fromUtf8(page)); },
                [this](qint32 code) { hp_Error(code); });
    } else {
        // Told from the event loop, as an answer would come, once the window
        // shows.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                tellNetworkMissing();
        });
    }
    selfTest::closeIfOpen();
}

// No communication was tried: trying again later would not help.
void updateWindow::tellNetworkMissing()
{
    TellMissingBackEnd(this,
                       QStringLiteral("Glyphtrain cannot check for updates: its network part could not be loaded."),
                       networkMissing);
    Close();
}

void updateWindow::hp_PageReceived(const QString &content)
{
    if (content.isEmpty()) {
        Close();
        return;
    }
    const QString newVersion = UpdateDocument::returnValue(content, QStringLiteral("CurrentVersion"));
    const QString description = UpdateDocument::returnValue(content, QStringLiteral("Description"));
    const bool isFree = UpdateDocument::returnValue(content, QStringLiteral("Free")) == u"Yes";
    ProgressBar1->hide();

    if (UpdateDocument::isCurrentVersion(newVersion, AppVersion::MajorVersion, AppVersion::MinorVersion,
                                         AppVersion::BugVersion)) {
        StaticText1->setText(QStringLiteral("This version is current."));
        StaticText1->repaint();
        MsgBox(this, QStringLiteral("You are using the current version. No update is available."));
        Close();
    } else {
        // The document names no download address: the offer leads to the
        // maker's web site, and nothing fetched is ever run.
        askUpgrade(newVersion, description, MakerAddresses::WebSite(), isFree);
    }
}

void updateWindow::askUpgrade(const QString &newVersion, const QString &description, const QString &downloadURL,
                              bool isFree)
{
    // The texts from the server are cut shorter while the dialog would not
    // fit the screen, so that its buttons stay in reach.
    OfferBox dialog(this, [&](QMessageBox *box, qsizetype lines, qsizetype characters) {
        QString message = QStringLiteral("Version ");
        message += UpdateDocument::shownText(newVersion, lines, characters);
        message += QStringLiteral(" is now available. ");
        message += QStringLiteral("(You are using version ");
        message += AppVersion::ShortVersion();
        message += QStringLiteral(".) ");
        if (isFree) {
            message += QStringLiteral("This is a free upgrade. ");
            message += QStringLiteral("Would you like to automatically download ");
            message += QStringLiteral("this update (using your web browser)?");
        } else {
            message += QStringLiteral("This is a paid upgrade. ");
            message += QStringLiteral("Would you like to automatically download ");
            message += QStringLiteral("the trial version (using your web browser)?");
        }
        box->setText(message);
        box->setInformativeText(UpdateDocument::shownText(description, lines, characters));
    });
    dialog.setWindowTitle(QStringLiteral("New version available!"));
    // The version and the description come from the server: shown as they
    // stand, with nothing in them rendered, linked or loaded.
    for (QLabel *text : dialog.findChildren<QLabel *>())
        text->setTextFormat(Qt::PlainText);
    dialog.setIcon(QMessageBox::Question);
    QPushButton *action = dialog.addButton(QMessageBox::Ok);
    QPushButton *cancel = dialog.addButton(QMessageBox::Cancel);
    QPushButton *alternate = dialog.addButton(QStringLiteral("Go to Website"), QMessageBox::ActionRole);
    dialog.setDefaultButton(action);
    MenuBar1::instance()->offerQuit(&dialog);
    dialog.exec();

    const QAbstractButton *pressed = dialog.clickedButton();
    if (pressed == cancel) {
        Close();
    } else if (pressed == action) {
        ShowURL(downloadURL);
        Close();
    } else if (pressed == alternate) {
        ShowURL(MakerAddresses::WebSite());
    }
}

void updateWindow::hp_Error(qint32 code)
{
    QApplication::beep();
    MsgBox(this, QStringLiteral("There was a communication error ") + QStringLiteral("with the website. Please try ")
                     + QStringLiteral("again later. (Code: ") + Str(code) + u')');
    Close();
}

void updateWindow::PushButton1_Action()
{
    Close();
}

void updateWindow::done(int result)
{
    if (hp)
        hp->GiveUp();
    SingleWindow::done(result);
}
