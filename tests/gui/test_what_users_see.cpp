// What a user sees of the windows: every part of a window within reach, amounts shown from their
// start, disabled text that can still be read, captions that fit, and the marks of buttons and menus.
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cmath>
#include <optional>

#include "budget/budget_form.h"
#include "common/app_identity.h"
#include "mortgage/mortgage_input_form.h"
#include "scenarios_program.h"
#include "shell/shared_palette_style.h"
#include "whatif/what_if_form.h"
#include "window_catalogue.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// The strongest contrast any drawn pixel of the widget has against the given ground.
double DrawnContrast(QWidget *widget, QColor ground)
{
    const QImage image = widget->grab().toImage();
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, Contrast(image.pixelColor(x, y), ground));
    return best;
}

// The palettes a desktop may hand the program: its light default, a dark one and a high-contrast one.
QPalette NamedPalette(const QString &name)
{
    if (name == "dark") {
        QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(230, 230, 230));
        return dark;
    }
    if (name == "high contrast") {
        QPalette high(Qt::black, Qt::black);
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
            high.setColor(role, Qt::black);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            high.setColor(role, Qt::white);
        high.setColor(QPalette::Highlight, Qt::yellow);
        high.setColor(QPalette::HighlightedText, Qt::black);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            high.setColor(QPalette::Disabled, role, QColor(160, 160, 160));
        return high;
    }
    return QApplication::style()->standardPalette();
}

// The application's palette for as long as it lives.
struct PaletteInForce {
    explicit PaletteInForce(const QPalette &palette) { QApplication::setPalette(palette); }
    ~PaletteInForce() { QApplication::setPalette(QApplication::style()->standardPalette()); }
};

// What a control paints its text with and what lies behind it: its own ground where it fills one
// (boxes, lists, buttons), else that of the first ancestor that fills one.
struct TextOnGround {
    QColor text, ground;
    bool large = false;
};

QColor GroundOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow() || qobject_cast<const QMdiSubWindow *>(w))
            return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, w->backgroundRole());
    return Qt::white;
}

std::optional<TextOnGround> TextOf(const QWidget *widget)
{
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette &palette = widget->palette();
    const auto own = [&](QPalette::ColorRole text, QPalette::ColorRole ground) {
        return TextOnGround {palette.color(group, text), palette.color(group, ground)};
    };
    const auto onParent = [&](QPalette::ColorRole text) {
        return TextOnGround {palette.color(group, text), GroundOf(widget)};
    };
    std::optional<TextOnGround> seen;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (!label->text().isEmpty())
            seen = onParent(label->foregroundRole());
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        if (!frame->title().isEmpty())
            seen = onParent(QPalette::WindowText);
    } else if (qobject_cast<const QRadioButton *>(widget) || qobject_cast<const QCheckBox *>(widget)) {
        if (!static_cast<const QAbstractButton *>(widget)->text().isEmpty())
            seen = onParent(QPalette::WindowText);
    } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        if (!button->text().isEmpty())
            seen = own(QPalette::ButtonText, QPalette::Button);
    } else if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget)
        || qobject_cast<const QComboBox *>(widget)) {
        if (!qobject_cast<const QMdiArea *>(widget))
            seen = own(QPalette::Text, QPalette::Base);
    }
    if (seen) {
        const QFontInfo font(widget->font());
        seen->large = !widget->isEnabled() || font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
    }
    return seen;
}

// The picture of a window as it stands on the screen: a child window with its title bar.
QWidget *WindowOf(QWidget *form)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
        return sub;
    return form;
}

