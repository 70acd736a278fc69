// The budget window: its controls, the period view, the entry of expenses, Print, edit and Close.
#include "budget/budget_form.h"

#include <QEvent>

#include "budget/budget_report.h"
#include "budget/budget_texts.h"
#include "budget/report_viewer_form.h"
#include "common/accessibility.h"
#include "common/app_error.h"
#include "common/app_identity.h"
#include "common/error_messages.h"
#include "common/twips.h"
#include "common/window_host.h"

namespace quorvel {

using namespace modQUORVELBudget;

namespace {

// Lays out the budget window and keeps what it shows in step with the shared budget and mortgage
// records. Selecting a period option leads through the option group to RefreshBudgetView, which
// applies the period to the records and then rewrites the captions, figures and summary list from
// them. Typing an expense is a two-step exchange: opening a row switches to the monthly view and
// locks the other rows and the periods, and its Load button stores the amount, redraws and
// unlocks. The controls must exist before they are named, ordered for Tab or wired.
const QColor kWindowYellow(255, 255, 128);
const QColor kGrey(128, 128, 128);
const QColor kYellow(255, 255, 0);
const QColor kLightBlue(192, 192, 255);
const QColor kDarkRed(192, 0, 0);  // expense captions and figures
const QColor kRed(255, 0, 0);  // what is typed into the entry boxes

// Element numbers of the options from top to bottom; the period of each is the period table's
// row at the same place.
constexpr int kOptionElements[kBudgetPeriodCount] = {6, 7, 0, 1, 2, 3, 4, 5, 8, 9};
// This and the monthly constant below are element numbers, not places on screen: element 2 stands
// fifth from the top and element 3 sixth.
constexpr int kBiWeeklyOption = 2;
constexpr int kMonthlyOption = 3;

// Index into cmdBudget. The other two, 0 (edit) and 2 (Close), share one path in cmdBudget_Click.
constexpr int kPrintButton = 1;

// The bold font set here is meant for the frame's caption; the constructor gives the contents the
// window's font once the frames are filled.
Frame *addFrame(QWidget *parent, const QString &name, const QString &caption, QRect twips)
{
    auto *frame = AddControl<Frame>(parent, name, twips, caption);
    frame->setFont(WindowFont(true));
    SetBackground(frame, kLightBlue);
    SetTextColour(frame, Qt::black);
    return frame;
}

// The figures pass Qt::AlignRight so that their digits line up in a column; captions keep the left
// default.
Label *addLabel(QWidget *parent, const QString &name, const QString &caption, QRect twips,
    const QColor &colour = Qt::black, Qt::Alignment align = Qt::AlignLeft)
{
    auto *label = AddLabel(parent, name, caption, twips, align);
    SetTextColour(label, colour);
    return label;
}

CommandButton *addButton(QWidget *parent, const QString &name, const QString &caption, QRect twips)
{
    return AddControl<CommandButton>(parent, name, twips, caption);
}

}  // namespace

// Keeps a reference to the host, not a copy, so the host must outlive this window. The records are
// reached through it each time they are needed.
frmQUORVELBudget::frmQUORVELBudget(WindowHost &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmQUORVELBudget"));
    setWindowTitle(QStringLiteral("Budget Calculator"));
    setClientSizeTwips(15750, 9750);
    SetBackground(this, kWindowYellow);
    setFont(WindowFont());

    // The frame leaves a margin of the grey's yellow surround: 120 twips at the left and top, and
    // 15750 - (120 + 15495) = 135 at the right, likewise 135 below.
    fraBudget = AddControl<Frame>(
        this, QStringLiteral("fraBudget"), TwipsRect(120, 120, 15495, 9495), QStringLiteral("Enter Data..."));
    fraBudget->setFont(WindowFont(true));
    SetBackground(fraBudget, kGrey);
    SetTextColour(fraBudget, kYellow);

    // The build steps hang their frames on fraBudget, so it has to exist first. Together they fill
    // lblBudget 0 to 25, which RefreshBudgetView goes through without a null check.
    buildEntryRows();
    buildPeriodOptions();
    buildSummary();
    buildIncome();
    buildMortgageRows();
    buildRemainder();
    // A frame's bold font is its caption's only: what it holds keeps the window's font.
    SetFrameContentsFont(this, WindowFont());
    // Needs the finished controls, since it pairs figures with captions built by different steps
    // and chains widgets from several frames.
    makeAccessible();
    wireControls();
}

// The sixteen entry rows: a box, its Load button and its caption.
void frmQUORVELBudget::buildEntryRows()
{
    fraBudgetExpense1 = addFrame(fraBudget, QStringLiteral("fraBudgetExpense1"), QStringLiteral("fraBudgetExpense1"),
        TwipsRect(120, 360, 5775, 9015));
    lblBudget[9] = addLabel(fraBudgetExpense1, IndexedName("lblBudget", 9), QStringLiteral("Enter More Data Here..."),
        TwipsRect(240, 480, 5175, 255));
    lblBudget[9]->setFont(WindowFont(true));
    for (int k = 0; k < kEnteredRowCount; ++k) {
        // Rows are 480 twips apart: row 0 starts at 1080, row 1 at 1560 and row 15 at 8280, where
        // its 375-twip box ends at 8655, inside the frame's 9015.
        const int top = 1080 + 480 * k;
        TextBox *box = AddControl<TextBox>(
            fraBudgetExpense1, IndexedName("txtBudgetExpenseItem", k), TwipsRect(360, top, 975, 375));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setText(QStringLiteral("0"));
        SetTextColour(box, kRed);
        txtBudgetExpenseItem[k] = box;
        cmdLoadb[k] = addButton(
            fraBudgetExpense1, IndexedName("cmdLoadb", k), QStringLiteral("Load..."), TwipsRect(1440, top, 735, 375));
        // The entered rows follow the mortgage rows in the expense numbering, so box k is expense
        // row kFirstEnteredRow + k. The captions set here last until the first refresh replaces
        // them.
        const int row = kFirstEnteredRow + k;
        const QString caption = k == 9 ? QStringLiteral("Eatingout") : ExpenseRowName(row);
        // Entry captions take lblBudget 10 to 25; the numbers below 10 belong to the heading, the
        // income and the mortgage rows. nameEntryRows relies on the same offset of 10.
        lblBudget[10 + k] = addLabel(
            fraBudgetExpense1, IndexedName("lblBudget", 10 + k), caption, TwipsRect(2280, top, 3255, 255), kDarkRed);
    }
}

// The ten periods, by their element numbers.
void frmQUORVELBudget::buildPeriodOptions()
{
    fraBudgetDataEntry = addFrame(fraBudget, QStringLiteral("fraBudgetDataEntry"),
        QStringLiteral("How would you like to view your data?"), TwipsRect(6000, 360, 3495, 4215));
    optBudgetGroup = new OptionGroup(this);
    for (int place = 0; place < kBudgetPeriodCount; ++place) {
        // Place decides the position and the row of the period table, element decides the name and
        // the number the group reports. Place 0 is element 6, so optBudget[6] is the top button.
        const int element = kOptionElements[place];
        auto *option = AddControl<QRadioButton>(fraBudgetDataEntry, IndexedName("optBudget", element),
            TwipsRect(360, 480 + 360 * place, 1695, 255), QString(BudgetPeriods()[place].caption));
        option->setFocusPolicy(Qt::StrongFocus);
        optBudgetGroup->add(option, element);
        optBudget[element] = option;
    }
}

// The summary list, Print and Close.
void frmQUORVELBudget::buildSummary()
{
    fraBudgetSummary = addFrame(
        fraBudget, QStringLiteral("fraBudgetSummary"), QStringLiteral("Summary"), TwipsRect(6000, 5040, 3495, 4335));
    lstSummary
        = AddControl<QListWidget>(fraBudgetSummary, QStringLiteral("lstSummary"), TwipsRect(240, 720, 3015, 2790));
    QPalette listPalette = lstSummary->palette();
    listPalette.setColor(QPalette::Base, kYellow);
    // The design's black goes with the design's yellow, whatever the desktop's text colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        listPalette.setColor(group, QPalette::Text, Qt::black);
    lstSummary->setPalette(listPalette);
    // Mouse events inside a list widget go to its viewport, not to the list itself, so the filter
    // has to sit there for eventFilter to see double-clicks.
    lstSummary->viewport()->installEventFilter(this);
    cmdBudget[1] = addButton(
        fraBudgetSummary, IndexedName("cmdBudget", 1), QStringLiteral("&Print..."), TwipsRect(1560, 3600, 855, 495));
    cmdBudget[1]->setToolTip(QStringLiteral("Print Data..."));
    cmdBudget[2] = addButton(
        fraBudgetSummary, IndexedName("cmdBudget", 2), QStringLiteral("C&lose"), TwipsRect(2400, 3600, 855, 495));
    cmdBudget[2]->setToolTip(QStringLiteral("Close Budget Calculator..."));
}

// Gross income, tax and net income.
void frmQUORVELBudget::buildIncome()
{
    fraBudgetIncome = addFrame(fraBudget, QStringLiteral("fraBudgetIncome"), QStringLiteral("fraBudgetIncome"),
        TwipsRect(9600, 360, 5775, 2055));
    lblBudGross = addLabel(fraBudgetIncome, QStringLiteral("lblBudGross"), QString(), TwipsRect(480, 360, 1815, 375),
        Qt::black, Qt::AlignRight);
    lblBudget[4] = addLabel(
        fraBudgetIncome, IndexedName("lblBudget", 4), QStringLiteral("Gross Salary"), TwipsRect(2400, 360, 3135, 255));
    lblBudget[6] = addLabel(fraBudgetIncome, IndexedName("lblBudget", 6), QStringLiteral("minus:"),
        TwipsRect(480, 960, 495, 255), kDarkRed);
    lblbTax = addLabel(fraBudgetIncome, QStringLiteral("lblbTax"), QString(), TwipsRect(1080, 840, 1215, 375), kDarkRed,
        Qt::AlignRight);
    lblBudget[7] = addLabel(
        fraBudgetIncome, IndexedName("lblBudget", 7), QStringLiteral("Tax"), TwipsRect(2400, 840, 3135, 255));
    Line1 = new LineShape(TwipsPoint(480, 1320), TwipsPoint(4200, 1320), Qt::black, 3, fraBudgetIncome);
    Line1->setObjectName(QStringLiteral("Line1"));
    lblNetRemaining = addLabel(fraBudgetIncome, QStringLiteral("lblNetRemaining"), QString(),
        TwipsRect(480, 1440, 1815, 375), Qt::black, Qt::AlignRight);
    lblNetRemaining->setFont(WindowFont(true));
    lblBudget[8] = addLabel(
        fraBudgetIncome, IndexedName("lblBudget", 8), QStringLiteral("Net Income"), TwipsRect(2400, 1440, 3135, 255));
}

// The rows that come from the mortgage, and edit.
void frmQUORVELBudget::buildMortgageRows()
{
    fraBudgetExpense0 = addFrame(fraBudget, QStringLiteral("fraBudgetExpense0"), QStringLiteral("fraBudgetExpense0"),
        TwipsRect(9600, 2880, 5775, 3135));
    const QString mortgageCaptions[kFirstEnteredRow]
        = {ExpenseRowName(0), ExpenseRowName(1), ExpenseRowName(2), ExpenseRowName(3), QStringLiteral("Other")};
    for (int j = 0; j < kFirstEnteredRow; ++j) {
        const int top = 360 + 480 * j;
        lblBudgetExpenseItem[j] = addLabel(fraBudgetExpense0, IndexedName("lblBudgetExpenseItem", j), QString(),
            TwipsRect(360, top, 975, 375), kDarkRed, Qt::AlignRight);
        // Number 4 is taken by the Gross Salary caption, so the last mortgage row skips it: rows 0
        // to 3 use labels 0 to 3 and row 4 uses label 5. makeAccessible repeats this mapping.
        const int caption = j < 4 ? j : 5;
        lblBudget[caption] = addLabel(fraBudgetExpense0, IndexedName("lblBudget", caption), mortgageCaptions[j],
            TwipsRect(1440, top, 4095, 255), kDarkRed);
    }
    cmdBudget[0] = addButton(
        fraBudgetExpense0, IndexedName("cmdBudget", 0), QStringLiteral("&edit..."), TwipsRect(4800, 2280, 855, 495));
    cmdBudget[0]->setToolTip(QStringLiteral("go back and change mortgage details..."));
}

// The total of the expenses and what remains.
void frmQUORVELBudget::buildRemainder()
{
    fraBugetItems = addFrame(
        fraBudget, QStringLiteral("fraBugetItems"), QStringLiteral("Frame1"), TwipsRect(9600, 6360, 5775, 3015));
    Line2[2] = new LineShape(TwipsPoint(360, 960), TwipsPoint(4080, 960), Qt::black, 3, fraBugetItems);
    Line2[2]->setObjectName(IndexedName("Line2", 2));
    lblBudgetExpenseTotal = addLabel(fraBugetItems, QStringLiteral("lblBudgetExpenseTotal"), QString(),
        TwipsRect(360, 1080, 1815, 375), kDarkRed, Qt::AlignRight);
    lblBudgetExpenseTotal->setFont(WindowFont(true));
    lbl01 = addLabel(fraBugetItems, QStringLiteral("lbl01"), QStringLiteral("total expenses"),
        TwipsRect(2280, 1140, 1215, 255), kDarkRed);
    lbl01->setFont(WindowFont(false, true));
    Line2[0] = new LineShape(TwipsPoint(360, 1560), TwipsPoint(4080, 1560), Qt::black, 3, fraBugetItems);
    Line2[0]->setObjectName(IndexedName("Line2", 0));
    lblBudgetInfo = addLabel(fraBugetItems, QStringLiteral("lblBudgetInfo"), QString(), TwipsRect(360, 2160, 5175, 375),
        Qt::black, Qt::AlignRight);
    lblBudgetInfo->setFont(WindowFont(true));
}

void frmQUORVELBudget::makeAccessible()
{
    // Each figure is known by the caption beside it; the captions follow the period.
    for (int j = 0; j < kFirstEnteredRow; ++j)
        NameAfterHeading(lblBudgetExpenseItem[j], lblBudget[j < 4 ? j : 5]);
    NameAfterHeading(lblBudGross, lblBudget[4]);
    NameAfterHeading(lblbTax, lblBudget[7]);
    NameAfterHeading(lblNetRemaining, lblBudget[8]);
    NameAfterHeading(lblBudgetExpenseTotal, lbl01);
    // This line has no caption label of its own, so it is named after the frame, whose caption
    // changes with the period.
    NameAfterHeading(lblBudgetInfo, fraBugetItems);
    NameAfterCaptions({{lstSummary, fraBudgetSummary}});
    nameEntryRows();

    // Reading order, column by column: the entry rows, the periods, the summary, then edit.
    QList<QWidget *> order;
    // Each box is followed by its own Load button. Qt passes over disabled widgets when tabbing,
    // so a Load button is only a stop while its row is open.
    for (int k = 0; k < kEnteredRowCount; ++k)
        order << txtBudgetExpenseItem[k] << cmdLoadb[k];
    for (int element : kOptionElements)
        order << optBudget[element];
    order << lstSummary << cmdBudget[1] << cmdBudget[2] << cmdBudget[0];
    // The order list must be complete here, since the chain is what Tab follows in place of the
    // order of creation.
    SetTabChain(order);
}

void frmQUORVELBudget::wireControls()
{
    // Gives the keyboard the same action as the double-click that eventFilter catches.
    RunOnEnter(lstSummary, [this] { lstSummary_DblClick(); });
    for (int k = 0; k < kEnteredRowCount; ++k) {
        connect(txtBudgetExpenseItem[k], &TextBox::clicked, this, [this, k] { txtBudgetExpenseItem_Click(k); });
        // Without a mouse, Enter opens the entry as the click does, and once it is open presses Load.
        connect(txtBudgetExpenseItem[k], &TextBox::keyDown, this, [this, k](int key) {
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return;
            // Whether Load is enabled tells if the row is open. On the first Enter it is disabled,
            // so the row opens; on the next it is enabled, so the amount is stored.
            if (cmdLoadb[k]->isEnabled())
                cmdLoadb[k]->click();
            else
                txtBudgetExpenseItem_Click(k);
        });
        connect(cmdLoadb[k], &QPushButton::clicked, this, [this, k] { cmdLoadb_Click(k); });
    }
    // The group reports an element number, which optBudget_Click turns into a period before
    // refreshing.
    connect(optBudgetGroup, &OptionGroup::selected, this, &frmQUORVELBudget::optBudget_Click);
    for (int i = 0; i < 3; ++i)
        connect(cmdBudget[i], &QPushButton::clicked, this, [this, i] { cmdBudget_Click(i); });
}

// Finds the place of an element number and takes the period from the same place in the table:
// option 3 is found at place 5, so it gives the table's sixth period. A number not in the list
// raises an error instead of falling back to a period.
BudgetPeriod frmQUORVELBudget::PeriodOfOption(int index)
{
    for (int place = 0; place < kBudgetPeriodCount; ++place)
        if (kOptionElements[place] == index)
            return BudgetPeriods()[place].period;
    RaiseError(ErrorNumber::SubscriptOutOfRange);
}

// Marks the budget as monthly before the form is loaded, and selects the option before the window
// is shown.
void frmQUORVELBudget::OpenInMonthlyPeriod(WindowHost &home)
{
    home.context().state.budget.blnMonthly = true;
    home.loadForm<frmQUORVELBudget>().optBudgetGroup->select(kMonthlyOption);
    home.showForm<frmQUORVELBudget>();
}

// Takes the monthly figures from the mortgage as it stands at loading.
void frmQUORVELBudget::formLoad()
{
    moveToTwips(240, 240);
    AppRecords &state = home_.context().state;
    CaptureMonthlyFigures(state.budget, state.mortgage);
}

void frmQUORVELBudget::optBudget_Click(int index)
{
    RefreshBudgetView(PeriodOfOption(index));
}

// Redraws the whole window for one period. It also changes the shared budget record, so anything
// that needs the previous period's wording must read it before calling this.
void frmQUORVELBudget::RefreshBudgetView(BudgetPeriod period)
{
    AppRecords &state = home_.context().state;
    // Comes first because the captions, totals and texts below are all built from the record it
    // updates.
    ApplyBudgetPeriod(state.budget, state.mortgage, period);

    const BudgetCaptions captions = BuildBudgetCaptions(state.budget);
    fraBugetItems->setCaption(captions.fraBugetItems);
    fraBudgetIncome->setCaption(captions.fraBudgetIncome);
    fraBudgetExpense0->setCaption(captions.fraBudgetExpense0);
    fraBudgetExpense1->setCaption(captions.fraBudgetExpense1);
    for (int i = 0; i < 26; ++i) {
        // Each caption keeps to its one line; the font starts from the design's for every period.
        lblBudget[i]->setFont(WindowFont(i == 9));
        // Text goes in after the font is reset and before the fitting, which has to measure the
        // new caption in the full-size font. Otherwise a caption once shrunk could stay small for
        // a shorter text.
        lblBudget[i]->setText(captions.lblBudget[i]);
        FitOnOneLine(lblBudget[i]);
    }

    // Follows the caption loop, because the accessible names are taken from the captions just set.
    nameEntryRows();

    // No row is open after a redraw, so no Load button may be pressed. txtBudgetExpenseItem_Click
    // enables one again.
    for (CommandButton *load : cmdLoadb)
        load->setEnabled(false);

    // The totals are worked out before the texts are built, so that the figures shown belong to
    // the period just applied.
    ComputeBudgetTotals(state.budget, state.mortgage);
    const BudgetFigureTexts figures = BuildFigureTexts(state.budget, state.mortgage);
    lblBudGross->setText(figures.lblBudGross);
    lblbTax->setText(figures.lblbTax);
    lblBudgetExpenseTotal->setText(figures.lblBudgetExpenseTotal);
    lblNetRemaining->setText(figures.lblNetRemaining);
    for (int j = 0; j < kFirstEnteredRow; ++j)
        lblBudgetExpenseItem[j]->setText(figures.lblBudgetExpenseItem[j]);
    for (int k = 0; k < kEnteredRowCount; ++k)
        txtBudgetExpenseItem[k]->showText(figures.txtBudgetExpenseItem[k]);
    lblBudgetInfo->setText(figures.lblBudgetInfo);

    // addItems appends, so without clearing, the lines of the previous period would stay above the
    // new ones.
    lstSummary->clear();
    lstSummary->addItems(BuildBudgetSummaryLines(state.budget, state.mortgage));
}

void frmQUORVELBudget::nameEntryRows()
{
    for (int k = 0; k < kEnteredRowCount; ++k) {
        NameAfterCaptions({{txtBudgetExpenseItem[k], lblBudget[10 + k]}});
        // The sixteen buttons all read "Load...", so the description carries the row's caption to
        // tell them apart.
        cmdLoadb[k]->setAccessibleDescription(CaptionOf(lblBudget[10 + k]));
    }
}

void frmQUORVELBudget::txtBudgetExpenseItem_Click(int index)
{
    optBudgetGroup->select(kMonthlyOption);
    txtBudgetExpenseItem[index]->emptyOnEntry();
    for (int k = 0; k < kEnteredRowCount; ++k) {
        txtBudgetExpenseItem[k]->setEnabled(k == index);
        cmdLoadb[k]->setEnabled(k == index);
    }
    fraBudgetDataEntry->setEnabled(false);
}

void frmQUORVELBudget::cmdLoadb_Click(int index)
{
    AppContext &context = home_.context();
    // The message names the period that was shown when the button was pressed.
    const QString opening = LoadMessageOpening(context.state.budget);
    // An entry loaded with nothing typed since its click emptied the box keeps the row's figure:
    // the box was emptied for a new amount, and none came (Enter twice, or a click by mistake).
    const double value = txtBudgetExpenseItem[index]->takeBackUnchangedText()
        ? context.state.budget.dblBaseExpense[kFirstEnteredRow + index]
        : StoreMonthlyExpense(context.state.budget, index, txtBudgetExpenseItem[index]->text());
    // Through another period, so that "monthly" is shown anew although it is selected already.
    optBudgetGroup->select(kBiWeeklyOption);
    optBudgetGroup->select(kMonthlyOption);
    context.messages.show({MessageIcon::Information, appIdentity().title, LoadedMessage(opening, value)});
    for (TextBox *box : txtBudgetExpenseItem)
        box->setEnabled(true);
    fraBudgetDataEntry->setEnabled(true);
}

void frmQUORVELBudget::cmdBudget_Click(int index)
{
    AppContext &context = home_.context();
    guarded(context.messages, StandardErrorForm(), [&] {
        // Both edit (0) and Close (2) end here: going back to the mortgage details is simply
        // closing this window.
        if (index != kPrintButton) {
            closeWindow();
            return;
        }
        // A failed writing has shown its own message; the viewer still shows the file as it stands.
        const bool written
            = WriteBudgetReport(context.state.budget, context.state.mortgage, context.platform, context.messages);
        frmPrinterFriendly &viewer = ShowReportViewer(home_);
        // The tooltip is set only when the report was written by this press, not when the viewer
        // shows whatever the file already held.
        if (written)
            viewer.txttheFile->setToolTip(kReportViewerTooltip);
    });
}

// Reached by a double-click through eventFilter and by Enter through RunOnEnter. The window only
// sends the signal; the response belongs to whoever is connected.
void frmQUORVELBudget::lstSummary_DblClick()
{
    emit letterRequested(1);
}

void frmQUORVELBudget::closeSteps()
{
    emit closed();
}

// Acts on the double-click without consuming it: the event still goes to ChildForm, whose answer
// decides whether the list receives it.
bool frmQUORVELBudget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstSummary->viewport() && event->type() == QEvent::MouseButtonDblClick)
        lstSummary_DblClick();
    return ChildForm::eventFilter(watched, event);
}

}  // namespace quorvel
