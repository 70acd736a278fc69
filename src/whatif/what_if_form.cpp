// The What If window.
#include "whatif/what_if_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <utility>

#include "common/accessibility.h"
#include "common/added_window_look.h"
#include "common/help_window.h"
#include "common/platform.h"
#include "common/termination_signal.h"
#include "common/twips.h"
#include "common/window_host.h"
#include "scenarios/scenario_figures.h"
#include "scenarios/scenario_records.h"
#include "scenarios/scenario_texts.h"
#include "scenarios/scenarios_help_texts.h"
#include "schedule/schedule_texts.h"
#include "whatif/rent_or_buy_chart.h"
#include "whatif/scenario_what_if.h"
#include "whatif/what_if_tables.h"

namespace quorvel {

using scenarios::RateKind;
using scenarios::RefinanceCosts;
using scenarios::Scenario;
using scenarios::ScenarioField;

namespace {

// Shows the scenario current in the store on three pages of what-if questions, and takes edits to
// it. The constructor builds the controls, with buildPage filling txtField and lblFieldMessage,
// and only then connects them. Typing waits in typingFields_ until typingTimer runs out or the box
// is left; commitField then tries the text on a copy, and change puts an accepted edit into the
// scenario, calls refresh and emits scenarioChanged. refresh works out all three pages' words but
// fills the table for the visible page alone. showing_ is raised while showScenario loads the
// controls, so that loading is not mistaken for editing.
const QString kTitle = QStringLiteral("What If");
// Indexed by the page constants and by the tab widget's current index, so the constants, these
// names and the order of the addTab calls must agree.
const QStringList kPages {
    QStringLiteral("Adjustable rate"), QStringLiteral("Refinance"), QStringLiteral("Rent or buy")};
// The lists' entries, in their enums' order.
const QStringList kRateKinds {
    QStringLiteral("Fixed"), QStringLiteral("Rate changes"), QStringLiteral("Hybrid (fixed, then adjusting)")};
const QStringList kCostChoices {
    QStringLiteral("Rolled into the new loan"), QStringLiteral("Paid in cash"), QStringLiteral("Cash out")};

// Joins the three checks into one phrase, each guideline's name followed by "met" or "not met",
// with commas between.
QString GuidelinesMet(const std::array<scenarios::GuidelineCheck, 3> &checks)
{
    QStringList words;
    for (const scenarios::GuidelineCheck &check : checks)
        words << QStringLiteral("%1 %2").arg(
            scenarios::GuidelineName(check.guideline), check.met() ? QStringLiteral("met") : QStringLiteral("not met"));
    return words.join(QStringLiteral(", "));
}

// Only an adjustable loan has figures to describe, so a fixed rate gets a hint instead and returns
// before the optional is read.
QString AdjustableWords(const scenarios::ScenarioFigures &figures)
{
    if (!figures.adjustable)
        return QStringLiteral("The rate is fixed. Choose rate changes or a hybrid loan to see how the payment can "
                              "move.");
    const scenarios::AdjustableFigures &a = *figures.adjustable;
    QString price;
    // A price at the search limit is worded just like one found; when nothing meets the
    // guidelines, the reason stands in its place.
    switch (a.qualifyingHighestPrice.outcome) {
    case scenarios::HighestPrice::Outcome::Found:
    case scenarios::HighestPrice::Outcome::AtSearchLimit:
        price = scenarios::MoneyText(a.qualifyingHighestPrice.price);
        break;
    case scenarios::HighestPrice::Outcome::NothingMeets:
        price = QStringLiteral("none (") + a.qualifyingHighestPrice.reason + QLatin1Char(')');
        break;
    }
    // The ratios are shares of gross income, so with none typed there is nothing to divide by and
    // words take their place.
    const QString ratios = figures.grossIncome > 0
        ? QStringLiteral("front-end %1, back-end %2 (%3)")
              .arg(scenarios::PercentText(a.qualifyingFrontRatio, QLocale::system(), 2),
                  scenarios::PercentText(a.qualifyingBackRatio, QLocale::system(), 2),
                  GuidelinesMet(a.qualifyingGuidelines))
        : QStringLiteral("no gross income is typed");
    const QString apr = figures.apr ? scenarios::PercentText(*figures.apr) : QStringLiteral("cannot be worked out");
    const QString assumedApr
        = a.assumedApr ? scenarios::PercentText(*a.assumedApr) : QStringLiteral("cannot be worked out");
    // The first arg call fills the nine lowest places, %1 to %9, and the second the two left, %10
    // and %11. A new place in the middle means renumbering the text and moving the arguments along
    // with it.
    return QStringLiteral(
        "First payment %1 (principal and interest), %2 in all. Lenders qualify this loan at %3, the highest rate "
        "the caps allow in the first five years: %4 (principal and interest), %5 in all; %6; highest price %7. "
        "The highest payment the loan can reach is %8, from %9. APR with the index held at closing: %10; along the "
        "assumed index, as an illustration only: %11.")
        .arg(scenarios::MoneyText(figures.principalAndInterest), scenarios::MoneyText(figures.monthlyPayment),
            scenarios::PercentText(a.qualifyingRate), scenarios::MoneyText(a.qualifyingPrincipalAndInterest),
            scenarios::MoneyText(a.qualifyingMonthlyPayment), ratios, price, scenarios::MoneyText(a.highestPayment),
            scenarios::PaymentWhenText(a.highestPaymentNumber, a.highestPaymentDate))
        .arg(apr, assumedApr);
}

}  // namespace

// The order matters: the pages come before the tab chain, which reads the boxes buildPage
// registers, and the signals come last, so that setting the controls up edits no scenario.
frmWhatIf::frmWhatIf(WindowHost &home)
    : home_(home)
    , store_(home.context().state.scenarios.store)
    , table_(new scenarios::ScenarioComparisonModel(QLocale::system(), this))
{
    setObjectName(QStringLiteral("frmWhatIf"));
    setWindowTitle(kTitle);
    lblScenario = AddLaidOut<Label>(this, "lblScenario", QString());
    lblScenario->setFont(HeadingFont());

    lblRateKind = AddLaidOut<Label>(this, "lblRateKind", QStringLiteral("Rate"));
    cmbRateKind = new QComboBox(this);
    cmbRateKind->setObjectName(QStringLiteral("cmbRateKind"));
    cmbRateKind->addItems(kRateKinds);
    lblAdjustable = AddLaidOut<Label>(this, "lblAdjustable", QString());

    chkCurrentLoan = new QCheckBox(QStringLiteral("This is my c&urrent loan"), this);
    chkCurrentLoan->setObjectName(QStringLiteral("chkCurrentLoan"));
    chkFromOriginal = new QCheckBox(
        QStringLiteral("Work its balance today out from its &original terms (price, down payment, rate, term, first "
                       "payment date)"),
        this);
    chkFromOriginal->setObjectName(QStringLiteral("chkFromOriginal"));
    lblCosts = AddLaidOut<Label>(this, "lblCosts", QStringLiteral("As a refinance, its points and closing costs are"));
    cmbCosts = new QComboBox(this);
    cmbCosts->setObjectName(QStringLiteral("cmbCosts"));
    cmbCosts->addItems(kCostChoices);
    // Each list named by its caption, its entry its value, as every list of the program.
    NameAfterCaptions({{cmbRateKind, lblRateKind}, {cmbCosts, lblCosts}});
    lblRefinance = AddLaidOut<Label>(this, "lblRefinance", QString());
    lblRefinanceKeeping = AddLaidOut<Label>(this, "lblRefinanceKeeping", QString());

    lblRentOrBuy = AddLaidOut<Label>(this, "lblRentOrBuy", QString());
    lblSimplifications = AddLaidOut<Label>(this, "lblSimplifications", scenarios::RentOrBuySimplifications());
    chrRentOrBuy = new RentOrBuyChart(QLocale::system(), this);

    tabWhatIf = new QTabWidget(this);
    tabWhatIf->setObjectName(QStringLiteral("tabWhatIf"));
    // Each named list serves twice, for the page's grid and for the tab chain further down, so
    // boxes are laid out and tabbed through in one order. Being a named local, it keeps its
    // entries alive until the constructor ends.
    std::initializer_list<ScenarioField> adjustable {ScenarioField::RateChanges, ScenarioField::FixedYears,
        ScenarioField::AdjustEveryMonths, ScenarioField::IndexAtClosing, ScenarioField::IndexStep,
        ScenarioField::Margin, ScenarioField::FirstCap, ScenarioField::PeriodicCap, ScenarioField::LifetimeCap,
        ScenarioField::RateFloor};
    tabWhatIf->addTab(buildPage({lblRateKind, cmbRateKind}, adjustable, {lblAdjustable}), kPages[AdjustablePage]);
    std::initializer_list<ScenarioField> refinance {ScenarioField::BalanceToday, ScenarioField::RemainingMonths,
        ScenarioField::CashOut, ScenarioField::RefinanceHorizon};
    tabWhatIf->addTab(buildPage({chkCurrentLoan, chkFromOriginal}, refinance,
                          {lblCosts, cmbCosts, lblRefinance, lblRefinanceKeeping}),
        kPages[RefinancePage]);
    std::initializer_list<ScenarioField> rent {ScenarioField::RentToday, ScenarioField::RentIncrease,
        ScenarioField::PriceChange, ScenarioField::Maintenance, ScenarioField::SellingCosts,
        ScenarioField::InvestmentReturn, ScenarioField::RentOrBuyHorizon};
    tabWhatIf->addTab(buildPage({}, rent, {lblRentOrBuy, lblSimplifications, chrRentOrBuy}), kPages[RentOrBuyPage]);

    lblTable = AddLaidOut<Label>(this, "lblTable", QString());
    lblTable->setFont(HeadingFont());
    grdWhatIf = new QTableView(this);
    grdWhatIf->setObjectName(QStringLiteral("grdWhatIf"));
    grdWhatIf->setModel(table_);
    grdWhatIf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdWhatIf->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table at once instead of stepping through its cells, so Close stays within
    // easy reach of the keyboard.
    grdWhatIf->setTabKeyNavigation(false);
    // Eight rows where the window has the room, three at the least, the header counted as a row:
    // in a small window the page above keeps its share.
    const auto tableHeight = [this](int rows) {
        // With rows of 30, the least height is (3 + 1) * 30 = 120 and the greatest (8 + 1) * 30 =
        // 270, each with the scroll bar and the frame's two edges added.
        return (rows + 1) * grdWhatIf->verticalHeader()->defaultSectionSize()
            + grdWhatIf->horizontalScrollBar()->sizeHint().height() + 2 * grdWhatIf->frameWidth();
    };
    grdWhatIf->setMinimumHeight(tableHeight(3));
    grdWhatIf->setMaximumHeight(tableHeight(8));
    // Ignored leaves the height to the layout's stretch, between the two limits above, rather than
    // to the table's own size hint.
    grdWhatIf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    cmdClose = new CommandButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setMinimumWidth(96);
    setCancelButton(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &ChildForm::closeWindow);

    // Tab goes from the page tabs into the page shown (the controls of the others are hidden), then
    // to the table and Close; the window opens on the first page's first control.
    QList<QWidget *> chain {tabWhatIf->tabBar(), cmbRateKind};
    // Needs buildPage to have run for these fields, as that is what puts their boxes into
    // txtField.
    const auto boxes = [&](std::initializer_list<ScenarioField> fields) {
        for (const ScenarioField field : fields)
            chain << txtField[field];
    };
    boxes(adjustable);
    chain << chkCurrentLoan << chkFromOriginal;
    boxes(refinance);
    chain << cmbCosts;
    boxes(rent);
    chain << chrRentOrBuy << grdWhatIf << cmdClose;
    SetTabChain(chain);
    cmbRateKind->setFocus();

    auto *layout = new QVBoxLayout(this);
    SetAddedWindowLook(this, layout);
    layout->addWidget(lblScenario);
    // The pages and the table share the height, the pages down to a few lines, their content
    // scrolling within them; the table's share stops at eight rows, and the pages take the rest.
    tabWhatIf->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    tabWhatIf->setMinimumHeight(tabWhatIf->tabBar()->sizeHint().height() + 6 * fontMetrics().height());
    layout->addWidget(tabWhatIf, 1);
    layout->addWidget(lblTable);
    layout->addWidget(grdWhatIf, 1);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(cmdClose);
    layout->addLayout(closing);

    typingTimer = new QTimer(this);
    // Starting a running timer begins its wait again, so one commit follows a burst of typing once
    // it pauses for kTypingPauseMs.
    typingTimer->setSingleShot(true);
    typingTimer->setInterval(kTypingPauseMs);
    connect(typingTimer, &QTimer::timeout, this, &frmWhatIf::commitTyping);
    // A quit inside the typing pause would otherwise drop the last keystrokes.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &frmWhatIf::commitTyping);
    // The session's end and the display's loss end the program with no quit: what was typed is taken
    // and written at once.
    const auto writeEverything = [this] {
        // Committing comes before saving, or the text still waiting would be missing from what is
        // written.
        commitTyping();
        store_.savePending();
    };
    connect(qApp, &QGuiApplication::commitDataRequest, this, writeEverything);
    RunWhenDisplayIsLost(this, writeEverything);
    for (const auto &[field, box] : txtField) {
        // Any change the window did not make itself counts, typed or set by a screen reader.
        connect(box, &FigureBox::userChanged, this, [this, field = field] {
            // A set, so several keystrokes in one box leave one entry, and boxes changed within
            // the same pause are committed together.
            typingFields_.insert(field);
            typingTimer->start();
        });
        // Enter or leaving the box commits at once without waiting for the timer, and rewrites the
        // text in its standard form.
        connect(box, &QLineEdit::editingFinished, this, [this, field = field] { commitField(field, true); });
        // The widget context limits this F1 to the moments its own box has the focus, which is how
        // each box can show its own help.
        auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), box, nullptr, nullptr, Qt::WidgetShortcut);
        connect(f1, &QShortcut::activated, this,
            [this, text = scenarios::FieldHelpText(field)] { ShowHelpText(home_, text); });
    }
    // Connected after the entries were added, because filling an empty combo box selects its first
    // entry and signals a change. The index is cast straight to the enum, and -1, no entry, is
    // passed over.
    connect(cmbRateKind, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_ && index >= 0)
            change([&](Scenario &s) { s.ratePlan.kind = RateKind(index); });
    });
    connect(cmbCosts, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_ && index >= 0)
            change([&](Scenario &s) { s.refinance.costs = RefinanceCosts(index); });
    });
    connect(chkFromOriginal, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_)
            change([&](Scenario &s) { s.currentLoan.fromOriginalTerms = on; });
    });
    connect(chkCurrentLoan, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_)
            return;
        // One current loan: marking this one takes the mark from any other.
        Scenario *edited = scenario();
        // The other marks go before change runs, because change calls refresh, and refresh looks
        // for the current loan through the whole book. They must be cleared here: change edits the
        // shown scenario alone.
        for (Scenario &other : store_.book().scenarios)
            if (&other != edited)
                other.currentLoan.isCurrent = false;
        change([&](Scenario &s) { s.currentLoan.isCurrent = on; });
    });
    // The table depends on the visible page, so a change of tab has to fill it anew.
    connect(tabWhatIf, &QTabWidget::currentChanged, this, &frmWhatIf::refresh);

    // The printout is made by a callback when it is asked for, so it shows the page and figures of
    // that moment rather than those at construction.
    commands = new PrintCommands(
        this, home_.context(), [this] { return whatIfPrintout(); }, QStringLiteral("What if"));
    commands->addTableCommands(table_, [this] {
        const int page = tabWhatIf->currentIndex();
        WorkbookAbout about {QStringLiteral("What if: ") + kPages[page].toLower(), {}};
        // The store may have no current scenario; the name is then left out of the facts and the
        // page still goes in.
        if (const scenarios::Scenario *shown = scenario())
            about.facts.append({QStringLiteral("Scenario"), shown->name, ColumnKind::Text});
        about.facts.append({QStringLiteral("Page"), kPages[page], ColumnKind::Text});
        return about;
    });
    commands->attachContextMenu(grdWhatIf);
    // Adding the actions to the window itself makes their shortcuts work throughout it, not just
    // from the table's context menu.
    addActions(commands->actions());
}

