// The loan scenarios window.
#include "scenarios/scenarios_form.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <utility>

#include "common/accessibility.h"
#include "common/added_window_look.h"
#include "common/error_messages.h"
#include "common/help_window.h"
#include "common/messages.h"
#include "common/platform.h"
#include "common/print_dialogs.h"
#include "common/termination_signal.h"
#include "common/twips.h"
#include "common/whole_file.h"
#include "common/window_host.h"
#include "scenarios/answer_panel.h"
#include "scenarios/scenario_figures.h"
#include "scenarios/scenario_from_calculation.h"
#include "scenarios/scenario_records.h"
#include "scenarios/scenario_texts.h"
#include "scenarios/scenarios_chart.h"
#include "scenarios/scenarios_help_texts.h"

namespace quorvel {

using scenarios::ClosingCost;
using scenarios::Guideline;
using scenarios::Scenario;
using scenarios::ScenarioBook;
using scenarios::ScenarioField;

namespace {

// A scroll area that asks for the whole height of what it holds at its width, but lets the window
// take width and height away (it then scrolls, sideways and down). Long captions wrap on a narrow
// window and make the boxes taller; narrower than the boxes can be, they scroll sideways, over a
// scroll bar of their own.
class BoxesScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // Gives the height the boxes need at the width the area has now. The layout asks again after
    // each updateGeometry below, so the hint follows the wrapping of the captions.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const QSize whole = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        // Before the area is shown its width is not yet the laid-out one, so the natural size of
        // the content is used until then, as it also is for content whose height does not depend
        // on its width.
        if (!isVisible() || !widget()->hasHeightForWidth())
            return whole;
        const int narrowest = widget()->minimumSizeHint().width();
        // The content is never laid out narrower than its own minimum, so its height is asked at
        // the larger of the two widths. With a minimum of 600 and an area 500 wide, the height is
        // that for 600 plus the height of the sideways scroll bar, which would otherwise cover the
        // last row.
        const int height = widget()->heightForWidth(std::max(width(), narrowest));
        return {whole.width(), height + (width() < narrowest ? horizontalScrollBar()->sizeHint().height() : 0)};
    }
    // What it holds changed its size (a message shown, the font set): the window lays out anew.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // QScrollArea watches the widget it holds, so the layout requests of that widget arrive
        // here. The event still goes on to the base class, which needs it for its own scroll
        // ranges.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

protected:
    // Another width: what it holds wraps to another height.
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        // Only a change of width can change the hint. Asking for a new layout on a mere change of
        // height would repeat the layout for nothing.
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }
};

const QString kTitle = QStringLiteral("Loan Scenarios");
const QString kFileFilter = QStringLiteral("Loan scenarios (*.json)");
const QString kReadOnlyText = QStringLiteral(
    "Another Quorvel Mortgage Calculator has these scenarios open; changes here are not saved automatically.");

// The guideline list's entries, in the enum's order.
const QStringList kGuidelines {QStringLiteral("28/36 (conventional)"),
    QStringLiteral("31/43 (FHA-style manual underwriting)"), QStringLiteral("43 % back-end (common limit)")};

// The columns of tblClosingCosts, in the order of its header labels. showClosingCosts fills the
// cells by these numbers and commitClosingCost decides by them which part of a cost was edited.
enum CostColumn { CostName, CostAmount, CostFinanceCharge };

// The index of a box, its label and its message is the number of its ScenarioField, so the arrays
// and the enum must keep the same order. There is no range check: callers pass 0 to kFieldCount -
// 1.
ScenarioField fieldAt(int index)
{
    return ScenarioField(index);
}

// An amount as an amount box shows it, which ApplyClosingCostAmount takes back.
QString amountText(Cents amount)
{
    // A throwaway scenario carries the amount, so that the closing costs table gets its text from
    // the same FieldText as the boxes instead of a second formatter.
    Scenario holder;
    holder.homeInsurance = amount;  // an amount box that shows 0 as "0"
    return scenarios::FieldText(holder, ScenarioField::HomeInsurance);
}

// A name for a new scenario that no other has: the stem itself when free, else the stem and the first
// free number ("Scenario 2").
QString freeName(const std::vector<Scenario> &scenarios, const QString &stem)
{
    // Names are compared exactly, so two that differ in case count as different.
    const auto taken = [&](const QString &name) {
        return std::any_of(scenarios.begin(), scenarios.end(), [&](const Scenario &s) { return s.name == name; });
    };
    if (!taken(stem))
        return stem;
    // Numbering starts at 2 because the bare stem counts as the first. If "Scenario 4" and
    // "Scenario 4 2" are both taken, the result is "Scenario 4 3". The loop ends because the list
    // of names is finite.
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("%1 %2").arg(stem).arg(n);
        if (!taken(name))
            return name;
    }
}

// Shared by updateCommands, which tries the conversion, and cmdFromCalculate_Click, which does it,
// so both work with the same name.
QString fromCalculateName(const std::vector<Scenario> &scenarios)
{
    return freeName(scenarios, QStringLiteral("From the Calculate"));
}

}  // namespace

// store_ is initialised from records_, so records_ has to be declared before it in the class:
// members are initialised in the order of their declaration, not in the order written here.
frmLoanScenarios::frmLoanScenarios(WindowHost &home)
    : home_(home)
    , records_(home.context().state.scenarios)
    , store_(records_.store)
    , comparison_(new scenarios::ScenarioComparisonModel(QLocale::system(), this))
{
    setObjectName(QStringLiteral("frmLoanScenarios"));
    setWindowTitle(kTitle);
    // The order matters: buildCommands connects the controls that buildControls makes, and
    // wireHelp hangs its shortcuts on them. No scenario is shown yet; formLoad does that.
    buildControls();
    buildCommands();
    wireHelp();
}

