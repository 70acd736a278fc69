// What window tests share: a fresh program per case (records, recorded messages, fake platform,
// main window) and the moves a person makes: a menu command, a click into a box, typing, leaving.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>
#include <memory>

#include "common/desktop_platform.h"
#include "common/form_controls.h"
#include "fake_platform.h"
#include "fake_print_dialogs.h"
#include "mortgage/mortgage_input_form.h"
#include "recording_messages.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace quorvel::testing {

struct Program {
    Program()
        : home(AppContext {state.records(), messages, platform, printDialogs})
    {
        RegisterFontSubstitutes();
        home.resize(1280, 960);
        home.show();
        home.activateWindow();
        QApplication::setActiveWindow(&home);
    }
    AppState state;
    RecordingMessages messages;
    FakePlatform platform;
    FakePrintDialogs printDialogs;
    mdiQUORVELHome home;

    QAction *action(const char *name) const { return home.findChild<QAction *>(QString::fromLatin1(name)); }
    void menu(const char *name) const { action(name)->trigger(); }

    template <typename W = QWidget> W *control(const QWidget *form, const QString &name) const
    {
        W *found = form->findChild<W *>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
};

// A mouse click into a control, as a person makes it (the focus moves first).
inline void ClickInto(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    QApplication::processEvents();
}

// Types text into the focused control.
inline void TypeText(QWidget *control, const QString &text)
{
    QTest::keyClicks(control, text);
}

inline void PressKey(QWidget *control, Qt::Key key)
{
    QTest::keyClick(control, key);
    QApplication::processEvents();
}

// Clicks into a box and types text over whatever it shows (an empty text empties it); the box is
// left by the next click or key that moves the focus.
inline void TypeInto(QLineEdit *box, const QString &text)
{
    ClickInto(box);
    box->selectAll();
    if (text.isEmpty())
        PressKey(box, Qt::Key_Delete);
    else
        TypeText(box, text);
}

// File, Mortgage Calculator; "Load Sample Data"; Calculate: a loan of 90,000 at 6.00 % over 20
// years. Works on any program that has the menu and the main window (offscreen or on a desktop).
template <typename AnyProgram> frmVOZORURErazgageInput &CalculateSample(AnyProgram &p)
{
    p.menu("mnuMC(0)");
    auto &input = *p.home.template findForm<frmVOZORURErazgageInput>();
    ClickInto(input.chkLoadSampleData);  // checked or unchecked, the click loads the sample
    ClickInto(input.cmdCalculate);
    return input;
}

// Saves a picture of a window into the gallery folder of the build, for a person to look at.
inline void SaveToGallery(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUORVEL_GALLERY_DIR", QDir::tempPath() + "/quorvel-gallery");
    QDir().mkpath(folder);
    QApplication::processEvents();
    window->grab().save(folder + "/" + name + ".png");
}

}  // namespace quorvel::testing