// Lays out one page from top to bottom: a row of controls, a grid of captioned boxes, then the
// remaining controls. It registers each box and its message label by field, which is how the rest
// of the window finds them, so a field may appear on one page only.
QWidget *frmWhatIf::buildPage(std::initializer_list<QWidget *> above, std::initializer_list<ScenarioField> fields,
    std::initializer_list<QWidget *> below)
{
    // A page keeps the height its boxes need and scrolls when the window is shorter (a small
    // window, a large scale), rather than squeezing them.
    auto *scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    auto *page = new QWidget(scroller);
    auto *layout = new QVBoxLayout(page);
    if (above.size() > 0) {
        auto *top = new QHBoxLayout;
        // Only a list stretches; captions and check boxes keep the width they need.
        for (QWidget *control : above)
            top->addWidget(control, qobject_cast<QComboBox *>(control) ? 1 : 0);
        layout->addLayout(top);
    }
    auto *grid = new QGridLayout;
    int row = 0;
    for (const ScenarioField field : fields) {
        const QString label = scenarios::FieldLabel(field);
        auto *caption = new Label(label, page);
        caption->setObjectName(QStringLiteral("lblField(%1)").arg(int(field)));
        auto *box = new FigureBox(page);
        box->setObjectName(QStringLiteral("txtField(%1)").arg(int(field)));
        box->setAccessibleName(label);
        box->setPlaceholderText(scenarios::FieldHint(field));
        box->setMinimumWidth(110);
        caption->setBuddy(box);
        auto *message = new FieldMessage(box, page);
        message->setObjectName(QStringLiteral("lblFieldMessage(%1)").arg(int(field)));
        txtField[field] = box;
        lblFieldMessage[field] = message;
        // Two columns of boxes when there are many.
        const int half = fields.size() > 5 ? int(fields.size() + 1) / 2 : int(fields.size());
        // Each field takes three grid columns, caption, box and message, so the second set starts
        // at column 3.
        const int column = (row / half) * 3;
        grid->addWidget(caption, row % half, column);
        grid->addWidget(box, row % half, column + 1);
        grid->addWidget(message, row % half, column + 2);
        ++row;
    }
    // Columns 2 and 5 hold the messages, which get the spare width while captions and boxes stay
    // together.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);
    for (QWidget *control : below) {
        // These were created as children of the window; as children of the page they scroll with
        // it and are hidden with its tab.
        control->setParent(page);
        // The chart alone stretches, so on a tall page it gains the height and the labels keep
        // theirs.
        layout->addWidget(control, qobject_cast<RentOrBuyChart *>(control) ? 1 : 0);
    }
    layout->addStretch();
    scroller->setWidget(page);
    return scroller;
}