void frmLoanScenarios::buildControls()
{
    const auto heading = [](Label *label) {
        label->setFont(HeadingFont());
        return label;
    };

    mnbScenarios = new QMenuBar(this);
    mnbScenarios->setObjectName(QStringLiteral("mnbScenarios"));

    lblReadOnly = AddLaidOut<Label>(this, "lblReadOnly", kReadOnlyText);
    lblReadOnly->setVisible(false);
    lblNotSaved = AddLaidOut<Label>(this, "lblNotSaved", QString());
    lblNotSaved->setWordWrap(true);
    cmdNotSavedSaveAs = AddLaidOut<CommandButton>(this, "cmdNotSavedSaveAs", QStringLiteral("Save As..."));
    cmdNotSavedSaveAs->setAccessibleDescription(QStringLiteral("Saves the scenarios in a file of your own"));

    lblScenarios = heading(AddLaidOut<Label>(this, "lblScenarios", QStringLiteral("Scenarios")));
    lstScenarios = new QListWidget(this);
    lstScenarios->setObjectName(QStringLiteral("lstScenarios"));
    lstScenarios->setAccessibleName(lblScenarios->text());
    lblScenarios->setBuddy(lstScenarios);
    // The same limit is set on lblFromCalculate below, so that neither a long name nor a long
    // explanation widens the list's column at the expense of the boxes.
    lstScenarios->setMaximumWidth(220);
    // Room for every scenario it can hold, and no more: the comparison below takes what is spare.
    lstScenarios->setMaximumHeight(
        scenarios::kMaxScenarios * (lstScenarios->fontMetrics().height() + 4) + 2 * lstScenarios->frameWidth());
    cmdNew = AddLaidOut<CommandButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdDuplicate = AddLaidOut<CommandButton>(this, "cmdDuplicate", QStringLiteral("&Duplicate"));
    cmdRename = AddLaidOut<CommandButton>(this, "cmdRename", QStringLiteral("R&ename"));
    cmdRemove = AddLaidOut<CommandButton>(this, "cmdRemove", QStringLiteral("&Remove"));
    cmdFromCalculate = AddLaidOut<CommandButton>(this, "cmdFromCalculate", QStringLiteral("From the &last Calculate"));
    lblFromCalculate = AddLaidOut<Label>(this, "lblFromCalculate", QString());
    lblFromCalculate->setMaximumWidth(220);
    cmdShowSchedule = AddLaidOut<CommandButton>(this, "cmdShowSchedule", QStringLiteral("Show sc&hedule"));
    cmdWhatIf = AddLaidOut<CommandButton>(this, "cmdWhatIf", QStringLiteral("What &if..."));

    auto *fields = new QGridLayout;
    for (int i = 0; i < kFieldCount; ++i) {
        const ScenarioField field = fieldAt(i);
        const QString label = scenarios::FieldLabel(field);
        lblField[i] = new Label(label, this);
        lblField[i]->setObjectName(QStringLiteral("lblField(%1)").arg(i));
        lblField[i]->setWordWrap(true);  // on a narrow window a long caption takes two lines
        txtField[i] = new FigureBox(this);
        txtField[i]->setObjectName(QStringLiteral("txtField(%1)").arg(i));
        txtField[i]->setAccessibleName(label);
        txtField[i]->setPlaceholderText(scenarios::FieldHint(field));
        txtField[i]->setMinimumWidth(110);
        lblField[i]->setBuddy(txtField[i]);
        lblFieldMessage[i] = new FieldMessage(txtField[i], this);
        lblFieldMessage[i]->setObjectName(QStringLiteral("lblFieldMessage(%1)").arg(i));
        // Two columns of boxes, each box with its label before it and its message after it.
        const int half = (kFieldCount + 1) / 2;
        // The first half of the fields goes down the left three grid columns and the rest down the
        // right three. With 15 fields, half would be 8, and field 9 would land in row 1 with its
        // label in column 3, its box in column 4 and its message in column 5.
        const int row = i % half;
        const int column = (i / half) * 3;
        fields->addWidget(lblField[i], row, column, Qt::AlignVCenter);
        fields->addWidget(txtField[i], row, column + 1);
        fields->addWidget(lblFieldMessage[i], row, column + 2, Qt::AlignVCenter);
    }
    lblGuideline = new Label(QStringLiteral("Ratio guideline"), this);
    lblGuideline->setObjectName(QStringLiteral("lblGuideline"));
    cmbGuideline = new QComboBox(this);
    cmbGuideline->setObjectName(QStringLiteral("cmbGuideline"));
    cmbGuideline->addItems(kGuidelines);
    NameAfterCaptions({{cmbGuideline, lblGuideline}});
    lblGuideline->setBuddy(cmbGuideline);
    // Under the boxes: the closing costs' heading with their message line (kept whether a message
    // shows or not), and the guideline beside it under the income and debts it weighs.
    const int lastRow = (kFieldCount + 1) / 2;
    // lastRow is the first row free under both halves, since the boxes use rows 0 to lastRow - 1.
    // The guideline takes columns 3 to 5 of it; the closing costs' heading and message are put in
    // columns 0 to 2 of the same row further down.
    fields->addWidget(lblGuideline, lastRow, 3, Qt::AlignVCenter);
    fields->addWidget(cmbGuideline, lastRow, 4, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    // The two message columns share the spare width, so the boxes do not grow and the messages get
    // the room they need to stay short in height.
    fields->setColumnStretch(2, 1);
    fields->setColumnStretch(5, 1);
    // The boxes' rows close together: a message's two lines already part one box from the next.
    fields->setHorizontalSpacing(kAddedWindowSpacing);
    fields->setVerticalSpacing(0);

    lblClosingCosts = heading(AddLaidOut<Label>(this, "lblClosingCosts", QStringLiteral("Closing costs")));
    // Three columns, one for each CostColumn, and no rows: showClosingCosts makes the rows from
    // the scenario's costs.
    tblClosingCosts = new QTableWidget(0, 3, this);
    tblClosingCosts->setObjectName(QStringLiteral("tblClosingCosts"));
    tblClosingCosts->setAccessibleName(lblClosingCosts->text());
    lblClosingCosts->setBuddy(tblClosingCosts);
    tblClosingCosts->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Amount"), QStringLiteral("Finance charge")});
    tblClosingCosts->horizontalHeader()->setSectionResizeMode(CostName, QHeaderView::Stretch);
    tblClosingCosts->verticalHeader()->setVisible(false);
    // Tab leaves the table for the next control in the chain instead of walking through its cells.
    tblClosingCosts->setTabKeyNavigation(false);
    lblClosingCostsMessage = new FieldMessage(nullptr, this);
    lblClosingCostsMessage->setObjectName(QStringLiteral("lblClosingCostsMessage"));
    cmdAddCost = AddLaidOut<CommandButton>(this, "cmdAddCost", QStringLiteral("&Add cost"));
    cmdRemoveCost = AddLaidOut<CommandButton>(this, "cmdRemoveCost", QStringLiteral("Remove c&ost"));
    // Must come after both cost buttons are made, because the table's height is also measured
    // against theirs.
    fitClosingCostsHeight();

    fraAnswer = new AnswerPanel(QLocale::system(), this);
    lblComparison = heading(AddLaidOut<Label>(this, "lblComparison", QStringLiteral("Every scenario side by side")));
    chkShowEveryRow = new QCheckBox(QStringLiteral("Show e&very row"), this);
    chkShowEveryRow->setObjectName(QStringLiteral("chkShowEveryRow"));
    grdComparison = new scenarios::ScenarioComparisonView(comparison_, this);
    grdComparison->setObjectName(QStringLiteral("grdComparison"));
    grdComparison->setAccessibleName(QStringLiteral("Comparison of the scenarios"));
    grdComparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdComparison->setSelectionMode(QAbstractItemView::SingleSelection);
    grdComparison->setTabKeyNavigation(false);
    // A right click on the comparison lists the actions added to the view itself, which
    // buildCommands does with the print and table commands.
    grdComparison->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdComparison->setMinimumHeight(140);
    // The chart is folded at first, so the comparison keeps its height.
    tglChart = new QToolButton(this);
    tglChart->setObjectName(QStringLiteral("tglChart"));
    tglChart->setText(QStringLiteral("Chart of the scenarios"));
    tglChart->setCheckable(true);
    tglChart->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tglChart->setArrowType(Qt::RightArrow);
    tglChart->setAutoRaise(true);
    tglChart->setFocusPolicy(Qt::StrongFocus);
    chrScenarios = new ScenariosChart(QLocale::system(), this);
    chrScenarios->setVisible(false);
    // Folding and unfolding changes what has to be worked out as well as what is seen: showAnswer
    // asks for the chart's figures only while the button is checked. Without the call here an
    // unfolded chart would stay empty until the next change of a scenario.
    connect(tglChart, &QToolButton::toggled, this, [this](bool unfolded) {
        tglChart->setArrowType(unfolded ? Qt::DownArrow : Qt::RightArrow);
        chrScenarios->setVisible(unfolded);
        showAnswer();
    });
    cmdClose = AddLaidOut<CommandButton>(this, "cmdClose", QStringLiteral("&Close"));
    setCancelButton(cmdClose);

    auto *layout = new QVBoxLayout(this);
    SetAddedWindowLook(this, layout);
    layout->setMenuBar(mnbScenarios);
    layout->addWidget(lblReadOnly);
    auto *notSaved = new QHBoxLayout;
    notSaved->addWidget(lblNotSaved, 1);
    notSaved->addWidget(cmdNotSavedSaveAs);
    layout->addLayout(notSaved);
    auto *top = new QHBoxLayout;
    auto *list = new QVBoxLayout;
    list->addWidget(lblScenarios);
    list->addWidget(lstScenarios, 1);
    // The commands two by two under the list, so the list's column is no higher than the boxes.
    auto *commandPairs = new QGridLayout;
    commandPairs->addWidget(cmdNew, 0, 0);
    commandPairs->addWidget(cmdDuplicate, 0, 1);
    commandPairs->addWidget(cmdRename, 1, 0);
    commandPairs->addWidget(cmdRemove, 1, 1);
    commandPairs->addWidget(cmdFromCalculate, 2, 0, 1, 2);
    commandPairs->addWidget(lblFromCalculate, 3, 0, 1, 2);
    commandPairs->addWidget(cmdShowSchedule, 4, 0);
    commandPairs->addWidget(cmdWhatIf, 4, 1);
    list->addLayout(commandPairs);
    // The list has a maximum height, so in a tall window something else has to take the rest of
    // the column; this stretch keeps the buttons directly under the list.
    list->addStretch();
    top->addLayout(list);
    auto *editor = new QVBoxLayout;
    editor->setSpacing(0);  // the closing costs right under their heading
    lblClosingCosts->setWordWrap(false);  // short captions, whole on one line at any width
    lblGuideline->setWordWrap(false);
    fields->addWidget(lblClosingCosts, lastRow, 0, Qt::AlignBottom);
    fields->addWidget(lblClosingCostsMessage, lastRow, 1, 1, 2, Qt::AlignVCenter);
    editor->addLayout(fields);
    auto *costs = new QHBoxLayout;
    costs->setSpacing(kAddedWindowSpacing);
    costs->addWidget(tblClosingCosts, 1);
    auto *costButtons = new QVBoxLayout;
    costButtons->setSpacing(kAddedWindowSpacing);
    costButtons->addWidget(cmdAddCost);
    costButtons->addWidget(cmdRemoveCost);
    costButtons->addStretch();
    costs->addLayout(costButtons);
    editor->addLayout(costs);
    top->addLayout(editor, 1);
    // The list and the boxes scroll when the window is too low for them (a small screen, a large
    // scale), so the comparison below keeps its room and nothing is squeezed.
    auto *boxes = new BoxesScrollArea(this);
    boxes->setObjectName(QStringLiteral("scrBoxes"));
    boxes->setFrameShape(QFrame::NoFrame);
    // Lets the area resize its content to the viewport, which is what makes the captions wrap on a
    // narrow window before sideways scrolling starts.
    boxes->setWidgetResizable(true);
    boxes->setFocusPolicy(Qt::NoFocus);  // the boxes take the focus; the area follows it
    auto *inside = new QWidget(boxes);
    inside->setObjectName(QStringLiteral("scrBoxesInside"));
    top->setContentsMargins(0, 0, 0, 0);
    inside->setLayout(top);
    boxes->setWidget(inside);
    boxes->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which turns the background filling of the widget on.
    inside->setAutoFillBackground(false);
    layout->addWidget(boxes);
    // The comparison takes what the boxes leave (at least its minimum), so the boxes scroll only
    // when the window is too low for both.
    grdComparison->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    layout->addWidget(fraAnswer);
    auto *comparisonHeading = new QHBoxLayout;
    comparisonHeading->addWidget(lblComparison, 1);
    comparisonHeading->addWidget(chkShowEveryRow);
    layout->addLayout(comparisonHeading);
    layout->addSpacing(-kAddedWindowSpacing);  // the heading over its table, as a caption
    layout->addWidget(grdComparison, 1);
    // The chart and the comparison have the same stretch, so an unfolded chart shares the spare
    // height with the table. A hidden chart takes no part in the layout, and the table then gets
    // it all.
    layout->addWidget(chrScenarios, 1);
    // The window's foot: the chart's fold (the chart unfolds over it, under the comparison) and Close.
    auto *closing = new QHBoxLayout;
    closing->addWidget(tglChart);
    closing->addStretch();
    cmdClose->setMinimumWidth(96);
    closing->addWidget(cmdClose);
    layout->addLayout(closing);

    // The Tab order leaves the visual order on purpose: from the list it goes straight to the
    // boxes, the guideline and the closing costs, and comes to the list's command buttons after
    // them.
    QList<QWidget *> chain {cmdNotSavedSaveAs, lstScenarios};
    for (TextBox *box : txtField)
        chain << box;
    chain << cmbGuideline << tblClosingCosts << cmdAddCost << cmdRemoveCost << cmdNew << cmdDuplicate << cmdRename
          << cmdRemove << cmdFromCalculate << cmdShowSchedule << cmdWhatIf << fraAnswer->lnkAskPremium
          << chkShowEveryRow << grdComparison << tglChart << chrScenarios << cmdClose;
    SetTabChain(chain);
}

void frmLoanScenarios::buildCommands()
{
    // Waits for a pause in the typing. Every change made in a box starts it anew, so
    // takeChangedBoxes runs once, kTypingPauseMs after the last change, and half-typed figures are
    // mostly not read.
    typingTimer = new QTimer(this);
    typingTimer->setObjectName(QStringLiteral("typingTimer"));
    typingTimer->setSingleShot(true);
    typingTimer->setInterval(kTypingPauseMs);
    connect(typingTimer, &QTimer::timeout, this, &frmLoanScenarios::takeChangedBoxes);
    saveTimer = new QTimer(this);
    // Gathers changes into one save. bookChanged leaves a running timer alone, so steady editing
    // cannot push the save further and further away.
    saveTimer->setObjectName(QStringLiteral("saveTimer"));
    saveTimer->setSingleShot(true);
    saveTimer->setInterval(kSaveDelayMs);
    connect(saveTimer, &QTimer::timeout, this, [this] { store_.saveInBackground(); });
    // While another program holds the scenarios: they are taken over once it has ended.
    lockTimer = new QTimer(this);
    lockTimer->setObjectName(QStringLiteral("lockTimer"));
    // Repeats, unlike the two timers above, until takeOverWhenFree gets the lock and stops it.
    // formLoad starts it, and only when the scenarios are held elsewhere.
    lockTimer->setInterval(kLockWatchMs);
    connect(lockTimer, &QTimer::timeout, this, &frmLoanScenarios::takeOverWhenFree);
    connect(&store_, &scenarios::ScenarioStore::saveFailed, this, [this](const QString &message) {
        home_.context().messages.show({MessageIcon::Critical, kTitle, message});
    });
    connect(&store_, &scenarios::ScenarioStore::notSavedChanged, this, &frmLoanScenarios::showSavingState);
    connect(cmdNotSavedSaveAs, &QPushButton::clicked, this, &frmLoanScenarios::mnuSaveAs_Click);
    // The program may end without closing this window (the letters box ends it at once, the session
    // ends, the display goes away): what was typed is taken and written first.
    const auto writeEverything = [this] {
        // The boxes are read into the book first; the other way round, the last typed text would
        // miss the file.
        commitTyping();
        store_.savePending();
    };
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, writeEverything);
    connect(qApp, &QGuiApplication::commitDataRequest, this, writeEverything);
    RunWhenDisplayIsLost(this, writeEverything);

    QMenu *mnuScenario = mnbScenarios->addMenu(QStringLiteral("&Scenario"));
    mnuScenario->setObjectName(QStringLiteral("mnuScenario"));
    QMenu *mnuFile = mnbScenarios->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuScenarioFile"));
    // Makes a menu action and, where there is one, ties a button to it. The button triggers the
    // action instead of calling the slot, so both go one way, and a disabled action does nothing
    // even if its button is clicked. Whether they are enabled is settled in updateCommands.
    const auto addCommand = [this](QMenu *menu, const char *name, const QString &caption,
                                void (frmLoanScenarios::*run)(), CommandButton *button) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        menu->addAction(action);
        connect(action, &QAction::triggered, this, run);
        if (button)
            connect(button, &QPushButton::clicked, action, &QAction::trigger);
        return action;
    };
    actNew = addCommand(mnuScenario, "actNew", QStringLiteral("&New"), &frmLoanScenarios::cmdNew_Click, cmdNew);
    actDuplicate = addCommand(
        mnuScenario, "actDuplicate", QStringLiteral("&Duplicate"), &frmLoanScenarios::cmdDuplicate_Click, cmdDuplicate);
    actRename = addCommand(
        mnuScenario, "actRename", QStringLiteral("R&ename"), &frmLoanScenarios::cmdRename_Click, cmdRename);
    actRemove = addCommand(
        mnuScenario, "actRemove", QStringLiteral("&Remove"), &frmLoanScenarios::cmdRemove_Click, cmdRemove);
    actFromCalculate = addCommand(mnuScenario, "actFromCalculate", QStringLiteral("From the &last Calculate"),
        &frmLoanScenarios::cmdFromCalculate_Click, cmdFromCalculate);
    mnuScenario->addSeparator();
    actShowSchedule = addCommand(mnuScenario, "actShowSchedule", QStringLiteral("Show sc&hedule"),
        &frmLoanScenarios::cmdShowSchedule_Click, cmdShowSchedule);
    actWhatIf
        = addCommand(mnuScenario, "actWhatIf", QStringLiteral("What &if: adjustable rate, refinance, rent or buy..."),
            &frmLoanScenarios::cmdWhatIf_Click, cmdWhatIf);

    actOpen = addCommand(mnuFile, "actOpen", QStringLiteral("&Open..."), &frmLoanScenarios::mnuOpen_Click, nullptr);
    actOpen->setShortcut(QKeySequence::Open);
    actOpen->setShortcutContext(Qt::WidgetWithChildrenShortcut);  // this window's, not the other windows'
    actSaveAs
        = addCommand(mnuFile, "actSaveAs", QStringLiteral("Save &As..."), &frmLoanScenarios::mnuSaveAs_Click, nullptr);
    mnuRecent = mnuFile->addMenu(QStringLiteral("&Recent"));
    mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    // The entries are made each time the menu opens, so nothing has to refresh them when a file is
    // added to the recent ones.
    connect(mnuRecent, &QMenu::aboutToShow, this, &frmLoanScenarios::rebuildRecentMenu);
    mnuFile->addSeparator();

    // The printout is given as a function, not as a finished value, so each call builds it from
    // the scenarios and rows of that moment.
    commands = new PrintCommands(
        this, home_.context(), [this] { return scenariosPrintout(); }, QStringLiteral("Loan scenarios"));
    // The facts tie the table's numbered columns to the names: if the second scenario is called
    // "15 years", the fact reads "Scenario 2" with the value "15 years".
    commands->addTableCommands(comparison_, [this] {
        // The scenarios compared, in the order of the table's columns.
        WorkbookAbout about {QStringLiteral("Loan scenarios"), {}};
        const auto &compared = store_.book().scenarios;
        for (std::size_t i = 0; i < compared.size(); ++i)
            about.facts.append({QStringLiteral("Scenario %1").arg(i + 1), compared[i].name, ColumnKind::Text});
        return about;
    });
    mnuFile->addActions(commands->actions());
    grdComparison->addActions(commands->actions());
    // A shortcut of this context works while the focus is in a widget that holds the action, or in
    // a child of it. The action is therefore added to the form too; in the menu alone it would not
    // answer while the user is in a box.
    addActions({actOpen});

    for (int i = 0; i < kFieldCount; ++i) {
        // A keystroke only notes which box changed and restarts the pause. The text is read when
        // the pause is over, when the box is left, on Enter, or when commitTyping asks for it.
        connect(txtField[i], &FigureBox::userChanged, this, [this, i] {
            typingFields_.insert(i);
            typingTimer->start();
        });
        connect(txtField[i], &QLineEdit::editingFinished, this, [this, i] { commitField(i, true); });
        // The box passes Enter on to the window, so it is seen here.
        connect(txtField[i], &TextBox::keyDown, this, [this, i](int key) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                commitField(i, true);
        });
    }
    // QComboBox emits activated for a choice of the user's and not for setCurrentIndex, so
    // showScenario can set the list without coming back here. The index of an entry is taken as
    // the Guideline value, which is why kGuidelines keeps the enum's order.
    connect(cmbGuideline, &QComboBox::activated, this, [this](int index) {
        ScenarioBook &book = store_.book();
        const int current = currentScenario();
        if (current < 0 || index < 0 || book.scenarios[std::size_t(current)].guideline == Guideline(index))
            return;
        book.scenarios[std::size_t(current)].guideline = Guideline(index);
        bookChanged();
    });
    // This signal also comes for cells set by code, so showClosingCosts has to block the table's
    // signals while it fills it.
    connect(tblClosingCosts, &QTableWidget::cellChanged, this, &frmLoanScenarios::commitClosingCost);
    // The new cost is numbered by the count: after two costs comes "Cost 3", with amount 0 and no
    // finance charge. The table is rebuilt before the cursor is put on the new row, because that
    // row does not exist until then.
    connect(cmdAddCost, &QPushButton::clicked, this, [this] {
        const int current = currentScenario();
        if (current < 0)
            return;
        std::vector<ClosingCost> &costs = store_.book().scenarios[std::size_t(current)].closingCosts;
        if (int(costs.size()) >= scenarios::kMaxClosingCosts)
            return;
        costs.push_back({QStringLiteral("Cost %1").arg(costs.size() + 1), 0, false});
        showClosingCosts();
        bookChanged();
        tblClosingCosts->setCurrentCell(int(costs.size()) - 1, CostName);
        tblClosingCosts->setFocus(Qt::OtherFocusReason);
    });
    // currentRow is -1 when no cell is chosen, and then nothing is removed. The row of the table
    // is the index into the costs, as both are kept in the same order.
    connect(cmdRemoveCost, &QPushButton::clicked, this, [this] {
        const int current = currentScenario();
        const int row = tblClosingCosts->currentRow();
        if (current < 0 || row < 0)
            return;
        std::vector<ClosingCost> &costs = store_.book().scenarios[std::size_t(current)].closingCosts;
        if (row >= int(costs.size()))
            return;
        costs.erase(costs.begin() + row);
        showClosingCosts();
        bookChanged();
    });
    // commitTyping has to come before book.current changes: commitField writes to the current
    // scenario, so the typed text of the one being left would otherwise end up in the one being
    // entered. The choice is part of the book, hence the save although no figure has changed.
    connect(lstScenarios, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_ || row < 0)
            return;
        commitTyping();
        store_.book().current = row;
        store_.changed();
        saveTimer->start();
        showScenario(row);
    });
    // Only the rows shown change here, not a figure, so the comparison is told directly and
    // bookChanged with its recalculation is not needed. The comparison of the two values and
    // showing_ keep a box set by showEveryRowChoice from counting as a change.
    connect(chkShowEveryRow, &QCheckBox::toggled, this, [this](bool on) {
        ScenarioBook &book = store_.book();
        if (showing_ || book.showEveryRow == on)
            return;
        book.showEveryRow = on;
        store_.changed();
        if (!saveTimer->isActive())
            saveTimer->start();
        comparison_->setEveryRowShown(on);
    });
    connect(cmdClose, &QPushButton::clicked, this, &ChildForm::closeWindow);
    // Leads to the box where the mortgage insurance is entered and selects what is in it, so that
    // typing replaces it.
    connect(fraAnswer, &AnswerPanel::premiumWanted, this, [this] {
        TextBox *premium = txtField[int(ScenarioField::MortgageInsurance)];
        premium->setFocus(Qt::OtherFocusReason);
        premium->selectAll();
    });
}