QImage WindowPicture(QWidget *form)
{
    QApplication::processEvents();
    return WindowOf(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Texts whose colour and background the window's design fixes both: kept as designed.
// The pairs of colours that the budget's design fixes for a text and its ground both: its yellow
// caption on grey, its dark red texts on light blue and its red figures in white boxes.
bool IsDesignedPair(const TextOnGround &seen)
{
    const std::pair<QRgb, QRgb> pair(seen.text.rgb(), seen.ground.rgb());
    return pair == std::pair(qRgb(255, 255, 0), qRgb(128, 128, 128))
        || pair == std::pair(qRgb(192, 0, 0), qRgb(192, 192, 255))
        || pair == std::pair(qRgb(255, 0, 0), qRgb(255, 255, 255));
}

// Where the light theme's pictures are kept; QUORVEL_UPDATE_GALLERY=1 writes them anew.
QString ReferencePicture(const QString &window)
{
    return QStringLiteral(QUORVEL_GALLERY_REFERENCE "/%1.png").arg(QString(window).replace(' ', '_'));
}

frmQUORVELBudget &openBudget(WindowProgram &p)
{
    return *static_cast<frmQUORVELBudget *>(Open(p, "budget"));
}

}  // namespace

class TestWhatUsersSee : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // On a 768-pixel laptop screen the input form's last row is reached by scrolling.
    void aWindowPastTheMainWindowIsReachedByScrolling()
    {
        WindowProgram p;
        p.home.resize(1280, 700);
        auto *form = static_cast<frmVOZORURErazgageInput *>(Open(p, "mortgage input"));
        QApplication::processEvents();
        QScrollBar *bar = p.home.mdiArea()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        bar->setValue(bar->maximum());
        QApplication::processEvents();
        QWidget *viewport = p.home.mdiArea()->viewport();
        const QRect calculate(form->cmdCalculate->mapTo(viewport, QPoint(0, 0)), form->cmdCalculate->size());
        QVERIFY(viewport->rect().contains(calculate));
    }

    // Large amounts show their "$" and leading digits; the boxes keep their design size.
    void budgetBoxesShowTheStartOfTheirAmounts()
    {
        WindowProgram p;
        frmQUORVELBudget &budget = openBudget(p);
        ClickInto(budget.txtBudgetExpenseItem[0]);
        TypeText(budget.txtBudgetExpenseItem[0], "2500");
        ClickInto(budget.cmdLoadb[0]);
        budget.optBudgetGroup->select(9);  // five years
        TextBox *box = budget.txtBudgetExpenseItem[0];
        QCOMPARE(box->text(), QString("$150,000.00"));
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->contentsRect().width() - 8);
        QCOMPARE(box->cursorPosition(), 0);
    }

    // Under every palette each text reads against what lies behind it: 4.5 : 1 at least, 3 : 1
    // for large or disabled text. The colours are those the controls paint with.
    void everyTextReadsUnderEveryPalette_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("window");
        for (const char *palette : {"light", "dark", "high contrast"})
            for (const QString &window : kWindows)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(palette, window))) << palette << window;
    }
    void everyTextReadsUnderEveryPalette()
    {
        QFETCH(QString, palette);
        QFETCH(QString, window);
        PaletteInForce inForce(NamedPalette(palette));
        WindowProgram p;
        QWidget *form = Open(p, window);
        QVERIFY(form);
        SaveToGallery(WindowOf(form), QString(palette + "_" + window).replace(' ', '_'));
        QStringList unreadable;
        for (const QWidget *control : form->findChildren<QWidget *>()) {
            if (!control->isVisible())
                continue;
            const std::optional<TextOnGround> seen = TextOf(control);
            if (!seen || IsDesignedPair(*seen))
                continue;
            const double contrast = Contrast(seen->text, seen->ground);
            if (contrast < (seen->large ? 3.0 : 4.5))
                unreadable << QStringLiteral("%1 %2 on %3 (%4)")
                                  .arg(control->objectName(), seen->text.name(), seen->ground.name())
                                  .arg(contrast, 0, 'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(", ")));
    }

    // The same, read from the pixels of three windows that fix their grounds: the strongest text
    // pixel of every caption stands out from its ground.
    void drawnTextReadsUnderDarkPalettes_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("window");
        for (const char *palette : {"dark", "high contrast"})
            for (const char *window : {"output", "explorer", "quick currency"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(palette, window))) << palette << window;
    }
    void drawnTextReadsUnderDarkPalettes()
    {
        QFETCH(QString, palette);
        QFETCH(QString, window);
        PaletteInForce inForce(NamedPalette(palette));
        WindowProgram p;
        QWidget *form = Open(p, window);
        QApplication::processEvents();
        int captions = 0;
        for (QLabel *label : form->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            ++captions;
            const double contrast = DrawnContrast(label, GroundOf(label));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(label->objectName()).arg(contrast)));
        }
        QVERIFY(captions > 0);
    }

    // A window opened anew draws its controls with the palettes the last one drew with, so the
    // style's pictures of them are found again instead of piling up.
    void windowsOpenedAgainDrawWithTheSamePalettes()
    {
        WindowProgram p;
        auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(proxy);
        auto *style = qobject_cast<SharedPaletteStyle *>(proxy->baseStyle());
        QVERIFY(style);
        const auto drawnWith = [&] {
            auto *form = static_cast<frmVOZORURErazgageInput *>(Open(p, "mortgage input"));
            const qint64 own = form->cmbLL->palette().cacheKey();
            const qint64 drawn = style->shared(form->cmbLL->palette()).cacheKey();
            form->cmdClose01->click();
            QApplication::processEvents();
            return std::pair(own, drawn);
        };
        const auto first = drawnWith(), second = drawnWith();
        QVERIFY(first.first != second.first);  // each new list has a palette of its own
        QCOMPARE(first.second, second.second);
    }

    // Under the light theme every window of fixed design keeps its pixels exactly. (The added
    // windows are laid out by layouts and change with their own work.)
    void theLightThemeKeepsItsPixels_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : kWindows)
            if (!kAddedWindows.contains(window))
                QTest::newRow(qPrintable(window)) << window;
    }
    void theLightThemeKeepsItsPixels()
    {
        QFETCH(QString, window);
        WindowProgram p;
        QWidget *form = Open(p, window);
        // The Read Me names the folder the program runs from, which is wherever it was built: the
        // picture is taken with one fixed folder in its place.
        for (auto *box : form->findChildren<QPlainTextEdit *>())
            box->setPlainText(box->toPlainText().replace(appIdentity().location, QStringLiteral("/usr/bin")));
        const QImage picture = WindowPicture(form);
        if (qEnvironmentVariableIntValue("QUORVEL_UPDATE_GALLERY")) {
            QVERIFY(picture.save(ReferencePicture(window)));
            return;
        }
        const QImage reference = QImage(ReferencePicture(window)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), reference.size());
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                differing += picture.pixel(x, y) != reference.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    // While an expense is being entered the disabled periods stay readable (contrast 3:1 at least).
    void disabledPeriodsStayReadable()
    {
        WindowProgram p;
        frmQUORVELBudget &budget = openBudget(p);
        ClickInto(budget.txtBudgetExpenseItem[0]);
        QVERIFY(!budget.fraBudgetDataEntry->isEnabled());
        SaveToGallery(budget.subWindow(), "budget_entry_open");
        const QColor ground = budget.fraBudgetDataEntry->palette().color(QPalette::Window);
        for (QRadioButton *option : budget.optBudget)
            QVERIFY2(DrawnContrast(option, ground) >= 3, qPrintable(option->text()));
    }

    // The substitute fonts come from the packages the set-up installs, and every frame's caption
    // fits its frame.
    void captionsFitWithTheInstalledFonts_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : kWindows)
            QTest::newRow(qPrintable(window)) << window;
    }
    void captionsFitWithTheInstalledFonts()
    {
        QFETCH(QString, window);
        WindowProgram p;
        QCOMPARE(QFontInfo(QFont("MS Sans Serif")).family(), QString("DejaVu Sans Condensed"));
        QWidget *form = Open(p, window);
        QVERIFY(form);
        for (QGroupBox *frame : form->findChildren<QGroupBox *>()) {
            if (frame->title().isEmpty() || !frame->isVisible())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label
                = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            const int needed = frame->fontMetrics().horizontalAdvance(frame->title());
            QVERIFY2(label.left() >= 0 && label.left() + needed <= frame->width(), qPrintable(frame->title()));
        }
    }

    // The button that Enter presses is drawn as the default one.
    void defaultButtonsAreMarked_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("mortgage input") << "mortgage input"
                                        << "cmdCalculate";
        QTest::newRow("output") << "output"
                                << "cmdClose";
        QTest::newRow("help") << "help"
                              << "cmdOK";
        QTest::newRow("about") << "about"
                               << "cmdOK";
    }
    void defaultButtonsAreMarked()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        WindowProgram p;
        QWidget *form = Open(p, window);
        for (auto *other : form->findChildren<QPushButton *>())
            QCOMPARE(other->isDefault(), other->objectName() == button);
    }

    // Only a marked menu item shows a mark; the others draw no empty check square.
    void onlyMarkedMenuItemsShowAMark()
    {
        WindowProgram p;
        for (const char *name : {"mnuMC(0)", "mnuMC(1)", "mnuAB(0)", "mnuAB(1)", "mnuAB(3)"})
            QVERIFY2(!p.action(name)->isCheckable(), name);
        p.menu("mnuMC(0)");
        QVERIFY(p.action("mnuMC(0)")->isCheckable() && p.action("mnuMC(0)")->isChecked());
        p.home.findForm<frmVOZORURErazgageInput>()->cmdClose01->click();
        QVERIFY(!p.action("mnuMC(0)")->isCheckable());
    }

    // The deposit box lies on the window, the other boxes on frames: all have the same border.
    void theDepositBoxHasTheOthersBorder()
    {
        WindowProgram p;
        auto *form = static_cast<frmVOZORURErazgageInput *>(Open(p, "mortgage input"));
        const QImage deposit = form->txtDeposit->grab().toImage();
        const QImage price = form->txtTI[0]->grab().toImage();
        QCOMPARE(deposit.pixelColor(0, deposit.height() / 2), price.pixelColor(0, price.height() / 2));
        QCOMPARE(deposit.pixelColor(deposit.width() / 2, 0), price.pixelColor(price.width() / 2, 0));
    }

    // A typed text leaves no entry chosen, even when it reads like the chosen entry.
    void typingTheChosenEntryLeavesNoPosition()
    {
        WindowProgram p;
        auto *form = static_cast<frmVOZORURErazgageInput *>(Open(p, "mortgage input"));
        QCOMPARE(form->cmbLL->listIndex(), 0);
        ClickInto(form->cmbLL);
        form->cmbLL->lineEdit()->selectAll();
        TypeText(form->cmbLL, "20 Years");
        QCOMPARE(form->cmbLL->currentText(), QString("20 Years"));
        QCOMPARE(form->cmbLL->listIndex(), -1);
        form->cmbLL->setCurrentIndex(2);  // choosing from the list
        QCOMPARE(form->cmbLL->listIndex(), 2);
        ClickInto(form->chkLoadSampleData);
        QCOMPARE(form->cmbInt->listIndex(), 4);
    }

    // The README's first steps as pictures, in their order. With QUORVEL_DOCS_DIR set, each must be
    // the picture of that name there, pixel for pixel (scripts/screenshots.sh puts new ones there).
    void firstSteps_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("palette");
        QTest::newRow("first_steps_1_loan_scenarios") << "loan scenarios quote"
                                                      << "light";
        QTest::newRow("first_steps_1_loan_scenarios_dark") << "loan scenarios quote"
                                                           << "dark";
        QTest::newRow("first_steps_2_what_if") << "what if quote"
                                               << "light";
        QTest::newRow("first_steps_3_mortgage_calculator") << "mortgage input"
                                                           << "light";
        QTest::newRow("first_steps_4_verdict") << "output"
                                               << "light";
        QTest::newRow("first_steps_5_budget") << "budget"
                                              << "light";
        QTest::newRow("first_steps_6_payment_schedule") << "payment schedule"
                                                        << "light";
        QTest::newRow("first_steps_7_affordability_explorer") << "explorer"
                                                              << "light";
    }
    void firstSteps()
    {
        QFETCH(QString, window);
        QFETCH(QString, palette);
        const QString name = QTest::currentDataTag();
        // A steady text cursor, so a picture does not depend on when the blink is caught.
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restoreFlash = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
        const PaletteInForce colours(NamedPalette(palette));
        ScenariosProgram p;
        ChildForm *form = nullptr;
        if (window.endsWith(QLatin1String(" quote"))) {
            // The quote of the first step, in a program as large as a 1280 x 1024 screen: typed in,
            // then the mortgage insurance premium the window asks for.
            p.home.resize(1280, 1024);
            frmLoanScenarios *scenarios = p.open();
            QVERIFY(scenarios);
            TypeTheQuote(scenarios);
            TypeInto(scenarios->txtField[int(scenarios::ScenarioField::MortgageInsurance)], QStringLiteral("0.5"));
            PressKey(scenarios->txtField[int(scenarios::ScenarioField::MortgageInsurance)], Qt::Key_Tab);
            form = scenarios;
            if (window == "what if quote") {
                ClickInto(scenarios->cmdWhatIf);
                form = p.home.findForm<frmWhatIf>();
            }
        } else {
            form = static_cast<ChildForm *>(Open(p, window));
        }
        QVERIFY(form);
        if (auto *input = qobject_cast<frmVOZORURErazgageInput *>(form))
            ClickInto(input->chkLoadSampleData);
        QApplication::processEvents();
        SaveToGallery(form->subWindow(), name);

        const QString docs = qEnvironmentVariable("QUORVEL_DOCS_DIR");
        if (docs.isEmpty())
            return;
        const QString path = docs + "/" + name + ".png";
        const QImage shown = form->subWindow()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage kept = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(shown == kept, qPrintable(path + " is not what the window shows: run scripts/screenshots.sh"));
    }
};

QTEST_MAIN(TestWhatUsersSee)
#include "test_what_users_see.moc"
