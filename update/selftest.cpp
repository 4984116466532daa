/*
 * Builds the Self Test window, which shows the running version next to its bold caption and a
 * default button that starts the update check. Pressing the button runs the update window modally,
 * then closes this window if it is still open.
 */
#include "selftest.h"

#include "controls.h"
#include "defaultbutton.h"
#include "platform.h"
#include "updatewindow.h"

selfTest::selfTest()
{
    setObjectName(QStringLiteral("selfTest"));
    setWindowSettings(QStringLiteral("Self Test"), 197, 102, CloseBox);
    defaultButtons = new DefaultButton(this);

    const QFont bold = boldFont(this);

    StaticText1 = label(this, "StaticText1", {30, 19, 67, 20}, QStringLiteral("Version:"), Qt::AlignLeft);
    StaticText1->setFont(bold);
    StaticText2 = label(this, "StaticText2", {94, 19, 72, 20}, QString(), Qt::AlignRight);
    // Called once both labels exist, since fitCaptionAndValue sizes the caption and the value
    // together.
    StaticText2_Open();
    PushButton1 = button(this, "PushButton1", {20, 61, 157, 21}, QStringLiteral("Check for Updates"));
    PushButton1->setFont(bold);
    defaultButtons->set(PushButton1, true);

    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
}

void selfTest::closeIfOpen()
{
    // Looked up with find, so nothing is made when the update window has already closed this one.
    if (selfTest *open = WindowRegistry::find<selfTest>())
        open->Close();
}

void selfTest::StaticText2_Open()
{
    StaticText2->setText(AppVersion::LongVersion());
    fitCaptionAndValue(StaticText1, StaticText2);
}

void selfTest::PushButton1_Action()
{
    // The update window closes this window as it opens; the modal wait below
    // returns only once the update window has closed too.
    updateWindow::instance()->exec();
    closeIfOpen();
}
