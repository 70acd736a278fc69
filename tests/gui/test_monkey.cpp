// A monkey: a long, seeded, random sequence of what a person can do to the program (menu commands,
// clicks, double-clicks, keys, typed texts long and odd, focus moves, closing windows) sent to
// every window it has on the way, checking after each event that no text, caption or message
// shows an infinity or NaN and that every message is one of the program's forms.
//
// The seed and the number of events come from the arguments "-seed N" and "-events N" or from
// QUORVEL_MONKEY_SEED and QUORVEL_MONKEY_EVENTS; a failure names the seed and the event, and the
// same seed replays the same run. "-memory N" prints the resident memory every N events.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "common/form_controls.h"
#include "gui_support.h"
#include "letters/code_words.h"
#include "letters/letters_box_form.h"
#include "shown_texts.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

constexpr unsigned long long kDefaultSeed = 5;  // a seed whose run reaches every window and the letters
constexpr int kDefaultEvents = 2000;
unsigned long long gSeed = kDefaultSeed;
int gEvents = kDefaultEvents;
int gMemoryEvery = 0;  // "-memory N": resident memory every N events; 0 for none

// The process's memory now: resident in all, its anonymous part (the heap among it) and the heap
// in use, in MiB, so a growth can be told from pages of libraries and from a fragmented heap.
QString memoryNow()
{
    QFile status(QStringLiteral("/proc/self/status"));
    QString line = QStringLiteral("resident");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &field : status.readAll().split('\n')) {
            for (const char *name : {"VmRSS:", "RssAnon:", "RssFile:"})
                if (field.startsWith(name))
                    line += QStringLiteral(" %1 %2 MiB")
                                .arg(QString::fromLatin1(name))
                                .arg(field.mid(qsizetype(std::strlen(name))).trimmed().split(' ')[0].toDouble() / 1024,
                                    0, 'f', 1);
        }
    }
#ifdef __GLIBC__
    line += QStringLiteral(", heap in use %1 MiB").arg(double(mallinfo2().uordblks) / (1024.0 * 1024.0), 0, 'f', 1);
#endif
    return line;
}

// Texts a person may type or paste: figures, odd figures, separators, other scripts and long runs.
const QStringList &OddTexts()
{
    static const QStringList texts {"", "0", "1", "28", "-5", "0.5", "12abc", "100000", "250", "1,000", "1 000", "$5",
        "1e308", "-1e308", "1.7976931348623157E308", "4.9E-324", "1D400", "&HFFFF", "&O777", "&H",
        "99999999999999999999999", "0.000000001", "-0", " ", "\t", "2.43CX", "+-", "..", "1.2.3", "\u00e4\u00f6\u00fc",
        "\u65e5\u672c", "\u0661\u0662", "\uff11", "\U0001F600", "'; DROP TABLE x; --", "%s%n", "\\n", "CX",
        QString(300, u'9'), QString(2000, u'x'), QStringLiteral("12345678901234567890.123456789")};
    return texts;
}

// Every command of the main window's menus, in menu order: a window added to the menus is reached
// without a change here.
QList<QAction *> MenuCommands(const mdiQUORVELHome &home)
{
    QList<QAction *> commands;
    for (QAction *menu : home.menuBar()->actions())
        if (menu->menu())
            for (QAction *item : menu->menu()->actions())
                if (!item->isSeparator() && !item->menu() && !item->objectName().isEmpty())
                    commands.append(item);
    return commands;
}

struct Monkey {
    Program &p;
    QList<QAction *> menuCommands;
    std::mt19937_64 rng;
    QStringList log;  // the last events, for the failure report
    QSet<QString> visited;  // the windows the run reached
    int lettersState = 0;  // the furthest state the letters box reached
    QMap<QString, int> titles;  // how often each message title was shown

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    QString randomText()
    {
        if (!chance(25))
            return OddTexts()[pick(OddTexts().size())];
        static const QString alphabet = QStringLiteral("0123456789.,-+eEdD&HO$ %#XYZ\u00a0\u20acMLRGOQW");
        QString text;
        const int length = pick(chance(10) ? 400 : 12);
        for (int i = 0; i < length; ++i)
            text.append(alphabet[pick(alphabet.size())]);
        return text;
    }

