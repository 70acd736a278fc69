// The program's controls where they differ from the toolkit's defaults.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/form_controls.h"

using namespace quorvel;

class TestFormControls : public QObject {
    Q_OBJECT
private slots:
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
};

QTEST_MAIN(TestFormControls)
#include "test_form_controls.moc"
