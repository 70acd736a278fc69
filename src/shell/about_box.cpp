// The About box: its design, its opening steps and the version label's way into the letters box.
#include "shell/about_box.h"

#include "common/accessibility.h"
#include "common/app_identity.h"
#include "common/error_messages.h"
#include "common/numbers.h"
#include "common/pictures.h"
#include "common/twips.h"
#include "common/window_host.h"
#include "letters/letters_box_form.h"
#include "shell/about_texts.h"

namespace quorvel {

namespace {

Label *addLabel(QWidget *parent, const char *name, const QString &placeholder, QRect place)
{
    auto *label = AddLabel(parent, QString::fromLatin1(name), placeholder, place);
    SetTextColour(label, Qt::black);
    return label;
}

}  // namespace

frmQUORVELAbout::frmQUORVELAbout(WindowHost &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmQUORVELAbout"));
    setWindowTitle(QStringLiteral("About"));
    setClientSizeTwips(6165, 7230);
    setFont(WindowFont());

    picIcon = AddControl<QLabel>(this, QStringLiteral("picIcon"), TwipsRect(240, 240, 5715, 3105));
    picIcon->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    SetBackground(picIcon, palette().color(QPalette::Base));
    picIcon->setPixmap(PicturePixmap(QStringLiteral("galaxy"), picIcon->contentsRect().size()));
    picIcon->setAccessibleName(QStringLiteral("A galaxy seen edge-on"));

    lblTitle = addLabel(this, "lblTitle", QStringLiteral("Application Title"), TwipsRect(1200, 3360, 3885, 480));
    lblVersion = addLabel(this, "lblVersion", QStringLiteral("Version"), TwipsRect(1170, 3840, 3885, 225));
    lblDescription
        = addLabel(this, "lblDescription", QStringLiteral("App Description"), TwipsRect(1170, 4080, 3885, 450));

    // An etched separator: the white line's upper half lies under the grey one.
    Line1[0] = new LineShape(TwipsPoint(345, 4380), TwipsPoint(5894, 4380), Qt::white, 2, this);
    Line1[0]->setObjectName(QStringLiteral("Line1(0)"));
    Line1[1] = new LineShape(TwipsPoint(330, 4365), TwipsPoint(5894, 4365), QColor(128, 128, 128), 1, this);
    Line1[1]->setObjectName(QStringLiteral("Line1(1)"));

    lblDisclaimer = addLabel(this, "lblDisclaimer", QStringLiteral("Warning: ..."), TwipsRect(495, 4545, 5310, 2385));

    cmdOK = AddControl<CommandButton>(
        this, QStringLiteral("cmdOK"), TwipsRect(4680, 6720, 1260, 345), QStringLiteral("OK"));
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
    // The version label's click is a command too: Tab reaches it and Space runs it. OK has the
    // first focus, so a key pressed right after opening never opens the letters box.
    MakeKeyboardLink(lblVersion);
    SetTabChain({cmdOK, lblVersion});
    cmdOK->setFocus(Qt::OtherFocusReason);

    connect(cmdOK, &QPushButton::clicked, this, &frmQUORVELAbout::CloseAboutBox);
    connect(lblVersion, &Label::clicked, this, &frmQUORVELAbout::lblVersion_Click);
}

void frmQUORVELAbout::formLoad()
{
    guarded(home_.context().messages, StandardErrorForm(), [&] {
        const AppIdentity &identity = appIdentity();
        const AboutTexts texts
            = BuildAboutTexts(identity.title, identity.major, identity.minor, identity.revision, identity.comments);
        moveToTwips(240, 240);
        setWindowTitle(texts.caption);
        lblVersion->setText(texts.version);
        lblTitle->setText(texts.title);
        lblDescription->setText(texts.description);
        lblDisclaimer->setText(texts.disclaimer);
    });
}

void frmQUORVELAbout::CloseAboutBox()
{
    guarded(home_.context().messages, StandardErrorForm(), [&] {
        closeWindow();
        home_.setMarked(MenuItem::About, false);
    });
}

void frmQUORVELAbout::lblVersion_Click()
{
    guarded(home_.context().messages, StandardErrorForm(), [&] {
        // A closed letters box opens on reading, in state "0"; state "1" is left where it is.
        if (ReadLeadingNumber(ReadLettersBoxState(home_)) != 1)
            home_.showForm<frmCodeBox>();
    });
}

void frmQUORVELAbout::closeSteps()
{
    guarded(home_.context().messages, StandardErrorForm(), [&] { home_.setMarked(MenuItem::About, false); });
}

}  // namespace quorvel