void frmLoanScenarios::wireHelp()
{
    QList<QPair<QWidget *, QString>> help;
    for (int i = 0; i < kFieldCount; ++i)
        help << qMakePair(static_cast<QWidget *>(txtField[i]), scenarios::FieldHelpText(fieldAt(i)));
    help << qMakePair(static_cast<QWidget *>(cmbGuideline), scenarios::GuidelineHelpText())
         << qMakePair(static_cast<QWidget *>(tblClosingCosts), scenarios::ClosingCostsHelpText())
         << qMakePair(static_cast<QWidget *>(lstScenarios), scenarios::ScenarioListHelpText())
         << qMakePair(static_cast<QWidget *>(grdComparison), scenarios::ComparisonHelpText());
    // Each control gets an F1 of its own that also works in its children, such as the editor of a
    // table cell. The text is copied into the handler, because the list is gone by the time the
    // key is pressed.
    for (const auto &[control, text] : help) {
        auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), control, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(f1, &QShortcut::activated, this, [this, text = text] { ShowHelpText(home_, text); });
    }
}

// Does nothing unless the form sits in a subwindow of an area, as there is then nothing to place
// it in.
void frmLoanScenarios::placeWindow()
{
    QMdiSubWindow *window = subWindow();
    const QWidget *area = window ? window->parentWidget() : nullptr;
    if (!area)
        return;
    // High enough for the answer at a glance, the comparison's least rows and Close under the boxes,
    // and low enough for the free area of a 1920x1080 screen at twice the scale.
    const QSize smallest = TwipsSize(9000, 7500);
    if (!records_.windowPlace) {
        placeInArea(QPoint(0, 0), area->size(), smallest);
    } else {
        // Where it was, as large as it was, but within the area if the main window is smaller now.
        QRect place = *records_.windowPlace;
        // The smallest size is applied last and wins: in an area smaller than that, the window is
        // larger than the area rather than too small to use.
        place.setSize(place.size().boundedTo(area->size()).expandedTo(smallest));
        // The inner std::max keeps the upper limit from falling below 0, which std::clamp does not
        // allow. In an area 1000 wide, a window 800 wide remembered at 500 comes to 200, so that
        // its right edge meets the area's; one wider than the area starts at 0.
        place.moveLeft(std::clamp(place.left(), 0, std::max(0, area->width() - place.width())));
        place.moveTop(std::clamp(place.top(), 0, std::max(0, area->height() - place.height())));
        window->setMinimumSize(smallest);
        window->setGeometry(place);
    }
    // Kept for closeSteps, which remembers a place only if it differs from this one, that is, if
    // the window was moved or resized in the meantime.
    placed_ = window->geometry();
}

