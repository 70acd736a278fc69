// The program's controls where they differ from the toolkit's defaults.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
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
        const QColor red(255, 0, 0), lightBlue(192, 192, 255);
        QWidget frame;
        SetBackground(&frame, lightBlue);
        SetTextColour(&frame, red);
        auto *button = new QPushButton(QStringLiteral("Load..."), &frame);
        auto *box = new QLineEdit(&frame);
        SetTextColour(box, red);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(frame.palette().color(group, QPalette::WindowText), red);  // on its design ground
            // A button draws on its own ground, in the desktop's colour; a box in the design's
            // colour on the design's white.
            QCOMPARE(button->palette().color(group, QPalette::ButtonText),
                QApplication::palette().color(group, QPalette::ButtonText));
            QCOMPARE(box->palette().color(group, QPalette::Text), red);
            QCOMPARE(box->palette().color(group, QPalette::Base), QColor(Qt::white));
        }
        // Disabled, by itself or with its frame, a control shows greyed text that still reads.
        box->setEnabled(false);
        const QPalette &boxColours = box->palette();
        QVERIFY(boxColours.color(QPalette::Disabled, QPalette::Text) != red);
        QVERIFY(Contrast(boxColours.color(QPalette::Disabled, QPalette::Text),
                    boxColours.color(QPalette::Disabled, QPalette::Base))
            >= 3);
        frame.setEnabled(false);
        QCOMPARE(button->palette().currentColorGroup(), QPalette::Disabled);
        QVERIFY(button->palette().color(QPalette::Disabled, QPalette::ButtonText) != red);
    }

    // The text that goes with a fixed ground: the desktop's where it reads there (4.5 : 1), else
    // black or white; a design colour on the desktop's ground is made to read; disabled text 3 : 1.
    void textGoesWithItsGround_data()
    {
        QTest::addColumn<QColor>("desktopText");
        QTest::addColumn<QColor>("desktopGround");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("light desktop, light ground")
            << QColor(Qt::black) << QColor(239, 239, 239) << QColor(192, 192, 255) << QColor(Qt::black);
        QTest::newRow("dark desktop, light ground")
            << QColor(230, 230, 230) << QColor(53, 53, 53) << QColor(255, 255, 128) << QColor(Qt::black);
        QTest::newRow("light desktop, dark ground")
            << QColor(Qt::black) << QColor(239, 239, 239) << QColor(64, 64, 64) << QColor(Qt::white);
        QTest::newRow("dark desktop, dark ground")
            << QColor(230, 230, 230) << QColor(53, 53, 53) << QColor(64, 64, 64) << QColor(230, 230, 230);
    }
    void textGoesWithItsGround()
    {
        QFETCH(QColor, desktopText);
        QFETCH(QColor, desktopGround);
        QFETCH(QColor, ground);
        QFETCH(QColor, expected);
        const QPalette before = QApplication::palette();
        QPalette desktop(desktopGround, desktopGround);
        desktop.setColor(QPalette::WindowText, desktopText);
        QApplication::setPalette(desktop);
        QWidget window;
        auto *frame = new QWidget(&window);
        SetBackground(frame, ground);
        QCOMPARE(frame->palette().color(QPalette::Active, QPalette::WindowText), expected);
        const QColor disabled = frame->palette().color(QPalette::Disabled, QPalette::WindowText);
        QVERIFY(Contrast(disabled, ground) >= 3);
        // A design's blue link on the desktop's own ground.
        auto *link = new QLabel(QStringLiteral("Explanation..."), &window);
        SetTextColour(link, QColor(0, 0, 192));
        QVERIFY(Contrast(link->palette().color(QPalette::Active, QPalette::WindowText), desktopGround) >= 4.5);
        QApplication::setPalette(before);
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

    // A frame draws the style's own border and caption, pixel for pixel, at every size: the
    // border's edges are laid from one line of the style's artwork, which must give what the
    // style's stretching gives (the artwork's own length included: 98 x 38 with its corners).
    void framesDrawTheStylesOwnBorderAtEverySize()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Every height from the least with a border of its own (corners that do not overlap) to past
        // the artwork's own, with and without the caption above the border, on grounds that show
        // the least difference in the border's half-transparent pixels.
        for (const QColor ground : {QColor(Qt::white), QColor(Qt::black), QColor(192, 192, 192), QColor(0, 0, 128)})
            for (const QString &caption : {QString(), QStringLiteral("House and Loan Information...")})
                for (const int width : {13, 14, 60, 97, 98, 99, 473, 1200})
                    for (int height = caption.isEmpty() ? 15 : 40; height <= 100; ++height) {
                        QWidget window;
                        SetBackground(&window, ground);
                        Frame ours(caption, &window);
                        QGroupBox theStyles(caption, &window);
                        ours.resize(width, height);
                        theStyles.resize(width, height);
                        const QString what
                            = QStringLiteral("%1x%2 \"%3\" on %4").arg(width).arg(height).arg(caption, ground.name());
                        QVERIFY2(ours.grab().toImage() == theStyles.grab().toImage(), qPrintable(what));
                    }
    }
};

QTEST_MAIN(TestFormControls)
#include "test_form_controls.moc"
