// The About box and the letters box behind it, driven as a person would: the About menu command,
// a click on the version label, typing the code words into the boxes and pressing the buttons.
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <string_view>

#include "common/app_identity.h"
#include "common/help_window.h"
#include "common/twips.h"
#include "gui_support.h"
#include "letters/code_words.h"
#include "letters/letters_box_form.h"
#include "letters/letters_texts.h"
#include "letters/text_box_letter_target.h"
#include "shell/about_box.h"
#include "shell/about_texts.h"

using namespace quorvel;
using namespace quorvel::testing;
using namespace quorvel::modLettersFromTheBox;

namespace {

// Drives the About box, the letters box and the help window by simulated input and compares what
// they show with fixed positions, captions and texts. Every test builds its own Program, so
// nothing carries over from one test or data row to the next. The helpers build on one another:
// the About menu command leads to the version label, the label to the letters box, and solving the
// words in order moves that box's tag from "0" to "1" to "2". Tests needing a later state must
// take that whole path, since no helper sets the state directly.
QString Word(std::string_view word)
{
    // The length is passed explicitly because a string_view need not end in a null character. The
    // one-letter slices cut from the code words would otherwise run on into the rest of the word.
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

// A letter that is not the one wanted at a position.
QString WrongLetter(std::string_view word, int i)
{
    // Compares with a capital 'Z', so it relies on the code words being in capitals. A word with Z
    // at position i gives "y", any other letter gives "z"; typed in lower case, neither can match
    // once capitalised.
    return word[size_t(i)] == 'Z' ? QStringLiteral("y") : QStringLiteral("z");
}

// What a text box shows, with its paragraph ends written as the CR LF they were given as.
QString Shown(const QPlainTextEdit *box)
{
    // toPlainText() returns a copy with a bare line feed at every paragraph end, so the
    // replacement leaves the box itself alone and makes the result comparable with texts that hold
    // CR LF.
    return box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// The returned reference holds only while the window is open; a test that closes the About box
// must call this again to get the new form.
frmQUORVELAbout &openAbout(Program &p)
{
    p.menu("mnuAB(3)");
    return *p.home.findForm<frmQUORVELAbout>();
}

// A click on the About box's version label (opening the About box first when needed).
frmCodeBox *clickVersion(Program &p)
{
    // An About box that is already open is used as it stands, so a test can click the label a
    // second time without disturbing the windows. The result is null when no letters box is open
    // after the click, and callers that need to know test for it.
    frmQUORVELAbout *about = p.home.findForm<frmQUORVELAbout>();
    if (!about)
        about = &openAbout(p);
    ClickInto(about->lblVersion);
    return p.home.findForm<frmCodeBox>();
}

// Clicks into box i, types, and leaves the box by clicking its button (which checks the letter).
void enterLetter(frmCodeBox &box, int i, const QString &typed)
{
    // The order matters: the first click moves into the box, and only the click on the button has
    // the letter checked. Box 0 is emptied by the first click after a wrong letter, but the last
    // box of the second word keeps its text, so calling this there again would type beside the old
    // letter.
    ClickInto(box.txtCODE[i]);
    TypeText(box.txtCODE[i], typed);
    ClickInto(box.cmdCODE[i]);
}

// Types a whole code word in lower case, one letter per box.
void enterWord(frmCodeBox &box, std::string_view word)
{
    // Positions must be taken from left to right, because a box appears only after the letter
    // before it was accepted. Typing in lower case also shows that the check accepts small letters
    // for the capitals of the word.
    for (int i = 0; i < int(word.size()); ++i)
        enterLetter(box, i, Word(word.substr(size_t(i), 1)).toLower());
}

// Brings an open letters box from "0" to the given state by solving the words and unlocking.
void solveUpTo(frmCodeBox &box, const QString &state)
{
    // Expects a box still in its first state with no letters entered. For "1" it solves the first
    // word and unlocks once; for "2" it goes on to solve the second word and unlocks again. The
    // second word can be typed into the same boxes because the first unlock empties and enables
    // them.
    if (state == EnteringFirstWord)
        return;
    enterWord(box, FirstCodeWord);
    ClickInto(box.cmdReadLetters);
    if (state == ReadingLetters) {
        enterWord(box, SecondCodeWord);
        ClickInto(box.cmdReadLetters);
    }
}

// Taking the array by reference with its exact size makes a call with an array of another length
// fail to compile. isVisible() is false for a control inside a hidden window, so the result says
// something only while the letters box is shown. Positions come out in ascending order, ready to
// compare with upTo().
template <typename Control> QList<int> visibleOf(Control *const (&controls)[CodePositionCount])
{
    QList<int> shown;
    for (int i = 0; i < CodePositionCount; ++i)
        if (controls[i]->isVisible())
            shown << i;
    return shown;
}

// Unlike visibility, the enabled state of a hidden control still counts here, so this can report
// positions that a person cannot see yet.
template <typename Control> QList<int> enabledOf(Control *const (&controls)[CodePositionCount])
{
    QList<int> enabled;
    for (int i = 0; i < CodePositionCount; ++i)
        if (controls[i]->isEnabled())
            enabled << i;
    return enabled;
}

// The first count positions: upTo(3) gives 0, 1, 2 and upTo(0) gives an empty list.
QList<int> upTo(int count)
{
    QList<int> positions;
    for (int i = 0; i < count; ++i)
        positions << i;
    return positions;
}

}  // namespace

// Qt Test runs every private slot as a test, apart from initTestCase, which runs once before them,
// and the slots ending in _data. Those fill the table for the slot of the same name, which then
// runs once per row.
class TestLettersWindows : public QObject {
    Q_OBJECT
private slots:
    // Fixes the default locale so that number and text formatting based on it does not vary with
    // the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void controlsAtTheirDesignPlaces_data()
    {
        // The column names and types must match the QFETCH lines of the test below, which look the
        // values up by name.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        // Names a row after its window and control, such as "about picIcon", so a failure shows at
        // once which control is out of place.
        const auto row = [](const char *window, const QString &control, QRect place) {
            QTest::newRow(qPrintable(QString::fromLatin1(window) + ' ' + control))
                << QString::fromLatin1(window) << control << place;
        };
        row("about", "picIcon", TwipsRect(240, 240, 5715, 3105));
        row("about", "lblTitle", TwipsRect(1200, 3360, 3885, 480));
        row("about", "lblVersion", TwipsRect(1170, 3840, 3885, 225));
        row("about", "lblDescription", TwipsRect(1170, 4080, 3885, 450));
        row("about", "lblDisclaimer", TwipsRect(495, 4545, 5310, 2385));
        row("about", "cmdOK", TwipsRect(4680, 6720, 1260, 345));
        row("letters", "txtLetters", TwipsRect(360, 240, 11055, 3615));
        row("letters", "Shape1", TwipsRect(240, 120, 11295, 3975));
        row("letters", "Frame1", TwipsRect(1560, 4320, 8055, 2175));
        // The letter positions stand 600 twips apart, starting at 1320: box 7 is at 1320 + 7 * 600
        // = 5520, button 3 at 1320 + 3 * 600 = 3120. A few positions are therefore enough to check
        // the spacing of a whole row.
        row("letters", "txtCODE(0)", TwipsRect(1320, 240, 495, 540));
        row("letters", "txtCODE(7)", TwipsRect(5520, 240, 495, 540));
        row("letters", "cmdCODE(3)", TwipsRect(3120, 840, 495, 495));
        // The tick and the cross of a position share one rectangle, so the box has to hide one
        // before it shows the other.
        row("letters", "imgCODE_YES(5)", TwipsRect(4320, 1440, 480, 480));
        row("letters", "imgCODE_NO(5)", TwipsRect(4320, 1440, 480, 480));
        row("letters", "cmdReadLetters", TwipsRect(6120, 240, 1095, 1095));
        row("letters", "imgPaw", TwipsRect(6960, 960, 900, 900));
        row("letters", "OKButton", TwipsRect(10680, 6480, 1215, 375));
    }

    void controlsAtTheirDesignPlaces()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        Program p;
        QWidget *form = &openAbout(p);
        if (window == "letters")
            form = clickVersion(p);
        QWidget *found = p.control(form, control);
        QVERIFY(found);
        // geometry() is measured from the parent widget, so a control inside a frame is compared
        // with its place in that frame and not in the window.
        QCOMPARE(found->geometry(), place);
    }

    void windowsPlacedSizedAndLettered()
    {
        Program p;
        frmQUORVELAbout &about = openAbout(p);
        // The position belongs to the surrounding MDI window, while the size is taken from the
        // form inside it, without title bar and borders.
        QCOMPARE(about.subWindow()->pos(), TwipsPoint(240, 240));
        QCOMPARE(about.size(), TwipsSize(6165, 7230));
        frmCodeBox &box = *clickVersion(p);
        QCOMPARE(box.subWindow()->pos(), TwipsPoint(2760, 3750));
        QCOMPARE(box.size(), TwipsSize(12000, 7110));
        QCOMPARE(box.windowTitle(), QString("Keep it safe..."));

        // No control is cut off by the edge of its window or frame.
        for (const QWidget *form : QList<QWidget *>({&about, &box, box.Frame1})) {
            for (const QWidget *control : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(form->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }

        // family() gives the font name that was asked for, not the one the system found for it, so
        // this holds on a machine without the font too.
        QCOMPARE(box.txtLetters->font().family(), QString("Old English Text MT"));
        QCOMPARE(box.txtLetters->font().pointSizeF(), 15.75);
        QCOMPARE(box.cmdCODE[4]->font().pointSizeF(), 15.75);
        QCOMPARE(box.txtCODE[4]->font().family(), QString("Old English Text MT"));
        QCOMPARE(box.txtCODE[4]->font().pointSizeF(), 18.0);
        // The alignment may carry a vertical flag as well, so only the horizontal centre bit is
        // compared.
        QCOMPARE(box.txtCODE[4]->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(box.Frame1->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(box.txtLetters->isReadOnly());
        QCOMPARE(box.cmdReadLetters->text(), QString("unlocked..."));
        QVERIFY(!box.cmdReadLetters->icon().isNull());
        QVERIFY(!box.imgPaw->pixmap().isNull());
        QVERIFY(!about.picIcon->pixmap().isNull());
    }

    void aboutBoxShowsTheProgramsIdentity()
    {
        Program p;
        frmQUORVELAbout &about = openAbout(p);
        SaveToGallery(about.subWindow(), "about_box");
        const AppIdentity &identity = appIdentity();
        QCOMPARE(about.windowTitle(), QString("About Quorvel Mortgage Calculator"));
        QCOMPARE(about.lblTitle->text(), QString("Quorvel Mortgage Calculator"));
        QCOMPARE(about.lblDescription->text(), QString("Quorvel Mortgage Calculator"));
        QCOMPARE(about.lblVersion->text(), QString("Version 2.0.0"));
        const QString disclaimer = about.lblDisclaimer->text();
        QCOMPARE(disclaimer, BuildAboutTexts(identity.title, 2, 0, 0, identity.comments).disclaimer);
        QVERIFY(disclaimer.endsWith(QStringLiteral("at: ") + identity.comments));
        QVERIFY(p.action("mnuAB(3)")->isChecked());

        // A second "&About" while it is open does nothing; a double-click on the disclaimer neither.
        p.menu("mnuAB(3)");
        // The list also holds hidden child windows, so a count of 1 rules out a second About box
        // that was created but not shown.
        QCOMPARE(p.home.mdiArea()->subWindowList().size(), 1);
        QTest::mouseDClick(about.lblDisclaimer, Qt::LeftButton);
        QCOMPARE(p.home.mdiArea()->subWindowList().size(), 1);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void everyCloseClearsTheAboutMark_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close box";
        QTest::newRow("main window") << "main window";
    }

    void everyCloseClearsTheAboutMark()
    {
        QFETCH(QString, how);
        Program p;
        frmQUORVELAbout &about = openAbout(p);
        // Keys go to the widget that has the focus, as they would from a keyboard, so they pass
        // through that control before they reach the form. The form itself stands in when nothing
        // has the focus.
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &about;
        if (how == "OK")
            ClickInto(about.cmdOK);
        else if (how == "Enter")
            PressKey(focused, Qt::Key_Return);
        else if (how == "Esc")
            PressKey(focused, Qt::Key_Escape);
        else if (how == "close box")
            about.subWindow()->close();
        else
            p.home.close();
        QVERIFY(!p.home.findForm<frmQUORVELAbout>());
        QVERIFY(!p.action("mnuAB(3)")->isChecked());
        QVERIFY(p.messages.shown.isEmpty());
        // With the main window closed there is nothing to open the About box from again, so this
        // row ends here.
        if (how == "main window")
            return;
        // The next opening starts from the design again.
        frmQUORVELAbout &again = openAbout(p);
        QVERIFY(&again != &about);
        QCOMPARE(again.lblVersion->text(), QString("Version 2.0.0"));
        QVERIFY(p.action("mnuAB(3)")->isChecked());
    }

    void versionClickRevealsTheLettersBox_data()
    {
        QTest::addColumn<QString>("state");  // empty: the letters box is closed
        QTest::addColumn<bool>("broughtForward");
        QTest::newRow("closed") << QString() << true;
        QTest::newRow("0") << QString("0") << true;
        // The exception among the rows: while the second word is being entered, the click leaves
        // the About box in front.
        QTest::newRow("1") << QString("1") << false;
        QTest::newRow("2") << QString("2") << true;
    }

    void versionClickRevealsTheLettersBox()
    {
        QFETCH(QString, state);
        QFETCH(bool, broughtForward);
        Program p;
        frmQUORVELAbout &about = openAbout(p);
        LettersBoxView before;
        if (!state.isEmpty()) {
            frmCodeBox &box = *clickVersion(p);
            solveUpTo(box, state);
            // One accepted letter makes the box differ from a newly opened one. Without it, a
            // click that reset the box to its start would still pass the comparison of the views.
            if (state == EnteringFirstWord)
                enterLetter(box, 0, Word(FirstCodeWord.substr(0, 1)));  // something to keep
            QCOMPARE(box.tag(), state);
            before = box.view();
        }
        // Without this the letters box could already be the active window, and the rows that
        // expect it to come forward would pass even if the click did nothing.
        p.home.mdiArea()->setActiveSubWindow(about.subWindow());  // the About box comes to the front

        frmCodeBox *box = clickVersion(p);
        QVERIFY(box);
        QVERIFY(box->subWindow()->isVisible());
        QCOMPARE(box->tag(), state.isEmpty() ? QString("0") : state);
        if (state.isEmpty())
            QCOMPARE(Shown(box->txtLetters), QString("...What's in a name?"));
        else
            QVERIFY(box->view() == before);  // the click changes nothing in the box
        QMdiSubWindow *active = p.home.mdiArea()->activeSubWindow();
        QCOMPARE(active, broughtForward ? box->subWindow() : about.subWindow());
        // Two windows, the About box and one letters box: the click has to reuse the open letters
        // box and not add another.
        QCOMPARE(p.home.mdiArea()->subWindowList().size(), 2);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void okEndsTheProgramAfterTheClosingMessage_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("0") << QString("0");
        QTest::newRow("1") << QString("1");
        QTest::newRow("2") << QString("2");
    }

    void okEndsTheProgramAfterTheClosingMessage()
    {
        QFETCH(QString, state);
        Program p;
        frmCodeBox &box = *clickVersion(p);
        solveUpTo(box, state);
        bool checked = false;
        // Runs at the moment the message is shown, which fixes the order: the box is hidden and
        // its tag is back at "0" before the message, and the program ends only after it. The form
        // must still exist at that moment, as its tag is read.
        p.messages.onShow = [&](const MessageBoxText &) {
            QVERIFY(!box.subWindow()->isVisible());
            QCOMPARE(box.tag(), QString("0"));
            QCOMPARE(p.platform.endCount, 0);
            // A failing check above returns from the lambda only, so the flag is set last. The
            // test below then stops both when a check failed and when no message came.
            checked = true;
        };
        ClickInto(box.OKButton);
        QVERIFY(checked);
        QCOMPARE(p.messages.shown.size(), 1);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(p.messages.shown[0],
            (MessageBoxText {
                MessageIcon::Critical, "quorvel", "Help me...\r\n\r\nGood Luck.  The program will close now."}));
        QCOMPARE(p.platform.endCount, 1);
    }

    void solvingThePuzzleByTyping()
    {
        Program p;
        frmCodeBox &box = *clickVersion(p);
        SaveToGallery(box.subWindow(), "letters_box_state_0");
        QCOMPARE(Shown(box.txtLetters), QString("...What's in a name?"));
        QVERIFY(!box.txtLetters->isEnabled());
        QCOMPARE(visibleOf(box.txtCODE), upTo(1));
        QCOMPARE(visibleOf(box.cmdCODE), upTo(1));
        QCOMPARE(visibleOf(box.imgCODE_YES), QList<int>());
        QVERIFY(!box.cmdReadLetters->isVisible());
        QVERIFY(!box.imgPaw->isVisible());

        // A wrong letter shows the cross; a click into the box empties it; the right one in lower case
        // shows the tick, locks the box and opens the next.
        enterLetter(box, 0, WrongLetter(FirstCodeWord, 0));
        QCOMPARE(visibleOf(box.imgCODE_NO), upTo(1));
        QCOMPARE(visibleOf(box.txtCODE), upTo(1));
        ClickInto(box.txtCODE[0]);
        QCOMPARE(box.txtCODE[0]->text(), QString());
        QCOMPARE(visibleOf(box.imgCODE_NO), QList<int>());
        TypeText(box.txtCODE[0], Word(FirstCodeWord.substr(0, 1)).toLower());
        ClickInto(box.cmdCODE[0]);
        QCOMPARE(box.txtCODE[0]->text(), Word(FirstCodeWord.substr(0, 1)));
        QCOMPARE(visibleOf(box.imgCODE_YES), upTo(1));
        QVERIFY(!box.txtCODE[0]->isEnabled());
        QCOMPARE(visibleOf(box.txtCODE), upTo(2));
        QCOMPARE(visibleOf(box.cmdCODE), upTo(2));

        // Starts at 1 because position 0 is already solved and its box is disabled.
        for (int i = 1; i < 7; ++i)
            enterLetter(box, i, Word(FirstCodeWord.substr(size_t(i), 1)).toLower());
        SaveToGallery(box.subWindow(), "letters_box_first_word");
        QCOMPARE(visibleOf(box.imgCODE_YES), QList<int>({6}));  // each check hides the other marks
        QCOMPARE(visibleOf(box.txtCODE), upTo(7));  // never the eighth box in state "0"
        QCOMPARE(visibleOf(box.cmdCODE), upTo(7));
        QVERIFY(box.cmdReadLetters->isVisible() && box.cmdReadLetters->isEnabled());

        ClickInto(box.cmdReadLetters);
        SaveToGallery(box.subWindow(), "letters_box_state_1");
        QCOMPARE(box.tag(), QString("1"));
        QCOMPARE(Shown(box.txtLetters), QString("...written upon the tree..."));
        QCOMPARE(visibleOf(box.txtCODE), upTo(1));
        QCOMPARE(visibleOf(box.cmdCODE), upTo(1));
        // The first word left its solved boxes disabled. Unlocking has to enable them all again,
        // including those still hidden, or the second word could not be typed.
        QCOMPARE(enabledOf(box.txtCODE), upTo(8));
        QCOMPARE(box.txtCODE[0]->text(), QString());
        QCOMPARE(visibleOf(box.imgCODE_YES), QList<int>());
        QVERIFY(box.cmdReadLetters->isVisible() && !box.cmdReadLetters->isEnabled());

        // The second word: a wrong last letter takes the unlock button away until the right one.
        enterWord(box, SecondCodeWord.substr(0, 7));
        enterLetter(box, 7, WrongLetter(SecondCodeWord, 7));
        QCOMPARE(visibleOf(box.imgCODE_NO), QList<int>({7}));
        QVERIFY(!box.cmdReadLetters->isVisible());
        ClickInto(box.txtCODE[7]);  // boxes after the second keep their text
        QCOMPARE(box.txtCODE[7]->text(), WrongLetter(SecondCodeWord, 7).toUpper());
        // The click has left the wrong letter in place, so it is selected for the typed letter to
        // replace it.
        box.txtCODE[7]->selectAll();
        TypeText(box.txtCODE[7], Word(SecondCodeWord.substr(7, 1)).toLower());
        ClickInto(box.cmdCODE[7]);
        SaveToGallery(box.subWindow(), "letters_box_second_word");
        // In the second word the ticks add up, position by position, whereas in the first word
        // only the latest one stayed visible.
        QCOMPARE(visibleOf(box.imgCODE_YES), upTo(8));
        QCOMPARE(visibleOf(box.imgCODE_NO), QList<int>());
        QVERIFY(box.imgPaw->isVisible());
        QCOMPARE(Shown(box.txtLetters), QString());
        QVERIFY(box.cmdReadLetters->isVisible() && box.cmdReadLetters->isEnabled());

        // The letters: the introduction, then each button shows its letter and enables the next.
        QTest::mouseDClick(box.txtLetters->viewport(), Qt::LeftButton);  // not enabled yet: nothing
        QCOMPARE(box.txtLetters->font().family(), QString("Old English Text MT"));
        ClickInto(box.cmdReadLetters);
        QCOMPARE(box.tag(), QString("2"));
        QCOMPARE(Shown(box.txtLetters), StoryText(0));
        QVERIFY(box.txtLetters->isEnabled());
        QVERIFY(!box.cmdReadLetters->isVisible());
        QCOMPARE(visibleOf(box.txtCODE), QList<int>());
        QCOMPARE(visibleOf(box.cmdCODE), upTo(8));
        QCOMPARE(enabledOf(box.cmdCODE), upTo(1));
        for (int i = 0; i < CodePositionCount; ++i)
            QCOMPARE(box.cmdCODE[i]->text(), Word(SecondCodeWord.substr(size_t(i), 1)));
        QVERIFY(box.imgPaw->isVisible());
        for (int i = 0; i < CodePositionCount; ++i) {
            ClickInto(box.cmdCODE[i]);
            // Text 0 is the introduction, so button i shows text i + 1: button 0 gives text 1,
            // button 2 gives text 3.
            QCOMPARE(Shown(box.txtLetters), StoryText(i + 1));
            // After button 0 the positions 0 and 1 are enabled, after button 1 the positions 0 to
            // 2. The minimum is needed for the last button, which has no next one to enable.
            QCOMPARE(enabledOf(box.cmdCODE), upTo(std::min(i + 2, CodePositionCount)));
            if (i == 0)
                SaveToGallery(box.subWindow(), "letters_box_state_2");
        }
        ClickInto(box.cmdCODE[2]);  // a letter already reached shows again
        QCOMPARE(Shown(box.txtLetters), StoryText(3));
        // Showing a letter has to leave the text scrolled to its beginning.
        QCOMPARE(box.txtLetters->verticalScrollBar()->value(), 0);

        // The same double-click that did nothing earlier now switches to the plain font, as the
        // text box is enabled. Size and text have to stay as they were.
        QTest::mouseDClick(box.txtLetters->viewport(), Qt::LeftButton);
        QCOMPARE(box.txtLetters->font().family(), QString("MS Sans Serif"));
        QCOMPARE(box.txtLetters->font().pointSizeF(), 15.75);
        QCOMPARE(Shown(box.txtLetters), StoryText(3));
        SaveToGallery(box.subWindow(), "letters_box_plain_font");
        QVERIFY(p.messages.shown.isEmpty());

        // Closed with its close box and opened again: state "0" and the first hint.
        box.subWindow()->close();
        QVERIFY(!p.home.findForm<frmCodeBox>());
        frmCodeBox &again = *clickVersion(p);
        QCOMPARE(again.tag(), QString("0"));
        QCOMPARE(Shown(again.txtLetters), QString("...What's in a name?"));
        QCOMPARE(again.txtLetters->font().family(), QString("Old English Text MT"));
        QCOMPARE(visibleOf(again.txtCODE), upTo(1));
        QCOMPARE(visibleOf(again.cmdCODE), upTo(1));
        // The buttons carried the letters of the second word before the box was closed; a new box
        // has to show the position number again.
        QCOMPARE(again.cmdCODE[0]->text(), QString("1"));
        QVERIFY(!again.imgPaw->isVisible());
    }

    void theBudgetsLetterGoesIntoTheHelpWindow()
    {
        Program p;
        QVERIFY(!p.home.findForm<frmQuorvelHelp>());
        // No help window is open yet, so the call has to open one itself, show it and make it the
        // active window.
        WriteLetterIntoHelpWindow(p.home, 1);
        frmQuorvelHelp *help = p.home.findForm<frmQuorvelHelp>();
        QVERIFY(help);
        QVERIFY(help->subWindow()->isVisible());
        QCOMPARE(p.home.mdiArea()->activeSubWindow(), help->subWindow());
        QCOMPARE(Shown(help->txtHelp), StoryText(1));
        QCOMPARE(help->txtHelp->font().family(), QString("Verdana"));  // the help window keeps its font
        // Opening the window this way must not set the check mark of its menu command.
        QVERIFY(!p.action("mnuAB(0)")->isChecked());
        QVERIFY(p.messages.shown.isEmpty());
        SaveToGallery(help->subWindow(), "help_window_letter_1");

        // Over the hint it replaces the whole text; a text that cannot be written falls back to the
        // plain font at the same size, after the letter writer's message.
        p.menu("mnuAB(0)");
        WriteLetterIntoHelpWindow(p.home, 1);
        QCOMPARE(Shown(help->txtHelp), StoryText(1));
        // The number of texts, used as an index, is one past the last text, since counting starts
        // at 0. It serves as a text that cannot be written, and the title of the message is built
        // from the same index.
        WriteLetterIntoHelpWindow(p.home, StoryTextCount);
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].title, LetterFailureTitle(StoryTextCount));
        QCOMPARE(help->txtHelp->font().family(), QString("MS Sans Serif"));
        QCOMPARE(help->txtHelp->font().pointSizeF(), 11.25);
    }
};

QTEST_MAIN(TestLettersWindows)
#include "test_letters_windows.moc"