void frmWhatIf::formLoad()
{
    placeInArea(TwipsPoint(720, 720), TwipsSize(13500, 15000), TwipsSize(8000, 6500));
    showScenario();
}

// Looks the scenario up afresh at each call and gives nullptr when the book's index is out of
// range. The pointer goes into the book's vector, so it must not be kept across anything that adds
// or removes scenarios.
Scenario *frmWhatIf::scenario() const
{
    scenarios::ScenarioBook &book = store_.book();
    return book.current >= 0 && book.current < int(book.scenarios.size()) ? &book.scenarios[std::size_t(book.current)]
                                                                          : nullptr;
}

void frmWhatIf::showScenario()
{
    const Scenario *shown = scenario();
    if (!shown)
        return;
    // The check boxes and lists signal when set from code too; while this is raised their handlers
    // and commitField do nothing, so loading one control cannot write half-loaded values back.
    showing_ = true;
    // Text still waiting belongs to whatever was shown before. Committing it after the switch
    // would put it into the newly shown scenario, so it is dropped along with any old refusals.
    typingTimer->stop();
    typingFields_.clear();
    for (const auto &[field, box] : txtField) {
        box->showText(scenarios::FieldText(*shown, field));
        lblFieldMessage[field]->clearMessage();
    }
    cmbRateKind->setCurrentIndex(int(shown->ratePlan.kind));
    cmbCosts->setCurrentIndex(int(shown->refinance.costs));
    chkCurrentLoan->setChecked(shown->currentLoan.isCurrent);
    chkFromOriginal->setChecked(shown->currentLoan.fromOriginalTerms);
    showing_ = false;
    // Called even when the controls end up unchanged, as inputs that are not on these pages may
    // have changed in the scenario.
    refresh();
}

