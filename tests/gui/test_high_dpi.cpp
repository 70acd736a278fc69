// Every window at the scale the run is given (QT_SCALE_FACTOR 1, 1.5 or 2): the design's
// proportions kept, every control inside its window, captions as whole as at 100 %, pictures
// drawn sharp, and a picture of each window in the gallery.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QMdiArea>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "common/added_window_look.h"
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

// The smallest screen the run's scale is meant for, in logical pixels: 1024 x 768 at 100 %, 1920 x
// 1080 at 200 %; none at other scales.
QSize SmallestScreen(qreal scale)
{
    if (qFuzzyCompare(scale, 1.0))
        return {1024, 768};
    if (qFuzzyCompare(scale, 2.0))
        return QSize(1920, 1080) / 2;
    return {};
}

// Controls that share a parent and cover one another; the insides of lists, tables and boxes, and
// the sub-window's own parts, are not the window's layout.
QStringList Overlapping(QWidget *form)
{
    QStringList found;
    const auto laidOut = [](const QWidget *w) {
        for (const QWidget *up = w->parentWidget(); up; up = up->parentWidget())
            if (qobject_cast<const QAbstractScrollArea *>(up) || qobject_cast<const QComboBox *>(up)
                || qobject_cast<const QAbstractSpinBox *>(up))
                return false;
        return true;
    };
    for (QWidget *a : form->findChildren<QWidget *>()) {
        if (!a->isVisible() || !laidOut(a))
            continue;
        for (QWidget *b : a->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (b <= a || !b->isVisible() || !laidOut(b) || b->isWindow())
                continue;
            if (a->geometry().intersects(b->geometry()))
                found << a->objectName() + "/" + b->objectName();
        }
    }
    return found;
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

    // The added windows share one look: the same margins and spacing around and between their
    // controls, and the same font for every heading.
    void addedWindowsShareOneLook_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : kAddedWindows)
            QTest::newRow(qPrintable(window)) << window;
    }
    void addedWindowsShareOneLook()
    {
        QFETCH(QString, window);
        WindowProgram p;
        QWidget *form = Open(p, window);
        QVERIFY(form);
        QVERIFY(HasAddedWindowLook(form));
        QVERIFY(form->layout());
        const int margin = kAddedWindowMargin;
        QCOMPARE(form->layout()->contentsMargins(), QMargins(margin, margin, margin, margin));
        QCOMPARE(form->layout()->spacing(), kAddedWindowSpacing);
        for (const QLabel *label : form->findChildren<QLabel *>())
            if (label->objectName().contains("Heading") || label->objectName() == "lblMessage")
                QVERIFY2(label->font() == HeadingFont(), qPrintable(label->objectName()));
    }

    // On the smallest screen meant for the scale, the added windows and the help window open
    // whole within the main window, title bar and close box included, with no control over another
    // and no caption cut.
    void windowsFitTheSmallestScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("before");  // a window open already, which takes the first place
        for (const QString &window : kAddedWindows)
            QTest::newRow(qPrintable(window)) << window << QString();
        QTest::newRow("help") << "help" << QString();
        QTest::newRow("help beside the input form") << "help"
                                                    << "mortgage input";
    }
    void windowsFitTheSmallestScreen()
    {
        QFETCH(QString, window);
        QFETCH(QString, before);
        const QSize screen = SmallestScreen(RunScale());
        if (screen.isEmpty())
            QSKIP("no smallest screen at this scale");
        WindowProgram p;
        p.home.resize(screen);
        QApplication::processEvents();
        if (!before.isEmpty())
            Open(p, before);
        QWidget *form = Open(p, window);
        QVERIFY(form);
        QApplication::processEvents();
        QWidget *outer = OuterWindow(form);
        SaveToGallery(&p.home,
            QString("small_screen_%1_%2").arg(QString(window).replace(' ', '_')).arg(qRound(RunScale() * 100)));
        const QWidget *viewport = p.home.mdiArea()->viewport();
        const QRect place(outer->mapTo(viewport, QPoint(0, 0)), outer->size());
        QVERIFY2(viewport->rect().contains(place),
            qPrintable(QStringLiteral("%1 x %2 at %3, %4 in %5 x %6")
                           .arg(place.width())
                           .arg(place.height())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(viewport->width())
                           .arg(viewport->height())));
        QStringList cut;
        for (QWidget *control : form->findChildren<QWidget *>())
            if (control->isVisible() && CaptionCut(control))
                cut << control->objectName();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        const QStringList overlapping = Overlapping(form);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(", ")));
    }
};

QTEST_MAIN(TestHighDpi)
#include "test_high_dpi.moc"
