// The figure boxes of the added windows and their message lines, on small windows of their own:
// what entering a box selects, which changes count as the user's, the hint's contrast in a light and
// a dark palette, and a message line that never moves the form and alerts screen readers.
#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include "common/figure_box.h"

using namespace quorvel;

Q_DECLARE_METATYPE(Qt::FocusReason)

namespace {

// What the box shows for its hint: the hint colour laid over the box's ground.
QColor ShownHint(const QWidget &box, QPalette::ColorGroup group)
{
    const QColor hint = box.palette().color(group, QPalette::PlaceholderText);
    const QColor ground = box.palette().color(group, QPalette::Base);
    const double a = hint.alphaF();
    return QColor::fromRgbF(float(hint.redF() * a + ground.redF() * (1 - a)),
        float(hint.greenF() * a + ground.greenF() * (1 - a)), float(hint.blueF() * a + ground.blueF() * (1 - a)));
}

QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    QColor hint(0xee, 0xee, 0xee);
    hint.setAlpha(128);
    dark.setColor(QPalette::PlaceholderText, hint);
    return dark;
}

// Counts the times a widget is shown: each showing is what the accessibility bus reports (the
// offscreen platform has no bus; tests/a11y hears it there).
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shown += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

}  // namespace

class TestFigureBox : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void enteringSelectsTheWholeText_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<bool>("selected");
        QTest::newRow("Tab") << Qt::TabFocusReason << true;
        QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << true;
        QTest::newRow("an access key") << Qt::ShortcutFocusReason << true;
        QTest::newRow("the window coming forward") << Qt::ActiveWindowFocusReason << true;
        QTest::newRow("the program") << Qt::OtherFocusReason << true;
        QTest::newRow("a click") << Qt::MouseFocusReason << false;
        QTest::newRow("back from the box's menu") << Qt::PopupFocusReason << false;
        QTest::newRow("back from the menu bar") << Qt::MenuBarFocusReason << false;
    }
    void enteringSelectsTheWholeText()
    {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(bool, selected);
        FigureBox box;
        box.showText(QStringLiteral("300,000"));
        box.setCursorPosition(3);
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(&box, &in);
        QCOMPARE(box.selectedText(), selected ? QStringLiteral("300,000") : QString());
        if (!selected)
            QCOMPARE(box.cursorPosition(), 3);  // the caret stays where it was put
    }

    // Every change the program did not write counts: keys, a paste, and an assistive tool's
    // set-text, insert and delete (none of which sends textEdited).
    void changesNotWrittenByTheProgramAreTheUsers()
    {
        FigureBox box;
        QSignalSpy user(&box, &FigureBox::userChanged);
        box.showText(QStringLiteral("0"));
        QCOMPARE(user.count(), 0);
        QTest::keyClicks(&box, QStringLiteral("12"));
        QCOMPARE(user.count(), 2);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(accessible && accessible->editableTextInterface());
        accessible->editableTextInterface()->replaceText(0, box.text().size(), QStringLiteral("25000"));
        QCOMPARE(box.text(), QStringLiteral("25000"));
        QCOMPARE(user.count(), 3);
        accessible->editableTextInterface()->insertText(0, QStringLiteral("1"));
        accessible->editableTextInterface()->deleteText(0, 1);
        QCOMPARE(user.count(), 5);
        box.showText(QStringLiteral("300,000"));
        QCOMPARE(user.count(), 5);
    }

    void theHintReads_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
    }
    void theHintReads()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        QWidget window;
        auto *box = new FigureBox(&window);
        box->setPlaceholderText(QStringLiteral("e.g. 300,000"));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor shown = ShownHint(*box, group);
            QVERIFY2(Contrast(shown, box->palette().color(group, QPalette::Base)) >= 4.5, qPrintable(shown.name()));
            // Still a hint: lighter than a typed figure (darker on a dark box).
            QVERIFY(Contrast(shown, box->palette().color(group, QPalette::Base))
                < Contrast(box->palette().color(group, QPalette::Text), box->palette().color(group, QPalette::Base)));
        }
    }

    // A box made in one palette follows its window into the other.
    void theHintFollowsAPaletteChange()
    {
        QWidget window;
        auto *box = new FigureBox(&window);
        window.setPalette(DarkPalette());
        const QColor ground = box->palette().color(QPalette::Active, QPalette::Base);
        QCOMPARE(ground, QColor(0x1e, 0x1e, 0x1e));
        QVERIFY(Contrast(ShownHint(*box, QPalette::Active), ground) >= 4.5);
    }

    // The line's room is the same with no message, a short one and one too long for it; the
    // long one is whole in its tool tip and for screen readers.
    void theMessageLineKeepsItsRoom()
    {
        QWidget window;
        auto *layout = new QGridLayout(&window);
        auto *box = new FigureBox(&window);
        auto *line = new FieldMessage(box, &window);
        auto *below = new FigureBox(&window);
        layout->addWidget(box, 0, 0);
        layout->addWidget(line, 0, 1);
        layout->addWidget(below, 1, 0);
        window.resize(400, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect boxPlace = box->geometry(), belowPlace = below->geometry(), linePlace = line->geometry();
        QVERIFY(linePlace.height() >= 2 * line->fontMetrics().lineSpacing());
        const QString longMessage = QStringLiteral("Property tax: 123456789012345678901 has more than 18 digits; "
                                                   "type $0 to $1,000,000,000 or 0 % to 100 % of the price");
        for (const QString &message : {QStringLiteral("Rate: 31 is above 30 %"), longMessage, QString()}) {
            line->showRefusal(message);
            QCoreApplication::processEvents();
            QCOMPARE(line->geometry(), linePlace);
            QCOMPARE(box->geometry(), boxPlace);
            QCOMPARE(below->geometry(), belowPlace);
            QCOMPARE(line->toolTip(), message);
            QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), message);
        }
    }

    // A refusal: the box describes it, the line is an alert shown anew for each refusal; mended, both
    // clear. A note is plain text.
    void aRefusalIsAnAlert()
    {
        QWidget window;
        auto *layout = new QGridLayout(&window);
        auto *box = new FigureBox(&window);
        auto *line = new FieldMessage(box, &window);
        layout->addWidget(box, 0, 0);
        layout->addWidget(line, 0, 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const ShowCounter counter(line);
        QAccessibleInterface *accessibleLine = QAccessible::queryAccessibleInterface(line);
        QAccessibleInterface *accessibleBox = QAccessible::queryAccessibleInterface(box);

        line->showRefusal(QStringLiteral("Rate: 31 is above 30 %"));
        QCOMPARE(accessibleLine->role(), QAccessible::AlertMessage);
        QCOMPARE(accessibleLine->text(QAccessible::Name), QStringLiteral("Rate: 31 is above 30 %"));
        QCOMPARE(accessibleBox->text(QAccessible::Description), QStringLiteral("Rate: 31 is above 30 %"));
        QVERIFY(line->isVisible());
        QCOMPARE(counter.shown, 1);
        line->showRefusal(QStringLiteral("Rate: 32 is above 30 %"));
        QCOMPARE(counter.shown, 2);
        line->showRefusal(QStringLiteral("Rate: 32 is above 30 %"));  // the same refusal again: heard once
        QCOMPARE(counter.shown, 2);

        line->clearMessage();
        QVERIFY(!line->isVisible());
        QCOMPARE(accessibleLine->role(), QAccessible::StaticText);
        QCOMPARE(accessibleBox->text(QAccessible::Description), QString());
        line->showNote(QStringLiteral("= $15,000.00"));
        QVERIFY(line->isVisible());
        QCOMPARE(accessibleLine->role(), QAccessible::StaticText);
        QCOMPARE(accessibleBox->text(QAccessible::Description), QString());
        line->showRefusal(QStringLiteral("Down payment: 101 is above 100 % of the price"));
        QCOMPARE(counter.shown, 4);  // a refusal after a note is heard too
    }
};

QTEST_MAIN(TestFigureBox)
#include "test_figure_box.moc"