// Brings the words, the enabled boxes, the chart and the table in line with the scenario without
// touching the text in the boxes, so it can run while the user types. Each page's problem is
// caught on its own: a refinance that cannot be worked out still leaves rent or buy its result.
void frmWhatIf::refresh()
{
    const Scenario *shown = scenario();
    if (!shown)
        return;
    lblScenario->setText(QStringLiteral("For the scenario \"%1\"").arg(shown->name));
    const std::vector<Scenario> &all = store_.book().scenarios;
    // Boxes that do not count for the choices made are disabled, not hidden.
    const bool hybrid = shown->ratePlan.kind == RateKind::Hybrid;
    txtField[ScenarioField::RateChanges]->setEnabled(shown->ratePlan.kind == RateKind::Changes);
    for (const ScenarioField field : scenarios::kHybridRateFields)
        txtField[field]->setEnabled(hybrid);
    const bool current = shown->currentLoan.isCurrent;
    chkFromOriginal->setEnabled(current);
    // A typed balance and months left count only for the current loan, and only while they are not
    // worked out from its original terms.
    for (const ScenarioField field : scenarios::kCurrentLoanFields)
        txtField[field]->setEnabled(current && !shown->currentLoan.fromOriginalTerms);
    // The current loan is not a refinance of anything, so the refinance choices are disabled for
    // it; the cash amount also needs the cash-out choice.
    txtField[ScenarioField::CashOut]->setEnabled(!current && shown->refinance.costs == RefinanceCosts::CashOut);
    txtField[ScenarioField::RefinanceHorizon]->setEnabled(!current);
    cmbCosts->setEnabled(!current);

    // Stays empty unless the visible page has a result, and an empty table then clears the rows of
    // the last one.
    scenarios::ComparisonTable table;
    std::optional<scenarios::ScenarioFigures> figures;
    QString problem;
    // The figures are worked out once and used for the adjustable words, the owner's costs and the
    // payment path. On failure the optional stays empty and the reason is shown on both pages that
    // need it.
    try {
        figures = scenarios::WorkOutScenario(*shown);
    } catch (const scenarios::ScenarioProblem &p) {
        problem = p.reason;
    }
    lblAdjustable->setText(figures ? AdjustableWords(*figures) : problem);

    const int currentIndex = scenarios::CurrentLoanIndex(all);
    // Only a refinance that works out writes this label again, and the printout leaves the
    // paragraph out when it is empty.
    lblRefinanceKeeping->clear();
    std::optional<scenarios::Refinance> refinance;
    if (current)
        lblRefinance->setText(QStringLiteral("This is your current loan; choose another scenario to see it as a "
                                             "refinance of this one."));
    else if (currentIndex < 0)
        lblRefinance->setText(QStringLiteral("Mark one scenario as your current loan to compare this one with it."));
    else
        try {
            // Stays empty when RefinanceOf throws, so the table below cannot show a comparison
            // that the label says has failed.
            refinance
                = scenarios::RefinanceOf(all[std::size_t(currentIndex)], *shown, home_.context().platform.today());
            lblRefinance->setText(
                scenarios::RefinanceVerdict(*refinance, refinance->plain, shown->firstPayment, QLocale::system()));
            lblRefinanceKeeping->setText(QStringLiteral("Keeping the old payment: ")
                + scenarios::RefinanceVerdict(
                    *refinance, refinance->keepingOldPayment, shown->firstPayment, QLocale::system()));
        } catch (const scenarios::ScenarioProblem &p) {
            lblRefinance->setText(p.reason);
        }

    std::optional<scenarios::RentOrBuyResult> rentOrBuy;
    // Rent or buy is built on the scenario's figures, so their problem is reported before a
    // missing rent is asked for.
    if (!figures)
        lblRentOrBuy->setText(problem);
    else if (shown->rentOrBuy.rentToday <= 0)
        lblRentOrBuy->setText(QStringLiteral("Type the rent today to compare buying with renting."));
    else
        try {
            rentOrBuy = scenarios::CompareRentAndBuy(scenarios::OwnerCostsOf(*shown, *figures), shown->rentOrBuy);
            lblRentOrBuy->setText(scenarios::RentOrBuyVerdict(*rentOrBuy));
        } catch (const scenarios::ScenarioProblem &p) {
            lblRentOrBuy->setText(p.reason);
        }
    // clear also empties the chart's accessible description, which whatIfPrintout tests before it
    // adds the picture.
    if (rentOrBuy)
        chrRentOrBuy->setResult(*rentOrBuy);
    else
        chrRentOrBuy->clear();

    switch (tabWhatIf->currentIndex()) {
    case AdjustablePage:
        lblTable->setText(QStringLiteral("Payment path"));
        // With nothing borrowed there are no payments to list, and the table stays empty.
        if (figures && figures->loan > 0)
            table = scenarios::PaymentPathTable(*shown, *figures);
        break;
    case RefinancePage:
        lblTable->setText(QStringLiteral("Refinance"));
        if (refinance)
            table = scenarios::RefinanceTable(*refinance);
        break;
    case RentOrBuyPage:
        lblTable->setText(QStringLiteral("Rent or buy, year by year"));
        if (rentOrBuy)
            table = scenarios::RentOrBuyTable(*rentOrBuy);
        break;
    }
    // A screen reader gets the heading as the table's name, so it hears which of the three tables
    // is there.
    grdWhatIf->setAccessibleName(lblTable->text());
    table_->setTable(table);
    // Done after setTable, as the widths are measured from the new rows.
    grdWhatIf->resizeColumnsToContents();
}