    // Every window a person can reach now: the shown child windows and the program's own windows.
    QList<QWidget *> windows() const
    {
        QList<QWidget *> shown;
        for (QMdiSubWindow *window : p.home.mdiArea()->subWindowList())
            if (window->isVisible() && window->widget())
                shown.append(window->widget());
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != &p.home && window->isVisible() && window->isWindow() && !qobject_cast<QMenu *>(window))
                shown.append(window);
        return shown;
    }

    QList<QWidget *> controls() const
    {
        QList<QWidget *> found;
        for (QWidget *window : windows())
            for (QWidget *control : window->findChildren<QWidget *>())
                if (control->isVisible() && control->isEnabled() && !qobject_cast<QMenuBar *>(control)
                    && !qobject_cast<QMenu *>(control)
                    && (qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control)
                        || qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control)
                        || qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QListWidget *>(control)
                        || qobject_cast<QTableView *>(control)))
                    found.append(control);
        return found;
    }

    QList<QAction *> windowMenuCommands() const
    {
        QList<QAction *> found;
        for (QWidget *window : windows())
            for (QAction *action : window->findChildren<QAction *>())
                if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !action->menu())
                    found.append(action);
        return found;
    }

    void note(const QString &event)
    {
        log.append(event);
        if (log.size() > 24)
            log.removeFirst();
    }

    static QString nameOf(const QWidget *w)
    {
        const QWidget *window = w;
        while (window->parentWidget() && !window->isWindow() && !qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            window = window->parentWidget();
        return QStringLiteral("%1 %2 in %3").arg(w->metaObject()->className(), w->objectName(), window->objectName());
    }

    void key(QWidget *target, Qt::Key k)
    {
        note(QStringLiteral("key %1 on %2").arg(QKeySequence(k).toString(), nameOf(target)));
        QTest::keyClick(target, k);
    }

    void typeInto(QWidget *target)
    {
        const QString text = randomText();
        note(QStringLiteral("type \"%1\" into %2").arg(text.left(40), nameOf(target)));
        TypeAnyText(target, text);
    }

    // Keys for ASCII characters; characters no key gives come as the text of a key event, as an
    // input method or a paste would deliver them.
    static void TypeAnyText(QWidget *target, const QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.unicode() < 128) {
                QTest::keyClick(target, static_cast<char>(c.unicode()));
                continue;
            }
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
            i += length - 1;
        }
    }

    void click(QWidget *target, bool twice = false)
    {
        note(QStringLiteral("%1 %2").arg(twice ? "double-click" : "click", nameOf(target)));
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        else
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    }

    void pressSomeKey(QWidget *target)
    {
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab,
            Qt::Key_F1, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_A};
        key(target, keys[pick(std::size(keys))]);
    }

    void actOn(QWidget *control)
    {
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            // The edit field takes clicks and typing; the arrow keys move through the list.
            QWidget *field = list->lineEdit() ? static_cast<QWidget *>(list->lineEdit()) : list;
            switch (pick(4)) {
            case 0: click(field); break;
            case 1: typeInto(field); break;
            case 2: key(list, chance(50) ? Qt::Key_Down : Qt::Key_Up); break;
            default: pressSomeKey(field); break;
            }
        } else if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)) {
            switch (pick(5)) {
            case 0:
            case 1: click(control); break;
            case 2: typeInto(control); break;
            case 3: pressSomeKey(control); break;
            default: click(control, true); break;
            }
        } else if (auto *list = qobject_cast<QListWidget *>(control)) {
            QListWidgetItem *item = list->count() > 0 ? list->item(pick(list->count())) : nullptr;
            const QPoint at = item ? list->visualItemRect(item).center() : list->rect().center();
            note(QStringLiteral("%1 %2").arg(chance(50) ? "double-click" : "click", nameOf(list)));
            if (log.last().startsWith(QLatin1String("double")))
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            else
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else if (auto *table = qobject_cast<QTableView *>(control)) {
            // A cell clicked or double-clicked (a press and release first, as a person's), or a key.
            QAbstractItemModel *model = table->model();
            const QModelIndex cell = model->rowCount() > 0 && model->columnCount() > 0
                ? model->index(pick(model->rowCount()), pick(model->columnCount()))
                : QModelIndex();
            const QPoint at = cell.isValid() ? table->visualRect(cell).center() : table->viewport()->rect().center();
            switch (pick(3)) {
            case 0:
                note(QStringLiteral("click a cell of %1").arg(nameOf(table)));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                break;
            case 1:
                note(QStringLiteral("double-click a cell of %1").arg(nameOf(table)));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                break;
            default: pressSomeKey(table); break;
            }
        } else if (qobject_cast<QLabel *>(control)) {
            click(control, chance(30));
        } else {
            click(control);
        }
    }

    // A person who knows the code words goes on where the letters box waits.
    void solveALetter()
    {
        frmCodeBox *box = p.home.findForm<frmCodeBox>();
        if (!box || !box->isVisible() || box->tag() == modLettersFromTheBox::ReadingLetters)
            return;
        const std::string_view word = box->tag() == modLettersFromTheBox::EnteringFirstWord
            ? modLettersFromTheBox::FirstCodeWord
            : modLettersFromTheBox::SecondCodeWord;
        for (int i = static_cast<int>(word.size()) - 1; i >= 0; --i) {
            TextBox *code = box->txtCODE[i];
            if (!code->isVisible() || !code->isEnabled())
                continue;
            click(code);
            note(QStringLiteral("type the code letter into %1").arg(nameOf(code)));
            TypeAnyText(code, QString(QLatin1Char(word[static_cast<std::size_t>(i)])));
            click(box->cmdCODE[i]);
            return;
        }
        if (box->cmdReadLetters->isVisible() && box->cmdReadLetters->isEnabled())
            click(box->cmdReadLetters);
    }

    void step()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget *window : windows())
            visited.insert(window->objectName());
        if (frmCodeBox *box = p.home.findForm<frmCodeBox>())
            lettersState = std::max(lettersState, box->tag().toInt());
        const int kind = pick(100);
        if (kind < 8) {
            // Exit ends the run's windows all at once: it is chosen less often than the others.
            QAction *command = menuCommands[pick(menuCommands.size())];
            if (command->objectName() == QLatin1String("mnuMC(3)") && !chance(15))
                command = p.action("mnuAB(3)");
            note(QStringLiteral("menu %1").arg(command->objectName()));
            command->trigger();
        } else if (kind < 11) {
            const QList<QAction *> commands = windowMenuCommands();
            if (!commands.isEmpty()) {
                QAction *command = commands[pick(commands.size())];
                note(QStringLiteral("window menu %1").arg(command->text()));
                command->trigger();
            }
        } else if (kind < 13) {
            const QList<QWidget *> shown = windows();
            if (!shown.isEmpty()) {
                QWidget *window = shown[pick(shown.size())];
                note(QStringLiteral("close box of %1").arg(window->objectName()));
                if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
                    sub->close();
                else
                    window->close();
            }
        } else if (kind < 16) {
            const QList<QMdiSubWindow *> all = p.home.mdiArea()->subWindowList();
            if (!all.isEmpty()) {
                QMdiSubWindow *window = all[pick(all.size())];
                note(QStringLiteral("activate %1").arg(window->objectName()));
                p.home.mdiArea()->setActiveSubWindow(window);
            }
        } else if (kind < 17) {
            for (QWidget *window : windows())
                if (window->isWindow() && chance(50)) {
                    const QSize size(pick(900), pick(700));
                    note(QStringLiteral("resize %1 to %2x%3")
                             .arg(window->objectName())
                             .arg(size.width())
                             .arg(size.height()));
                    window->resize(size);
                }
        } else if (kind < 27) {
            solveALetter();
        } else {
            const QList<QWidget *> all = controls();
            if (all.isEmpty()) {
                p.menu(chance(50) ? "mnuMC(0)" : "mnuAB(3)");
                return;
            }
            actOn(all[pick(all.size())]);
        }
        QApplication::processEvents();
        // Closed windows go as they would when the event loop comes round again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fail(int event, const QString &what)
    {
        QString report = QStringLiteral("seed %1, event %2: %3\nlast events:\n  ").arg(gSeed).arg(event).arg(what);
        report += log.join(QStringLiteral("\n  "));
        QFAIL(qPrintable(report));
    }

    // Every text on screen now, and every message shown since the last look.
    void check(int event)
    {
        for (QWidget *w : QApplication::allWidgets()) {
            QStringList texts {w->isWindow() ? w->windowTitle() : QString(), w->toolTip()};
            if (auto *label = qobject_cast<QLabel *>(w))
                texts << label->text();
            else if (auto *box = qobject_cast<QLineEdit *>(w))
                texts << box->text();
            else if (auto *area = qobject_cast<QPlainTextEdit *>(w))
                texts << area->toPlainText();
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                texts << button->text();
            else if (auto *frame = qobject_cast<QGroupBox *>(w))
                texts << frame->title();
            else if (auto *list = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < list->count(); ++i)
                    texts << list->item(i)->text();
            if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
                texts << sub->windowTitle();
            for (const QString &text : texts)
                if (ShowsInfinityOrNaN(text))
                    return fail(event, QStringLiteral("%1 shows \"%2\"").arg(nameOf(w), text.left(200)));
        }
        // Each message is checked once and then only counted, so a long run keeps no list of them.
        const QList<MessageBoxText> shown = std::exchange(p.messages.shown, {});
        for (const MessageBoxText &box : shown) {
            ++titles[box.title];
            if (ShowsInfinityOrNaN(box.title + QLatin1Char('\n') + box.prompt))
                return fail(event, QStringLiteral("a message shows \"%1\"").arg(box.prompt));
            const QString fault = ProgramMessageFault(box);
            if (!fault.isEmpty())
                return fail(event, QStringLiteral("%1: \"%2\" | \"%3\"").arg(fault, box.title, box.prompt));
        }
    }
};

