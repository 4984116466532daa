#include "updatewindow.h"

#include "controls.h"
#include "platform.h"
#include "selftest.h"
#include "textfunctions.h"
#include "updatedocument.h"

#include <QApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QScreen>

#include <functional>
#include <utility>

namespace {

QString hostForTests;

QString updateHost()
{
    return hostForTests.isEmpty() ? QString::fromLatin1(MakerAddresses::Host) : hostForTests;
}

// A message box with one button that waits until it is dismissed.
void MsgBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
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
        QMessageBox::showEvent(event);
        const QSize room = screen()->availableGeometry().size() * 9 / 10;
        for (qsizetype share = 2; (height() > room.height() || width() > room.width())
                                  && share <= UpdateDocument::ShownLines;
             share *= 2)
            fill(this, UpdateDocument::ShownLines / share, UpdateDocument::ShownCharacters / share);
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
    hp = new QNetworkAccessManager(this);
    hp->setObjectName(QStringLiteral("hp"));
    PushButton1 = button(this, "PushButton1", {208, 80, 72, 20}, QStringLiteral("Cancel"));
    // Return presses it as the default button, Escape as the cancel button.
    PushButton1->setDefault(true);

    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
}

void updateWindow::setHostForTests(const QString &hostAndPort)
{
    hostForTests = hostAndPort;
}

void updateWindow::Event_Open()
{
    ProgressBar1->setMaximum(0);
    reply = hp->get(QNetworkRequest(QUrl(QStringLiteral("http://%1/Updates/glyphtrain.xml").arg(updateHost()))));
    // The body is taken as it arrives, so that Qt holds no more of it than this.
    reply->setReadBufferSize(64 * 1024);
    connect(reply, &QNetworkReply::readyRead, this, &updateWindow::replyRead);
    connect(reply, &QNetworkReply::finished, this, &updateWindow::replyFinished);
    selfTest::closeIfOpen();
}

// The check runs over plain HTTP: a server, or anyone on the way, that sends
// more than any update document holds is given up as a failed check.
void updateWindow::replyRead()
{
    if (received.size() + reply->bytesAvailable() > UpdateDocument::MaxDocumentBytes) {
        giveUpRequest();
        received.clear();
        hp_Error(QNetworkReply::UnknownContentError);
        return;
    }
    received += reply->readAll();
}

void updateWindow::replyFinished()
{
    replyRead();
    if (!reply)
        return;
    QNetworkReply *finished = reply;
    reply = nullptr;
    finished->deleteLater();
    if (finished->error() != QNetworkReply::NoError)
        hp_Error(finished->error());
    else
        hp_PageReceived(QString::fromUtf8(std::exchange(received, QByteArray())));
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
    giveUpRequest();
    SingleWindow::done(result);
}

void updateWindow::giveUpRequest()
{
    if (!reply)
        return;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    reply = nullptr;
}