// The window's edits to the shown scenario pass through here. Comparing with a copy taken before
// means that choosing the same value again brings neither a refresh nor a signal. refresh runs
// before scenarioChanged, so this window is up to date when listeners are told.
void frmWhatIf::change(const std::function<void(Scenario &)> &edit)
{
    Scenario *edited = scenario();
    if (!edited)
        return;
    const Scenario before = *edited;
    edit(*edited);
    if (*edited == before)
        return;
    refresh();
    emit scenarioChanged();
}

// Takes one box's text into the scenario. When leaving is true the box is also rewritten in the
// standard form; during a typing pause it is false, since rewriting would change the text under
// the user's cursor.
void frmWhatIf::commitField(ScenarioField field, bool leaving)
{
    if (showing_)
        return;
    typingFields_.erase(field);
    // Other boxes may still be waiting, and the timer keeps running for them.
    if (typingFields_.empty())
        typingTimer->stop();
    Scenario *edited = scenario();
    if (!edited)
        return;
    TextBox *box = txtField[field];
    // The text is tried on a copy, so a refused entry leaves the scenario as it was. The box keeps
    // the refused text for the user to correct, because the return below comes before the
    // rewriting.
    Scenario changed = *edited;
    const QString message = scenarios::ApplyField(changed, field, box->text());
    lblFieldMessage[field]->showRefusal(message);
    if (!message.isEmpty())
        return;
    if (leaving) {
        // Keeps the box quiet while it is rewritten, so the new text is not taken for another edit
        // and the timer not started again.
        const QSignalBlocker quiet(box);
        box->showText(scenarios::FieldText(changed, field));
    }
    change([&](Scenario &s) { s = changed; });
}