void frmLoanScenarios::formLoad()
{
    placeWindow();
    showSavingState();
    showWholeBook();
    calculationChanged();
    // Nobody reports that the other program has ended, so it has to be asked for at intervals.
    if (store_.isHeldElsewhere())
        lockTimer->start();
    txtField[int(ScenarioField::Price)]->enter();
    // Shown last, when the window behind the message is already filled and usable.
    if (const QString problem = store_.takeOpeningProblem(); !problem.isEmpty())
        home_.context().messages.show({MessageIcon::Critical, kTitle, problem});
}

// Brings everything on the window in line with the book, after the first load and after a
// takeover. It also makes sure that there is a scenario and that current points to one. It does
// not call store_.changed(), so a first scenario added here does not by itself count as a change
// to save.
void frmLoanScenarios::showWholeBook()
{
    ScenarioBook &book = store_.book();
    if (book.scenarios.empty())
        book.scenarios.push_back(
            scenarios::NewScenario(QStringLiteral("Scenario 1"), home_.context().platform.today()));
    // Comes after the empty case above: with no scenarios the upper limit would be -1, below the
    // lower one.
    book.current = std::clamp(book.current, 0, int(book.scenarios.size()) - 1);
    showScenarioList();
    showScenario(book.current);
    showEveryRowChoice();
    refreshComparison();
    updateCommands();
}