// The windows that the menu commands open, each tried once in a program of its own, and the windows
// that only other windows open: every window a person can reach.
QStringList EveryWindow()
{
    QStringList names {QStringLiteral("frmQUORVELDisplayInfo"), QStringLiteral("frmQUORVELBudget"),
        QStringLiteral("frmPrinterFriendly"), QStringLiteral("frmCodeBox")};
    Program p;
    Monkey opener {p, {}, std::mt19937_64(0), {}, {}, 0, {}};
    for (QAction *command : MenuCommands(p.home)) {
        if (command->objectName() == QLatin1String("mnuMC(3)"))
            continue;
        command->trigger();
        QApplication::processEvents();
        for (QWidget *window : opener.windows())
            if (!qobject_cast<mdiQUORVELHome *>(window) && !names.contains(window->objectName()))
                names.append(window->objectName());
    }
    p.home.mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    names.sort();
    return names;
}

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void randomEventsNeverBreakTheProgram()
    {
        QTemporaryDir reportFolder;
        QVERIFY(reportFolder.isValid());
        Program p;
        p.platform.folder = reportFolder.path();
        Monkey monkey {p, MenuCommands(p.home), std::mt19937_64(gSeed), {}, {}, 0, {}};
        std::printf("monkey: seed %llu, %d events\n", gSeed, gEvents);

        // A hang stops the run with its seed and event rather than running into the test timeout.
        std::atomic<int> progress {0};
        std::atomic<bool> done {false};
        std::thread watchdog([&] {
            int last = -1;
            auto since = std::chrono::steady_clock::now();
            while (!done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (progress != last) {
                    last = progress;
                    since = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                    std::fprintf(stderr, "monkey: seed %llu hangs at event %d\n", gSeed, last);
                    std::abort();
                }
            }
        });

        for (int event = 0; event < gEvents && !QTest::currentTestFailed(); ++event) {
            progress = event;
            monkey.step();
            monkey.check(event);
            if (gMemoryEvery > 0 && event % gMemoryEvery == 0)
                std::printf("monkey: event %d, %s\n", event, qPrintable(memoryNow()));
        }
        done = true;
        watchdog.join();
        int messageCount = 0;
        for (const int count : std::as_const(monkey.titles))
            messageCount += count;
        std::printf("monkey: %d messages shown, program ended %d times, %lld browser starts\n", messageCount,
            p.platform.endCount, static_cast<long long>(p.platform.openedAddresses.size()));
        for (auto it = monkey.titles.cbegin(); it != monkey.titles.cend(); ++it)
            std::printf("monkey: %4d x \"%s\"\n", it.value(), qPrintable(it.key()));
        QStringList reached = monkey.visited.values();
        reached.sort();
        std::printf("monkey: windows reached: %s; letters box state reached: %d\n",
            qPrintable(reached.join(QStringLiteral(", "))), monkey.lettersState);

        // The run the test command makes goes everywhere a person can: every window, and the
        // letters behind the code words.
        if (gSeed == kDefaultSeed && gEvents >= kDefaultEvents) {
            for (const QString &window : EveryWindow())
                QVERIFY2(monkey.visited.contains(window), qPrintable(window + QStringLiteral(" was never opened")));
            QCOMPARE(monkey.lettersState, QString(modLettersFromTheBox::ReadingLetters).toInt());
        }
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    gSeed = qEnvironmentVariableIsSet("QUORVEL_MONKEY_SEED") ? qEnvironmentVariable("QUORVEL_MONKEY_SEED").toULongLong()
                                                             : gSeed;
    gEvents = qEnvironmentVariableIsSet("QUORVEL_MONKEY_EVENTS") ? qEnvironmentVariableIntValue("QUORVEL_MONKEY_EVENTS")
                                                                 : gEvents;
    QStringList testArguments;
    const QStringList arguments = application.arguments();
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-seed") && i + 1 < arguments.size())
            gSeed = arguments[++i].toULongLong();
        else if (arguments[i] == QLatin1String("-events") && i + 1 < arguments.size())
            gEvents = arguments[++i].toInt();
        else if (arguments[i] == QLatin1String("-memory") && i + 1 < arguments.size())
            gMemoryEvery = arguments[++i].toInt();
        else
            testArguments << arguments[i];
    }
    // Qt Test stops a test function after five minutes; a long run is no hang (the watchdog above
    // catches those), so the limit grows with the events: 50 ms each, the sanitizers' pace with room.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300'000 + 50 * qint64(std::max(gEvents, 0))));
    TestMonkey test;
    return QTest::qExec(&test, testArguments);
}

#include "test_monkey.moc"
