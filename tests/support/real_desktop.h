// What tests on a real X display share: the program with its real modal message boxes, and a user
// who answers each box by pressing its OK once the box has the focus.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "common/desktop_platform.h"
#include "fake_platform.h"
#include "fake_print_dialogs.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace quorvel::testing {

// A message box as the user saw it.
struct SeenBox {
    QString title;
    QString prompt;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool okHasIcon = false;
    QString iconName;  // what a screen reader calls the box's icon
};

// Watches for the application's active modal widget. When it is a message box that has the focus,
// the user reads it and presses OK; a box that never gets the focus is pressed after ten seconds
// and noted, so no test can hang on it.
class MessageBoxUser : public QObject {
public:
    MessageBoxUser()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &MessageBoxUser::look);
        timer_.start();
    }

    QList<SeenBox> seen;
    int pressedWithoutFocus = 0;

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            waiting_.invalidate();
            return;
        }
        if (!waiting_.isValid())
            waiting_.start();
        const bool focused = box->isActiveWindow();
        if (!focused && waiting_.elapsed() < 10000)
            return;
        if (!focused)
            ++pressedWithoutFocus;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        const auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        seen.append({box->windowTitle(), box->text(), box->icon(), ok && !ok->icon().isNull(),
            icon ? icon->accessibleName() : QString()});
        waiting_.invalidate();
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    }

    QTimer timer_;
    QElapsedTimer waiting_;
};

struct DesktopProgram {
    DesktopProgram()
        : home(AppContext {state.records(), messages, platform, printDialogs})
    {
        RegisterFontSubstitutes();
        home.resize(1280, 960);
        home.show();
        home.activateWindow();
        activeWindow = QTest::qWaitForWindowActive(&home, 10000);
    }
    ~DesktopProgram() { home.mdiArea()->closeAllSubWindows(); }

    AppState state;
    DesktopMessages messages;
    FakePlatform platform;
    FakePrintDialogs printDialogs;
    mdiQUORVELHome home;
    MessageBoxUser user;
    bool activeWindow = false;

    QAction *action(const char *name) const { return home.findChild<QAction *>(QString::fromLatin1(name)); }
    void menu(const char *name) const { action(name)->trigger(); }
};

// The widget that has the keyboard focus, once the given one has it (for at most ten seconds).
inline bool WaitForFocus(QWidget *widget)
{
    return QTest::qWaitFor([widget] { return widget->hasFocus(); }, 10000);
}

}  // namespace quorvel::testing