void frmLoanScenarios::takeOverWhenFree()
{
    if (!store_.takeLockWhenFree())
        return;
    // Stopped before the messages below, so that the timer does not start a second takeover while
    // one of them waits for an answer.
    lockTimer->stop();
    // Typed text is taken before the question whether there is a pending save. Otherwise a change
    // still in a box would not count, and the reload would drop it without a word.
    commitTyping();
    MessageBoxText told {MessageIcon::Information, kTitle, QString()};
    if (!store_.hasPendingSave()) {
        store_.reload();
        told.prompt = QStringLiteral("The other Quorvel Mortgage Calculator has ended: the scenarios it saved are "
                                     "shown, and changes here are saved automatically again.");
    } else {
        // Neither copy is written over without the user's word.
        for (;;) {
            const int answer
                = home_.context().messages.choose({MessageIcon::Information, kTitle,
                                                      QStringLiteral("The other Quorvel Mortgage Calculator has "
                                                                     "ended, and you have changed the scenarios "
                                                                     "here. Which scenarios should be kept?")},
                    {QStringLiteral("Keep the saved scenarios"), QStringLiteral("Save mine as..."),
                        QStringLiteral("Replace them with mine")},
                    -1);
            // 1 and 2 are positions in the list of choices above. Every other answer falls to the
            // last branch, which reloads the saved scenarios.
            if (answer == 1) {
                // A cancelled or failed Save As leaves the user's scenarios without a file, so the
                // question is put again instead of going on to the reload.
                const std::optional<QString> path = saveAs();
                if (!path)
                    continue;
                store_.reload();
                told.prompt = QStringLiteral("Yours are saved as %1; the saved scenarios are shown, and changes "
                                             "here are saved automatically again.")
                                  .arg(QDir::toNativeSeparators(*path));
            } else if (answer == 2) {
                // Marks the book as changed in the store once more before the save is started, now
                // that the lock is held, so that it is this copy that gets written.
                store_.changed();
                store_.saveInBackground();
                told.prompt = QStringLiteral(
                    "Yours have replaced the saved scenarios, and changes here are saved automatically again.");
            } else {
                store_.reload();
                told.prompt = QStringLiteral("The saved scenarios are shown and yours were let go; changes here are "
                                             "saved automatically again.");
            }
            break;
        }
    }
    // The branches above may have exchanged the whole book, so the saving state and every control
    // are shown anew before the user is told.
    showSavingState();
    showWholeBook();
    if (const QString problem = store_.takeOpeningProblem(); !problem.isEmpty())
        told.prompt += QStringLiteral("\n\n") + problem;
    home_.context().messages.show(told);
}

// Returns true when the caller may go on and drop the scenarios: they were saved in a file or
// given up. Cancel gives false, and so does a Save As that was cancelled or failed, so that a
// failed save never counts as consent.
bool frmLoanScenarios::keepOrLetGo(const QString &question)
{
    const int answer = home_.context().messages.choose({MessageIcon::Information, kTitle, question},
        {QStringLiteral("Save As..."), QStringLiteral("Discard"), QStringLiteral("Cancel")}, 2);
    if (answer == 0)
        return saveAs().has_value();
    return answer == 1;
}

// Decides whether the window may go, and asks when changes would be lost. Typed text is taken
// first, so that it counts as a change in the checks that follow.
bool frmLoanScenarios::mayClose()
{
    commitTyping();
    if (store_.isReadOnly()) {
        if (!store_.hasPendingSave())
            return true;
        // A store can be read-only for two reasons, and the question names the one that applies:
        // another program holds the scenarios, or else they come from a newer version.
        const QString why = store_.isHeldElsewhere()
            ? QStringLiteral("Another Quorvel Mortgage Calculator has these scenarios open")
            : QStringLiteral("The saved scenarios are of a newer version of the program");
        if (!keepOrLetGo(why
                + QStringLiteral(", so your changes here are not saved. Save them in a file of your own before "
                                 "they are lost?")))
            return false;
        // Let go: the window shows the saved scenarios when it opens again.
        store_.reload();
        return true;
    }
    // A folder that takes no autosave: one more try, then the user's word before the scenarios go.
    if (store_.notSavedReason().isEmpty() || store_.isInOwnFile())
        return true;
    // The reason is read again after this attempt. If the save worked it is empty, the || below
    // ends there, and the user is not asked at all.
    store_.savePending();
    const QString reason = store_.notSavedReason();
    return reason.isEmpty()
        || keepOrLetGo(QStringLiteral("The scenarios could not be saved (%1). Save them in a file of your own "
                                      "before they are lost?")
                           .arg(reason));
}

// Asked before a file takes the place of the scenarios, from Open and from the recent files. The
// first scenario counts as untouched only while it equals a new one in every part, so a changed
// name alone is enough to bring the question.
bool frmLoanScenarios::mayReplaceScenarios()
{
    commitTyping();
    const ScenarioBook &book = store_.book();
    // Nothing to lose: the scenarios are in a file of the user's, or are the untouched first one.
    if (store_.isInOwnFile()
        || (book.scenarios.size() == 1
            && book.scenarios[0]
                == scenarios::NewScenario(QStringLiteral("Scenario 1"), home_.context().platform.today())))
        return true;
    return keepOrLetGo(QStringLiteral("The scenarios here are not in a file of your own. Save them before the file "
                                      "you open takes their place?"));
}

// Shows why nothing is being saved, with a Save As button next to it, and hides both when the
// reason is empty. It runs at load, after a takeover and whenever the store reports a change of
// that state.
void frmLoanScenarios::showSavingState()
{
    lblReadOnly->setVisible(store_.isHeldElsewhere());
    const QString reason = store_.notSavedReason();
    lblNotSaved->setText(reason.isEmpty() ? QString() : QStringLiteral("Not saved: ") + reason);
    lblNotSaved->setVisible(!reason.isEmpty());
    cmdNotSavedSaveAs->setVisible(!reason.isEmpty());
}

