/*
 * Builds the about box at fixed positions. Two bold buttons hand the author's mail address and the
 * web site to ShowURL, and labels show the title, the credits and the running version. The version
 * text is filled in by StaticText4_Open at the end of construction, after both version labels have
 * their Arial font, so fitCaptionAndValue measures them in the font they are drawn with.
 */
#include "aboutbox.h"

#include "controls.h"
#include "platform.h"

AboutBox::AboutBox()
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowSettings(QStringLiteral("About..."), 264, 258, CloseBox);

    const QFont bold = boldFont(this);
    // The caption and its value share one font, so their widths can be fitted against each other.
    const QFont arialBold = sized(bold, QStringLiteral("Arial"), 12);

    PushButton1 = button(this, "PushButton1", {72, 180, 120, 21}, QStringLiteral("Email Author"));
    PushButton1->setFont(bold);
    PushButton2 = button(this, "PushButton2", {72, 217, 120, 21}, QStringLiteral("Visit Web Site"));
    PushButton2->setFont(bold);
    // Built with place rather than label, then aligned to the top and wrapped, so the credit lines
    // start at the top of their box.
    StaticText2 = place(new QLabel(QStringLiteral("Developed by\nGlyphtrain team\n\nSr. Beta Tester\nOur beta testers"),
                                   this),
                        "StaticText2", {80, 86, 104, 87});
    StaticText2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText2->setWordWrap(true);
    StaticText1 = label(this, "StaticText1", {20, 20, 224, 45}, QStringLiteral("Glyphtrain"), Qt::AlignHCenter);
    StaticText1->setFont(sized(bold, QStringLiteral("Arial"), 30));
    StaticText3 = label(this, "StaticText3", {77, 66, 56, 20}, QStringLiteral("Version:"), Qt::AlignLeft);
    StaticText3->setFont(arialBold);
    // Left empty here: StaticText4_Open sets the version and fits both labels.
    StaticText4 = label(this, "StaticText4", {126, 66, 61, 20}, QString(), Qt::AlignRight);
    StaticText4->setFont(arialBold);
    StaticText4_Open();

    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);
}

void AboutBox::PushButton1_Action()
{
    ShowURL(MakerAddresses::AuthorMail());
}

void AboutBox::PushButton2_Action()
{
    ShowURL(MakerAddresses::WebSite());
}

void AboutBox::StaticText4_Open()
{
    StaticText4->setText(AppVersion::LongVersion());
    fitCaptionAndValue(StaticText3, StaticText4);
}
