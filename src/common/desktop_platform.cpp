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

// The program's box for box, belonging to the active window; buttons are added by the caller.
// Shows it and waits, then hands the focus back to the window.
void runBox(QMessageBox &message, const MessageBoxText &box)
{
    const QPointer<QWidget> owner = message.parentWidget();
    message.setIcon(box.icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information);
    message.setWindowTitle(box.title);
    message.setText(box.prompt);
    message.setTextFormat(Qt::PlainText);
    // A screen reader names the icon; the buttons carry their captions alone.
    if (auto *icon = message.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(
            box.icon == MessageIcon::Critical ? QStringLiteral("Error") : QStringLiteral("Information"));
    for (QAbstractButton *button : message.buttons())
        button->setIcon(QIcon());
    message.exec();
    // A window manager gives the focus back to the window the box belonged to; without one
    // nobody does, and the program's focus moves would wait for it.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

// Shows the box, with a button captioned action when one is given; true when that was pressed.
bool showBox(const MessageBoxText &box, const QString &action)
{
    QMessageBox message(QApplication::activeWindow());
    message.setStandardButtons(QMessageBox::Ok);
    QPushButton *actionButton = action.isEmpty() ? nullptr : message.addButton(action, QMessageBox::ActionRole);
    message.setDefaultButton(QMessageBox::Ok);
    runBox(message, box);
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

int DesktopMessages::choose(const MessageBoxText &box, const QStringList &buttons, int escape)
{
    QMessageBox message(QApplication::activeWindow());
    QList<QPushButton *> pressed;
    for (int i = 0; i < buttons.size(); ++i)
        pressed << message.addButton(buttons.at(i), i == escape ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    if (!pressed.isEmpty())
        message.setDefaultButton(pressed.first());
    if (escape >= 0 && escape < pressed.size())
        message.setEscapeButton(pressed.at(escape));
    runBox(message, box);
    const auto index = pressed.indexOf(qobject_cast<QPushButton *>(message.clickedButton()));
    return index >= 0 ? int(index) : escape;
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