// Gives -1 when book.current points to no scenario. Callers that index the list test for that
// first; QListWidget takes -1 as no row, and AtAGlanceOf answers it with an empty panel.
int frmLoanScenarios::currentScenario() const
{
    const ScenarioBook &book = store_.book();
    return book.current >= 0 && book.current < int(book.scenarios.size()) ? book.current : -1;
}

void frmLoanScenarios::showScenarioList()
{
    const ScenarioBook &book = store_.book();
    // Clearing the list and setting its row both emit currentRowChanged. While showing_ is set the
    // handler ignores them; otherwise filling the list would pass for a choice by the user and
    // change book.current.
    showing_ = true;
    lstScenarios->clear();
    for (const Scenario &scenario : book.scenarios)
        lstScenarios->addItem(scenario.name);
    lstScenarios->setCurrentRow(currentScenario());
    showing_ = false;
    updateCommands();
}

// Fills the boxes, the guideline and the costs from one scenario. The index must be book.current:
// the down payment's note, the closing costs and the answer called from here look up the current
// scenario themselves, so another index would show a mixture of two.
void frmLoanScenarios::showScenario(int index)
{
    const ScenarioBook &book = store_.book();
    if (index < 0 || index >= int(book.scenarios.size()))
        return;
    const Scenario &scenario = book.scenarios[std::size_t(index)];
    showing_ = true;
    // Text not yet taken is dropped here, so a caller that wants to keep it has to call
    // commitTyping before. cmdRemove_Click relies on the opposite and lets it go.
    typingTimer->stop();
    typingFields_.clear();
    for (int i = 0; i < kFieldCount; ++i) {
        txtField[i]->showText(scenarios::FieldText(scenario, fieldAt(i)));
        lblFieldMessage[i]->clearMessage();
    }
    cmbGuideline->setCurrentIndex(int(scenario.guideline));
    // Cleared before the calls below, because showing_ is a plain flag and no counter:
    // showClosingCosts sets it and clears it again on its own.
    showing_ = false;
    showDownPaymentAside();
    showClosingCosts();
    updateCommands();
    emit scenarioShown();
    showAnswer();
}

void frmLoanScenarios::showClosingCosts()
{
    const int current = currentScenario();
    showing_ = true;
    // Each setItem would emit cellChanged and run commitClosingCost. The blocker holds these back
    // until the function ends.
    const QSignalBlocker quiet(tblClosingCosts);
    tblClosingCosts->setRowCount(0);
    lblClosingCostsMessage->clearMessage();
    if (current >= 0) {
        const std::vector<ClosingCost> &costs = store_.book().scenarios[std::size_t(current)].closingCosts;
        tblClosingCosts->setRowCount(int(costs.size()));
        for (int row = 0; row < int(costs.size()); ++row) {
            tblClosingCosts->setItem(row, CostName, new QTableWidgetItem(costs[std::size_t(row)].name));
            auto *amount = new QTableWidgetItem(amountText(costs[std::size_t(row)].amount));
            amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tblClosingCosts->setItem(row, CostAmount, amount);
            // The cell has no editable flag: its caption stays fixed and only the check box can be
            // changed.
            auto *finance = new QTableWidgetItem(QStringLiteral("Finance charge"));
            finance->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            finance->setCheckState(costs[std::size_t(row)].financeCharge ? Qt::Checked : Qt::Unchecked);
            tblClosingCosts->setItem(row, CostFinanceCharge, finance);
        }
    }
    showing_ = false;
    // Follows the filling, as the height depends on the number of rows.
    fitClosingCostsHeight();
    cmdAddCost->setEnabled(current >= 0 && tblClosingCosts->rowCount() < scenarios::kMaxClosingCosts);
    cmdRemoveCost->setEnabled(tblClosingCosts->rowCount() > 0);
}

// The table is as high as its costs, from one row (an empty one, which invites the first) to four;
// more scroll. Its buttons beside it are never cut.
void frmLoanScenarios::fitClosingCostsHeight()
{
    constexpr int kRowsShownAtMost = 4;
    const int rows = std::clamp(tblClosingCosts->rowCount(), 1, kRowsShownAtMost);
    const int height = 2 * tblClosingCosts->frameWidth() + tblClosingCosts->horizontalHeader()->sizeHint().height()
        + rows * tblClosingCosts->verticalHeader()->defaultSectionSize();
    // The two buttons one above the other set the least height. With a frame of 1, a header of 25
    // and rows of 30, one cost makes 57; if the buttons and their gap need 66, the table gets 66.
    // With two costs it is 87 and the table sets the height.
    const int buttons = cmdAddCost->sizeHint().height() + cmdRemoveCost->sizeHint().height() + kAddedWindowSpacing;
    tblClosingCosts->setFixedHeight(std::max(height, buttons));
}

// Takes everything typed but not yet read, at once. It has to run before the book is saved,
// copied, replaced or switched to another scenario.
void frmLoanScenarios::commitTyping()
{
    takeChangedBoxes();
    // The What If window's boxes are the same scenario's: taken before another one is shown.
    emit typingTaken();
}

// Commits the boxes noted in typingFields_. The set is moved out before the loop, because
// commitField erases from typingFields_ and would otherwise change the set being walked through.
void frmLoanScenarios::takeChangedBoxes()
{
    typingTimer->stop();
    // A box changed without the keyboard in it (by an assistive tool) shows what was taken; the
    // box being typed into keeps the text as typed.
    for (const std::set<int> changed = std::exchange(typingFields_, {}); const int field : changed)
        commitField(field, !txtField[field]->hasFocus());
}

// Reads one box into the current scenario. With leaving the box is rewritten in the standard form;
// without it the text stays as typed. A refused text stays in the box with its message, and the
// book is not reported as changed.
void frmLoanScenarios::commitField(int field, bool leaving)
{
    typingFields_.erase(field);
    if (typingFields_.empty())
        typingTimer->stop();
    const int current = currentScenario();
    if (showing_ || current < 0)
        return;
    Scenario &scenario = store_.book().scenarios[std::size_t(current)];
    const QString text = txtField[field]->text();
    // The box already shows what the scenario holds, so there is nothing to read, and a message
    // about an earlier text no longer applies.
    if (text == scenarios::FieldText(scenario, fieldAt(field))) {
        lblFieldMessage[field]->clearMessage();
        return;
    }
    // Kept because a different text can mean the same value, such as an amount typed without its
    // separators. The box is then tidied, but the comparison below finds no change and no save is
    // started.
    const Scenario before = scenario;
    const QString message = scenarios::ApplyField(scenario, fieldAt(field), text);
    lblFieldMessage[field]->showRefusal(message);
    if (!message.isEmpty())
        return;
    // Once the box is left it shows what was read; while the user types on, the text stays theirs.
    if (leaving) {
        // The rewritten text is not the user's typing; with the signals blocked it cannot be noted
        // as a change and start the typing pause again.
        const QSignalBlocker quiet(txtField[field]);
        txtField[field]->showText(scenarios::FieldText(scenario, fieldAt(field)));
    }
    if (scenario == before)
        return;
    // The list shows the names too. Setting the item's text is enough; rebuilding the list would
    // also reset its current row.
    if (fieldAt(field) == ScenarioField::Name)
        if (QListWidgetItem *item = lstScenarios->item(current))
            item->setText(scenario.name);
    bookChanged();
}

// Takes an edit of one cell of the closing costs. A refused name or amount puts its message above
// the table, and bookChanged runs only if the cost really differs from what it was.
void frmLoanScenarios::commitClosingCost(int row, int column)
{
    const int current = currentScenario();
    if (showing_ || current < 0)
        return;
    std::vector<ClosingCost> &costs = store_.book().scenarios[std::size_t(current)].closingCosts;
    QTableWidgetItem *item = tblClosingCosts->item(row, column);
    if (row < 0 || row >= int(costs.size()) || !item)
        return;
    ClosingCost &cost = costs[std::size_t(row)];
    const ClosingCost before = cost;
    QString message;
    switch (column) {
    case CostName: message = scenarios::ApplyClosingCostName(cost.name, item->text()); break;
    case CostAmount: message = scenarios::ApplyClosingCostAmount(cost.amount, cost.name, item->text()); break;
    case CostFinanceCharge: cost.financeCharge = item->checkState() == Qt::Checked; break;
    default: return;
    }
    lblClosingCostsMessage->showRefusal(message);
    if (cost != before)
        bookChanged();
}

