// Real seams.
#include "common/desktop_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include "common/report_folder.h"

namespace quorvel {

namespace {

// Shows the box, with a button captioned action when one is given; true when that was pressed.
bool showBox(const MessageBoxText &box, const QString &action)
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox message(box.icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information, box.title,
        box.prompt, QMessageBox::Ok, owner);
    QPushButton *actionButton = action.isEmpty() ? nullptr : message.addButton(action, QMessageBox::ActionRole);
    message.setDefaultButton(QMessageBox::Ok);
    message.setTextFormat(Qt::PlainText);
    // A screen reader names the icon; the OK button carries its caption alone.
    if (auto *icon = message.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(
            box.icon == MessageIcon::Critical ? QStringLiteral("Error") : QStringLiteral("Information"));
    if (QAbstractButton *ok = message.button(QMessageBox::Ok))
        ok->setIcon(QIcon());
    message.exec();
    // A window manager gives the focus back to the window the box belonged to; without one
    // nobody does, and the program's focus moves would wait for it.
    if (owner && owner->isVisible())
        owner->activateWindow();
    return actionButton && message.clickedButton() == actionButton;
}

}  // namespace

void DesktopMessages::show(const MessageBoxText &box)
{
    showBox(box, QString());
}

bool DesktopMessages::showWithAction(const MessageBoxText &box, const QString &action)
{
    return showBox(box, action);
}

void DesktopPlatform::endProgram()
{
    QCoreApplication::exit(0);
}

bool DesktopPlatform::openWebAddress(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

bool DesktopPlatform::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QDate DesktopPlatform::today()
{
    return QDate::currentDate();
}

QString DesktopPlatform::reportFolder()
{
    return DefaultReportFolder();
}

void RegisterFontSubstitutes()
{
    // The condensed cut comes closest to the narrow design fonts, so captions fit their labels.
    const QStringList sans {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Verdana"), sans);
    QFont::insertSubstitutions(QStringLiteral("Old English Text MT"),
        {QStringLiteral("Blankenburg_UNZ1A"), QStringLiteral("Blankenburg"), QStringLiteral("UnifrakturMaguntia"),
            QStringLiteral("DejaVu Serif")});
}

}  // namespace quorvel
