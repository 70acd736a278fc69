// Every window at the scale the run is given (QT_SCALE_FACTOR 1, 1.5 or 2): the design's
// proportions kept, every control inside its window, captions as whole as at 100 %, pictures
// drawn sharp, and a picture of each window in the gallery.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "common/twips.h"
#include "window_catalogue.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

qreal RunScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// The frame around a form: its window in the main window, or the form itself when it is a window.
QWidget *OuterWindow(QWidget *form)
{
    if (auto *child = qobject_cast<ChildForm *>(form); child && child->subWindow())
        return child->subWindow();
    return form;
}

// True when the control's caption does not fit the room the control gives it.
bool CaptionCut(const QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return false;
        const QRect room
            = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        if (!label->wordWrap())  // measured as the window measures the captions it keeps on one line
            return metrics.horizontalAdvance(label->text()) > room.width() || metrics.height() > room.height();
        const QRect needed = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        return needed.width() > room.width() || needed.height() > room.height();
    }
    if (auto *option = qobject_cast<const QCheckBox *>(control))
        return option->sizeHint().width() > option->width();
    if (auto *option = qobject_cast<const QRadioButton *>(control))
        return option->sizeHint().width() > option->width();
    if (auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton style;
        style.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        const QRect needed
            = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
        return needed.width() > room.width() || needed.height() > room.height();
    }
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return !frame->title().isEmpty() && metrics.horizontalAdvance(frame->title()) > frame->width() - 16;
    return false;
}

}  // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void everyWindowKeepsItsProportions_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : kWindows)
            QTest::newRow(qPrintable(window)) << window;
    }
    void everyWindowKeepsItsProportions()
    {
        QFETCH(QString, window);
        WindowProgram p;
        QWidget *form = Open(p, window);
        QVERIFY(form);
        QWidget *outer = OuterWindow(form);
        const qreal scale = RunScale();
        QCOMPARE(outer->devicePixelRatioF(), scale);
        SaveToGallery(outer, QString("scaled_%1_%2").arg(QString(window).replace(' ', '_')).arg(qRound(scale * 100)));

        QStringList outside, cut, blurred;
        for (QWidget *control : form->findChildren<QWidget *>()) {
            if (!control->isVisible() || control->isWindow())
                continue;
            const QRect place(control->mapTo(form, QPoint(0, 0)), control->size());
            if (!form->rect().contains(place))
                outside << control->objectName();
            if (CaptionCut(control))
                cut << control->objectName();
            if (auto *picture = qobject_cast<QLabel *>(control); picture && !picture->pixmap().isNull())
                if (!qFuzzyCompare(picture->pixmap().devicePixelRatio(), scale))
                    blurred << control->objectName();
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        QVERIFY2(blurred.isEmpty(), qPrintable(blurred.join(", ")));

        // The toolkit draws the whole window with the screen's pixels: nothing is left at 100 %.
        const QImage picture = outer->grab().toImage();
        QCOMPARE(picture.size(), (QSizeF(outer->size()) * scale).toSize());
    }
};

QTEST_MAIN(TestHighDpi)
#include "test_high_dpi.moc"