// The common end of every edit of a scenario: the store is told, a save is planned unless one
// already is, and the comparison, the answer and the commands are brought up to date. The book has
// to be changed before the call.
void frmLoanScenarios::bookChanged()
{
    store_.changed();
    if (!saveTimer->isActive())
        saveTimer->start();
    refreshComparison();
    updateCommands();
}

// Shows the down payment in its other form beside the box. With a price of 300,000, a down payment
// entered as 20 % gets a note of 60,000, and one entered as 60,000 gets a note of 20 %.
void frmLoanScenarios::showDownPaymentAside()
{
    FieldMessage *aside = lblFieldMessage[int(ScenarioField::DownPayment)];
    const int current = currentScenario();
    if (current < 0 || aside->isRefusal())
        return;  // a message for a text the box did not take stays
    aside->clearMessage();
    const Scenario &scenario = store_.book().scenarios[std::size_t(current)];
    try {
        // Throws when the scenario cannot be worked out. The old note was cleared before, so none
        // is left standing that no longer fits.
        const scenarios::ScenarioFigures figures = scenarios::WorkOutScenario(scenario);
        aside->showNote(QStringLiteral("= ")
            + (scenario.downPayment.isPercent ? scenarios::MoneyText(figures.downPayment)
                                              : scenarios::PercentText(figures.downPaymentPercent)));
    } catch (const scenarios::ScenarioProblem &) {
        // Without a price there is no other form to show.
    }
}

void frmLoanScenarios::cmdWhatIf_Click()
{
    // The typed text is taken before the signal, so whoever answers it finds the scenario as it
    // stands on the screen.
    commitTyping();
    emit whatIfWanted();
}

void frmLoanScenarios::refreshComparison()
{
    showDownPaymentAside();
    emit comparisonRefreshed();
    comparison_->setScenarios(store_.book().scenarios, home_.context().platform.today());
    showAnswer();
}

void frmLoanScenarios::showAnswer()
{
    const ScenarioBook &book = store_.book();
    const int current = currentScenario();
    // The other scenarios' figures only for the chart, and only while it is unfolded.
    const scenarios::AtAGlance glance
        = scenarios::AtAGlanceOf(book.scenarios, current, QLocale::system(), tglChart->isChecked());
    // Without a current scenario the panel gets an empty name to go with its empty texts.
    fraAnswer->showTexts(current >= 0 ? book.scenarios[std::size_t(current)].name : QString(), glance.panel);
    // While the chart is folded this hands over an empty list. The button's handler calls
    // showAnswer again when the chart is unfolded.
    chrScenarios->setScenarios(glance.chart);
}

void frmLoanScenarios::showEveryRowChoice()
{
    const bool everyRow = store_.book().showEveryRow;
    showing_ = true;
    chkShowEveryRow->setChecked(everyRow);
    showing_ = false;
    // Told directly, not through the check box: its handler returns while showing_ is set, and
    // toggled is not emitted at all when the box already has the right state.
    comparison_->setEveryRowShown(everyRow);
}

// Works out which commands can run and gives the buttons the state of their actions. For the
// Calculate command it also finds the reason to show when it cannot run; a full list comes before
// a lacking Calculate, as no new scenario would fit anyway.
void frmLoanScenarios::updateCommands()
{
    const int count = int(store_.book().scenarios.size());
    const bool room = count < scenarios::kMaxScenarios;
    const bool chosen = currentScenario() >= 0;
    actNew->setEnabled(room);
    actDuplicate->setEnabled(room && chosen);
    actRename->setEnabled(chosen);
    // The last scenario cannot be removed, so the window never runs out of a scenario to show.
    actRemove->setEnabled(count > 1);
    actShowSchedule->setEnabled(chosen);
    actWhatIf->setEnabled(chosen);
    for (const auto &[action, button] :
        {std::pair {actNew, cmdNew}, {actDuplicate, cmdDuplicate}, {actRename, cmdRename}, {actRemove, cmdRemove},
            {actShowSchedule, cmdShowSchedule}, {actWhatIf, cmdWhatIf}})
        button->setEnabled(action->isEnabled());
    QString missing;
    if (!room)
        missing = QStringLiteral("Up to %1 scenarios: remove one first.").arg(scenarios::kMaxScenarios);
    else if (!records_.lastCalculate)
        missing = QStringLiteral("Needs a Calculate in the Mortgage Calculator whose every step succeeded.");
    else
        try {
            // A trial run whose result is thrown away: the conversion itself decides whether it
            // can work, and the reason it throws becomes the text under the button.
            scenarios::ScenarioFromCalculation(
                *records_.lastCalculate, fromCalculateName(store_.book().scenarios), home_.context().platform.today());
        } catch (const scenarios::ScenarioProblem &problem) {
            missing = problem.reason;
        }
    actFromCalculate->setEnabled(missing.isEmpty());
    cmdFromCalculate->setEnabled(missing.isEmpty());
    lblFromCalculate->setText(missing);
    lblFromCalculate->setVisible(!lblFromCalculate->text().isEmpty());
}

void frmLoanScenarios::calculationChanged()
{
    updateCommands();
}

// Appends a scenario and makes it the current one; New, Duplicate and the Calculate command all
// end here. At the limit it does nothing.
void frmLoanScenarios::addScenario(Scenario scenario)
{
    ScenarioBook &book = store_.book();
    if (int(book.scenarios.size()) >= scenarios::kMaxScenarios)
        return;
    // Has to come before current moves to the new scenario, or the text still in the boxes would
    // be written to the wrong one.
    commitTyping();
    book.scenarios.push_back(std::move(scenario));
    book.current = int(book.scenarios.size()) - 1;
    showScenarioList();
    showScenario(book.current);
    bookChanged();
}

void frmLoanScenarios::cmdNew_Click()
{
    const ScenarioBook &book = store_.book();
    // Named by the count plus one: after three scenarios it is "Scenario 4", or "Scenario 4 2" if
    // that name is in use, as it can be after a removal.
    addScenario(
        scenarios::NewScenario(freeName(book.scenarios, QStringLiteral("Scenario %1").arg(book.scenarios.size() + 1)),
            home_.context().platform.today()));
    txtField[int(ScenarioField::Price)]->enter();
}

void frmLoanScenarios::cmdDuplicate_Click()
{
    // Taken first, so that the copy has what is still being typed in the original.
    commitTyping();
    const int current = currentScenario();
    if (current < 0)
        return;
    const ScenarioBook &book = store_.book();
    Scenario copy = book.scenarios[std::size_t(current)];
    // " (copy)" is 7 characters long, and the other 2 of the 9 leave room for the space and digit
    // that freeName may add. If names could have 40 characters, a full one would be cut to 31,
    // become 38 and with " 2" reach 40.
    copy.name = freeName(book.scenarios, copy.name.left(scenarios::kMaxNameLength - 9) + QStringLiteral(" (copy)"));
    copy.currentLoan.isCurrent = false;  // one current loan: the copy is an offer to weigh against it
    addScenario(std::move(copy));
    txtField[int(ScenarioField::Price)]->enter();
}

void frmLoanScenarios::cmdRename_Click()
{
    // Renaming is just editing the name box; commitField takes the new name and updates the list.
    txtField[int(ScenarioField::Name)]->enter();
}

void frmLoanScenarios::cmdRemove_Click()
{
    ScenarioBook &book = store_.book();
    const int current = currentScenario();
    if (current < 0 || book.scenarios.size() <= 1)
        return;
    // Text typed for the scenario being removed goes with it. If it were still waiting, it would
    // be written to the scenario that moves into its place.
    typingTimer->stop();
    typingFields_.clear();
    book.scenarios.erase(book.scenarios.begin() + current);
    // The same index now holds the next scenario. Removing the last of three, index 2, gives
    // min(2, 1) = 1, the one before it; removing the first leaves 0.
    book.current = std::min(current, int(book.scenarios.size()) - 1);
    showScenarioList();
    showScenario(book.current);
    bookChanged();
}

