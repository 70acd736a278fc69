// The program's controls where they differ from the toolkit's defaults.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include "common/child_form.h"
#include "common/desktop_platform.h"
#include "common/form_controls.h"
#include "common/twips.h"

using namespace quorvel;

namespace {

// Where a button's caption is drawn: the bounds of its dark pixels inside the button's contents.
QRect captionBounds(CommandButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QImage picture = button.grab().toImage();
    QRect bounds;
    for (int y = contents.top(); y <= contents.bottom(); ++y)
        for (int x = contents.left(); x <= contents.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 96)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

class TestFormControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterFontSubstitutes(); }

    void textColourShowsOnlyWhileEnabled()
    {
        const QColor red(255, 0, 0);
        const QColor greyed = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
        QVERIFY(greyed != red);
        QWidget frame;
        SetTextColour(&frame, red);
        auto *button = new QPushButton(QStringLiteral("Load..."), &frame);
        auto *box = new QLineEdit(&frame);
        SetTextColour(box, red);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(frame.palette().color(group, QPalette::WindowText), red);
            QCOMPARE(button->palette().color(group, QPalette::ButtonText), red);  // held by the frame
            QCOMPARE(box->palette().color(group, QPalette::Text), red);
        }
        // Disabled, by itself or with its frame, a control shows the toolkit's greyed text.
        box->setEnabled(false);
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text),
            QApplication::palette().color(QPalette::Disabled, QPalette::Text));
        frame.setEnabled(false);
        QCOMPARE(button->palette().color(QPalette::Disabled, QPalette::ButtonText), greyed);
        QCOMPARE(button->palette().currentColorGroup(), QPalette::Disabled);
    }

    void buttonCaptionsWrapOnlyWhenTooWide_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("lines");
        QTest::newRow("fits") << "Calculate" << 1;
        QTest::newRow("too wide") << "Load Sample and Help" << 2;
    }
    void buttonCaptionsWrapOnlyWhenTooWide()
    {
        QFETCH(QString, caption);
        QFETCH(int, lines);
        CommandButton button(caption);
        button.setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25));
        button.setGeometry(TwipsRect(0, 0, 1095, 615));
        const QRect bounds = captionBounds(button);
        QVERIFY(!bounds.isEmpty());
        QCOMPARE(button.text(), caption);
        // Nothing is cut off: the caption keeps clear of both sides.
        QVERIFY2(bounds.left() > 1 && bounds.right() < button.width() - 2, qPrintable(QString::number(bounds.width())));
        const int lineSpacing = button.fontMetrics().lineSpacing();
        QCOMPARE(bounds.height() > lineSpacing, lines > 1);
    }

    // A form destroyed while one of its boxes has the focus: the focus leaves as the boxes go, when
    // the form is no longer a form, and none of its own focus steps may run then (the sanitizers
    // catch a call into it).
    void aFormDestroyedWithTheFocusInsideRunsNoFocusStep()
    {
        QWidget window;
        auto *form = new ChildForm(&window);
        auto *box = new TextBox(form);
        int entered = 0;
        connect(box, &TextBox::gotFocus, &window, [&entered] { ++entered; });
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(box->hasFocus());
        QCOMPARE(entered, 1);
        delete form;
        QApplication::processEvents();
        QCOMPARE(entered, 1);
    }
};

QTEST_MAIN(TestFormControls)
#include "test_form_controls.moc"