// Commits whatever is waiting and does nothing when nothing is. The set is moved out and left
// empty before the loop, because commitField erases from typingFields_, and erasing the entry
// being visited would break the iteration.
void frmWhatIf::commitTyping()
{
    typingTimer->stop();
    // A box changed without the keyboard in it (by an assistive tool) shows what was taken; the
    // box being typed into keeps the text as typed.
    for (const std::set<ScenarioField> changed = std::exchange(typingFields_, {}); const ScenarioField field : changed)
        commitField(field, !txtField[field]->hasFocus());
}

// Copies the words from the labels and the rows from the table model as the last refresh left
// them, rather than working them out again, so paper and window agree.
Printout frmWhatIf::whatIfPrintout() const
{
    Printout printout;
    const int page = tabWhatIf->currentIndex();
    printout.title = QStringLiteral("What if: ") + kPages[page].toLower();
    printout.date = home_.context().platform.today();
    printout.locale = QLocale::system();
    printout.blocks << HeadingBlock(kPages[page] + QStringLiteral(": ") + lblScenario->text());
    switch (page) {
    case AdjustablePage: printout.blocks << ParagraphBlock(lblAdjustable->text()); break;
    case RefinancePage:
        printout.blocks << ParagraphBlock(lblRefinance->text());
        if (!lblRefinanceKeeping->text().isEmpty())
            printout.blocks << ParagraphBlock(lblRefinanceKeeping->text());
        break;
    case RentOrBuyPage:
        printout.blocks << ParagraphBlock(lblRentOrBuy->text()) << ParagraphBlock(lblSimplifications->text());
        // An empty description means the chart has no years, and the picture is left out. The
        // picture block keeps a pointer to the chart and paints from it later, so it needs the
        // window to exist until the printing is done.
        if (chrRentOrBuy->accessibleDescription().size() > 0)
            printout.blocks << PictureBlock(
                QStringLiteral("Net worth of buying and of renting"),
                [chart = chrRentOrBuy](
                    QPainter &painter, const QRectF &area) { chart->paintChart(painter, area, true); },
                0.6);
        break;
    }
    // A page with no result prints its explanation alone, without an empty grid.
    if (table_->rowCount() > 0)
        printout.blocks << TableBlock(PrintTableFromModel(*table_));
    return printout;
}

// Closing within the typing pause would otherwise lose what was typed last.
void frmWhatIf::closeSteps()
{
    commitTyping();
}

}  // namespace quorvel