void frmLoanScenarios::cmdFromCalculate_Click()
{
    if (!records_.lastCalculate)
        return;
    try {
        addScenario(scenarios::ScenarioFromCalculation(
            *records_.lastCalculate, fromCalculateName(store_.book().scenarios), home_.context().platform.today()));
    } catch (const scenarios::ScenarioProblem &) {
        // The command is offered only when the figures make a scenario.
    }
}

void frmLoanScenarios::cmdShowSchedule_Click()
{
    commitTyping();
    const int current = currentScenario();
    if (current < 0)
        return;
    try {
        // A scenario can be complete enough for the window and still give no schedule;
        // ScheduleTermsOf then throws, and its message is shown as information.
        emit scheduleWanted(scenarios::ScheduleTermsOf(store_.book().scenarios[std::size_t(current)]));
    } catch (const ScheduleProblem &problem) {
        home_.context().messages.show({MessageIcon::Information, kTitle, problem.message});
    }
}

void frmLoanScenarios::mnuOpen_Click()
{
    // Asked before the file is chosen, so that a Cancel leaves everything as it is.
    if (!mayReplaceScenarios())
        return;
    const std::optional<QString> path
        = home_.context().printDialogs.chooseOpenFile(this, QStringLiteral("Open Loan Scenarios"), {kFileFilter});
    if (path)
        openFile(*path);
}

// Replaces the scenarios with those of a file. The file is read into a book of its own first, so a
// faulty one ends with a message and leaves the scenarios on the window untouched.
void frmLoanScenarios::openFile(const QString &path)
{
    commitTyping();
    ScenarioBook opened;
    try {
        opened = scenarios::ReadScenarioFileAt(path);
    } catch (const scenarios::ScenarioFileProblem &problem) {
        home_.context().messages.show({MessageIcon::Critical, kTitle, problem.fault});
        return;
    }
    ScenarioBook &book = store_.book();
    // The scenarios, the chosen one and the rows choice come over, not the whole book: the list of
    // recent files stays that of the program.
    book.scenarios = std::move(opened.scenarios);
    if (book.scenarios.empty())
        book.scenarios.push_back(
            scenarios::NewScenario(QStringLiteral("Scenario 1"), home_.context().platform.today()));
    // The number comes from a file and may point past its scenarios, so it is brought into range.
    // The list has at least one entry by now, which keeps the limits in order.
    book.current = std::clamp(opened.current, 0, int(book.scenarios.size()) - 1);
    book.showEveryRow = opened.showEveryRow;
    store_.addRecentFile(path);
    showScenarioList();
    showScenario(book.current);
    showEveryRowChoice();
    bookChanged();
    // Comes after bookChanged, which reports a change to the store: the scenarios have just come
    // from a file of the user's, and mayClose and mayReplaceScenarios ask isInOwnFile about that.
    store_.keptInOwnFile();
}

void frmLoanScenarios::mnuSaveAs_Click()
{
    saveAs();
}

// Returns the path written, or nothing if the user cancelled or the writing failed. keepOrLetGo
// and takeOverWhenFree rely on this and drop the scenarios only when there is a path.
std::optional<QString> frmLoanScenarios::saveAs()
{
    commitTyping();
    const std::optional<FileChoice> choice = home_.context().printDialogs.chooseSaveFile(
        this, QStringLiteral("Save Loan Scenarios As"), QStringLiteral("Loan scenarios.json"), {kFileFilter});
    if (!choice)
        return std::nullopt;
    const QString path = WithDefaultSuffix(choice->path, QStringLiteral("json"));
    // A copy, so that the recent files can be left out of the file without emptying the list in
    // use.
    ScenarioBook saved = store_.book();
    saved.recentFiles.clear();  // the list of recent files is the autosave's alone
    const bool done = guarded(home_.context().messages, NumberedErrorForm(QStringLiteral("Save As")),
        [&] { SaveChosenFile(path, scenarios::WriteScenarioFile(saved)); });
    if (!done)
        return std::nullopt;
    store_.addRecentFile(path);
    store_.keptInOwnFile();
    // The autosave is still needed after this, because the recent file added above is kept there
    // and not in the chosen file.
    if (!saveTimer->isActive())
        saveTimer->start();
    return path;
}

void frmLoanScenarios::rebuildRecentMenu()
{
    mnuRecent->clear();
    const QStringList recent = store_.book().recentFiles;
    if (recent.isEmpty()) {
        mnuRecent->addAction(QStringLiteral("(none)"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < recent.size(); ++i) {
        // The number is also the key that picks the entry. The path is copied into the handler
        // below, so it does not depend on the list read here.
        QAction *action = mnuRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(recent.at(i)));
        action->setObjectName(QStringLiteral("actRecent(%1)").arg(i));
        connect(action, &QAction::triggered, this, [this, path = recent.at(i)] {
            if (mayReplaceScenarios())
                openFile(path);
        });
    }
}

Printout frmLoanScenarios::scenariosPrintout() const
{
    Printout printout;
    printout.title = QStringLiteral("Loan scenarios");
    printout.date = home_.context().platform.today();
    printout.locale = QLocale::system();
    // The rows shown, each section kept on one page where it fits.
    PrintTable table = PrintTableFromModel(*comparison_);
    QList<PrintTable::Group> sections;
    // Row numbers are used for both the printed rows and the model, which needs the table to have
    // one row for each row of the model, in the same order.
    const QList<QStringList> rows = table.groups.value(0).rows;
    for (int row = 0; row < rows.size(); ++row) {
        // A section begins at each heading. The first row begins one in any case, so that last()
        // below has a section to work on. A heading with two rows followed by a heading with one
        // gives groups of three rows and two.
        if (sections.isEmpty() || comparison_->isHeading(row))
            sections.append(PrintTable::Group());
        sections.last().rows << rows.at(row);
    }
    if (!sections.isEmpty())
        table.groups = sections;
    // Each scenario's column aligned as its first figure: a heading has no alignment of its own.
    for (int row = 0; row < comparison_->rowCount(); ++row) {
        if (comparison_->isHeading(row))
            continue;
        // The scenarios' columns are the last ones of the printed table, so counting goes from its
        // end. With 4 alignments and 3 columns in the model, first is 1 and the leading column
        // keeps its alignment; a negative result changes nothing.
        const int first = int(table.alignments.size()) - comparison_->columnCount();
        for (int column = 0; column < comparison_->columnCount() && first >= 0; ++column) {
            const QVariant align = comparison_->index(row, column).data(Qt::TextAlignmentRole);
            table.alignments[first + column] = align.isValid() ? Qt::Alignment(align.toInt()) : Qt::AlignLeft;
        }
        // One row with figures is enough, since the alignment is set for the whole column.
        break;
    }
    printout.blocks << HeadingBlock(printout.title) << TableBlock(table);
    // The chart's data is worked out now and kept in the painting function, so a later change of
    // the scenarios does not alter a printout already made. The -1 asks for no answer panel, and
    // the chart is included whether or not it is unfolded on the window.
    printout.blocks << PictureBlock(QStringLiteral("Every scenario's monthly payment and balance over the years"),
        [scenarios = scenarios::AtAGlanceOf(store_.book().scenarios, -1, printout.locale).chart,
            locale = printout.locale](QPainter &painter, const QRectF &area) {
            // As wide as the page and about half as high, as on screen.
            const QRectF chart(area.topLeft(), QSizeF(area.width(), std::min(area.height(), area.width() * 0.6)));
            // The height is six tenths of the width unless the area is lower: on an area of 700 by
            // 900 the chart takes 420.
            PaintScenariosChart(painter, chart, scenarios, ScenariosChartLook::OnPaper(), locale);
        });
    return printout;
}

void frmLoanScenarios::closeSteps()
{
    // The place is remembered only if it differs from the one given at opening. The geometry of a
    // maximized or minimized window is not one the user chose, so it does not replace the
    // remembered place.
    if (const QMdiSubWindow *window = subWindow())
        if (window->geometry() != placed_ && !window->isMaximized() && !window->isMinimized())
            records_.windowPlace = window->geometry();
    // Before the save, so that the last typed text is in what gets written.
    commitTyping();
    store_.saveInBackground();
    home_.setMarked(MenuItem::LoanScenarios, false);
}

}  // namespace quorvel
