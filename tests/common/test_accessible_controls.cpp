// The accessibility helpers on small windows of their own: names from captions, result labels
// named after headings, keyboard links and tab chains.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "common/accessibility.h"
#include "common/form_controls.h"

using namespace quorvel;

// Checks the accessibility helpers through what Qt reports to a screen reader, as well as through
// plain widget state. Qt Test runs each private slot as a test, and a slot ending in _data
// supplies the rows for the slot it is named after, which runs once per row. The tests share no
// members: each builds its own window on the stack, and the widgets made in it go with it. Where
// keyboard focus matters, the window is shown and made active before focus is set, because a
// widget in an inactive window does not report having it.
class TestAccessibleControls : public QObject {
    Q_OBJECT
private slots:
    void captionsAreShownTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("label keeps its text") << "label"
                                              << "House Price: $"
                                              << "House Price: $";
        QTest::newRow("button loses its access key") << "button"
                                                     << "C&lose"
                                                     << "Close";
        QTest::newRow("frame loses its access key") << "frame"
                                                    << "&Summary"
                                                    << "Summary";
        // In Qt captions a single ampersand marks the access key and a doubled one stands for a
        // literal ampersand, so only one of the two may be left.
        QTest::newRow("a doubled ampersand is one") << "button"
                                                    << "Save && Close"
                                                    << "Save & Close";
        // An ampersand with no character after it marks no key, so it has to stay in the text.
        QTest::newRow("an ampersand at the end stays") << "button"
                                                       << "Rates &"
                                                       << "Rates &";
    }
    void captionsAreShownTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QWidget window;
        // The casts give the branches of the conditional one common type, QWidget *. Any kind
        // other than "label" or "frame" makes a button.
        QWidget *captioned = kind == "label" ? static_cast<QWidget *>(new QLabel(caption, &window))
            : kind == "frame"                ? static_cast<QWidget *>(new QGroupBox(caption, &window))
                                             : static_cast<QWidget *>(new QPushButton(caption, &window));
        QCOMPARE(CaptionOf(captioned), shown);
        // A widget that is none of the captioned kinds gives an empty string.
        QCOMPARE(CaptionOf(&window), QString());
    }

    void controlsTakeTheirCaptionsAndLabels()
    {
        QWidget window;
        auto *frame = new QWidget(&window);
        auto *caption = new QLabel("Loan Length:", frame);
        auto *list = new QComboBox(frame);
        list->setEditable(true);
        list->addItem("20 Years");
        auto *elsewhere = new QLineEdit(&window);  // on the window, its caption in the frame
        auto *other = new QLabel("Deposit $", frame);
        NameAfterCaptions({{list, caption}, {elsewhere, other}});
        QCOMPARE(list->accessibleName(), QString("Loan Length:"));
        QCOMPARE(elsewhere->accessibleName(), QString("Deposit $"));
        // The sibling caption labels the list for assistive tools; the other cannot.
        QCOMPARE(caption->buddy(), list);
        QCOMPARE(other->buddy(), nullptr);
        // Asks Qt which objects label the list. Exactly one is expected, the caption made its
        // buddy, so the naming must not add a second label relation.
        const auto labels = QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString("Loan Length:"));
    }

    void resultsAreKnownByTheirHeadings()
    {
        QWidget window;
        auto *heading = new QLabel("Gross Salary", &window);
        auto *frame = new QGroupBox("Summary", &window);
        auto *figure = new Label("$5,000.00", &window);
        // This label is empty and sits inside its heading, so its name can only come from the
        // frame's title.
        auto *sentence = new Label(QString(), frame);
        NameAfterHeading(figure, heading);
        NameAfterHeading(sentence, frame);
        // The same interface is asked again after the texts change below. Name and description
        // therefore have to be read from the widgets at each call, not copied when the heading is
        // attached.
        QAccessibleInterface *accessibleFigure = QAccessible::queryAccessibleInterface(figure);
        QCOMPARE(accessibleFigure->text(QAccessible::Name), QString("Gross Salary"));
        QCOMPARE(accessibleFigure->text(QAccessible::Description), QString("$5,000.00"));
        // Both follow what the window shows now.
        heading->setText("Weekly Gross Salary");
        figure->setText("$1,153.85");
        QCOMPARE(accessibleFigure->text(QAccessible::Name), QString("Weekly Gross Salary"));
        QCOMPARE(accessibleFigure->text(QAccessible::Description), QString("$1,153.85"));
        QCOMPARE(QAccessible::queryAccessibleInterface(sentence)->text(QAccessible::Name), QString("Summary"));
        // A heading that goes leaves the label named by its own text.
        delete heading;
        // The helper has to notice that the heading was destroyed, or this call would read a dead
        // widget. The window does not delete the heading again, since a deleted child leaves its
        // parent's list.
        QCOMPARE(accessibleFigure->text(QAccessible::Name), QString("$1,153.85"));
        // Labels the helpers were not given keep the toolkit's own reading.
        auto *plain = new QLabel("Tax", &window);
        QCOMPARE(QAccessible::queryAccessibleInterface(plain)->text(QAccessible::Name), QString("Tax"));
    }

    void linksAnswerSpaceAndTheirPressAction_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        // Two clicks are expected because the test uses two routes, the Space key and the press
        // action. A disabled link has to refuse both.
        QTest::newRow("enabled") << true << 2;
        QTest::newRow("disabled") << false << 0;
    }
    void linksAnswerSpaceAndTheirPressAction()
    {
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        QWidget window;
        auto *link = new Label("Version 2.0.0", &window);
        auto *button = new QPushButton("OK", &window);
        MakeKeyboardLink(link);
        SetTabChain({link, button});
        link->setEnabled(enabled);
        window.show();
        QApplication::setActiveWindow(&window);
        // The spy has to be connected before the key is sent, as it records only the signals
        // emitted from then on.
        QSignalSpy clicked(link, &Label::clicked);
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Space);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), clicks);
        // Enter is not the link's: it goes on to the window.
        if (enabled) {
            // The event is built by hand so that its accepted flag can be read afterwards. Still
            // unaccepted after sending, it shows that neither the link nor the plain window behind
            // it used the key.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(link, &enter);
            QVERIFY(!enter.isAccepted());
            // TabFocus alone means that a mouse click does not move the keyboard to the link.
            QCOMPARE(link->focusPolicy(), Qt::TabFocus);
            QCOMPARE(link->nextInFocusChain(), button);
            QVERIFY(link->hasFocus());
            link->grab();  // draws its focus frame over the text without recursing
        }
    }

    // A table's current cell, a list's current row and the current page tab are focused for a
    // screen reader only while their own control has the keyboard; the rest of what the toolkit
    // says of them stays, and asking twice for an item gives the same one.
    void itemsAreFocusedOnlyWhereTheKeyboardIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("table") << "table";
        QTest::newRow("list") << "list";
        QTest::newRow("page tabs") << "tabs";
    }
    void itemsAreFocusedOnlyWhereTheKeyboardIs()
    {
        QFETCH(QString, kind);
        // Has to come before any control here is queried: Qt keeps the interface it first makes
        // for an object, so one made earlier would stay the toolkit's own.
        UseProgramAccessibleInterfaces();
        QWidget window;
        auto *box = new QLineEdit(&window);
        QStandardItemModel model(3, 2);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                model.setItem(row, column, new QStandardItem(QStringLiteral("%1,%2").arg(row).arg(column)));
        QWidget *items = nullptr;
        if (kind == "table") {
            auto *table = new QTableView(&window);
            table->setModel(&model);
            table->setCurrentIndex(model.index(1, 1));
            items = table;
        } else if (kind == "list") {
            auto *list = new QListWidget(&window);
            list->addItems({"Scenario 1", "Scenario 2", "Scenario 3"});
            list->setCurrentRow(1);
            items = list;
        } else {
            auto *tabs = new QTabBar(&window);
            for (const char *tab : {"Rates", "Refinance", "Rent or buy"})
                tabs->addTab(tab);
            tabs->setCurrentIndex(1);
            items = tabs;
        }
        items->move(0, 40);
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);

        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(items);
        QVERIFY(accessible->role() != QAccessible::Client);  // still the toolkit's table, list or tab bar
        // The focused items' names, and any item that does not find its way back to its place.
        const auto focusedItems = [&] {
            QStringList focused;
            for (int i = 0; i < accessible->childCount(); ++i) {
                QAccessibleInterface *item = accessible->child(i);
                // A child must exist, name this control as its parent, be found again at index i
                // and be the same object when asked for twice. A failure puts "item 2 astray", for
                // example, in the list, so the comparisons below fail and show the place.
                if (!item || item->parent() != accessible || accessible->indexOfChild(item) != i
                    || accessible->child(i) != item)
                    focused << QStringLiteral("item %1 astray").arg(i);
                else if (item->state().focused)
                    focused << item->text(QAccessible::Name);
            }
            return focused;
        };
        // The entry made current above is not the first one, so an interface that simply reported
        // its first item as focused would fail.
        const QString current = kind == "table" ? "1,1" : kind == "list" ? "Scenario 2" : "Refinance";

        box->setFocus();
        QVERIFY(box->hasFocus());
        // The current item is still set at this point, but the line edit has the keyboard, so no
        // item may claim focus.
        QCOMPARE(focusedItems(), QStringList());
        items->setFocus();
        QVERIFY(items->hasFocus());
        QCOMPARE(focusedItems(), QStringList {current});
        // Runs for whichever control offers a table interface. Looking up a cell by row and column
        // must lead to the same object as looking it up by child index. Column 0 also exists in a
        // control with a single column.
        if (QAccessibleTableInterface *table = accessible->tableInterface()) {
            QAccessibleInterface *cell = table->cellAt(1, 0);
            QVERIFY(cell);
            QCOMPARE(accessible->child(accessible->indexOfChild(cell)), cell);
        }
        box->setFocus();
        QCOMPARE(focusedItems(), QStringList());

        // A changed model: the items stand for the new rows, and none is left behind when it goes.
        if (kind == "table") {
            model.insertRow(0, {new QStandardItem("new"), new QStandardItem("row")});
            // Handing the event over directly lets the table's interface drop its old cells
            // without relying on the view to announce the change.
            QAccessibleTableModelChangeEvent change(items, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&change);
            // The new row goes in at the top and pushes the others down, so the last child is
            // still the cell "2,1", now in the fourth row.
            QCOMPARE(accessible->child(accessible->childCount() - 1)->text(QAccessible::Name), QString("2,1"));
        }
        // The id is taken before the delete because the item's pointer cannot be used afterwards.
        // Looking the id up must then give null, which shows that the item went with its control.
        const QAccessible::Id itemId = QAccessible::uniqueId(accessible->child(accessible->childCount() - 1));
        delete items;
        QCOMPARE(QAccessible::accessibleInterface(itemId), nullptr);
    }

    void enterRunsTheDoubleClickCommand_data()
    {
        // Return and the keypad's Enter are separate key codes in Qt, so both need a row. Space
        // stands for the keys that must leave the command alone.
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("runs");
        QTest::newRow("Return") << Qt::Key_Return << true << 1;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << true << 1;
        QTest::newRow("another key") << Qt::Key_Space << true << 0;
        QTest::newRow("disabled") << Qt::Key_Return << false << 0;
    }
    void enterRunsTheDoubleClickCommand()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, enabled);
        QFETCH(int, runs);
        QWidget window;
        // The list has no rows and no current item, so the command is expected to run on the key
        // alone.
        auto *list = new QListWidget(&window);
        int ran = 0;
        RunOnEnter(list, [&ran] { ++ran; });
        list->setEnabled(enabled);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key straight to the list and returns once it is handled, so the
        // window need not be shown or focused. The disabled row therefore tests the disabled state
        // and not a lack of focus.
        QApplication::sendEvent(list, &press);
        QCOMPARE(ran, runs);
    }
};

// Supplies main() with the application object that widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAccessibleControls)
#include "test_accessible_controls.moc"
