// The payment schedule window: its controls, field help, and moving texts in and out of the core.
#include "schedule/schedule_form.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/accessibility.h"
#include "common/added_window_look.h"
#include "common/figure_box.h"
#include "common/help_window.h"
#include "common/platform.h"
#include "common/twips.h"
#include "common/window_host.h"
#include "schedule/schedule_help_texts.h"
#include "schedule/schedule_printout.h"
#include "schedule/schedule_texts.h"

namespace quorvel {

namespace {

Label *Caption(QWidget *parent, const char *name, const char *text)
{
    auto *label = AddLaidOut<Label>(parent, name, QString::fromLatin1(text));
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A date box that Tab leaves at once, as every other box, instead of going through day, month and
// year. While the user types, a full part moves on to the next part, as a separator does; a
// separator typed just after such a move is the one already passed, so it moves no further.
class DateBox : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString text = event->text();
        const bool digit = text.size() == 1 && text.front().isDigit();
        const bool separator = text.size() == 1 && text.front().isPrint() && !digit;
        if (separator && justMovedOn_) {
            justMovedOn_ = false;
            event->accept();
            return;
        }
        const Section before = currentSection();
        typing_ = true;
        QDateEdit::keyPressEvent(event);
        typing_ = false;
        justMovedOn_ = digit && currentSection() != before;
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        justMovedOn_ = false;
        QDateEdit::focusOutEvent(event);
    }
    bool focusNextPrevChild(bool next) override
    {
        // The date edit moves between its parts through this too, while it handles a key.
        return typing_ ? QDateEdit::focusNextPrevChild(next) : QWidget::focusNextPrevChild(next);
    }

private:
    bool typing_ = false;
    bool justMovedOn_ = false;
};

TextBox *AmountBox(QWidget *parent, const char *name)
{
    auto *box = AddLaidOut<FigureBox>(parent, name);
    box->setAlignment(Qt::AlignRight);
    box->setPlaceholderText(QStringLiteral("0"));
    // Room for an amount such as 9,999,999.99 and the box's frame.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("9,999,999.99")) + 12);
    return box;
}

}  // namespace

frmPaymentSchedule::frmPaymentSchedule(WindowHost &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmPaymentSchedule"));
    setWindowTitle(QStringLiteral("Payment Schedule"));
    setFont(WindowFont());

    auto *layout = new QVBoxLayout(this);
    SetAddedWindowLook(this, layout);
    const QFont bold = HeadingFont();
    lblHeading = AddLaidOut<Label>(this, "lblHeading", QString());
    lblHeading->setFont(bold);
    cmdFollowCalculator
        = AddLaidOut<CommandButton>(this, "cmdFollowCalculator", QStringLiteral("&Follow the mortgage calculator"));
    layout->addWidget(lblHeading);
    for (QWidget *scenarioOnly : std::initializer_list<QWidget *> {lblHeading, cmdFollowCalculator})
        scenarioOnly->hide();
    lblMessage = AddLaidOut<Label>(this, "lblMessage", QString());
    lblMessage->setFont(bold);
    cmdOpenMortgage
        = AddLaidOut<CommandButton>(this, "cmdOpenMortgage", QStringLiteral("Open the &Mortgage Calculator"));
    // The line keeps its height with or without a message or the button, so nothing below moves.
    lblMessage->setMinimumHeight(std::max(QFontMetrics(bold).height(), cmdOpenMortgage->sizeHint().height()));
    // The two buttons are never shown together: the second only while a scenario is shown.
    auto *messageRow = new QHBoxLayout;
    messageRow->addWidget(lblMessage, 1);
    messageRow->addWidget(cmdOpenMortgage);
    messageRow->addWidget(cmdFollowCalculator);
    layout->addLayout(messageRow);
    layout->addWidget(buildInputs());
    // The results straight in the window's column, so that the lines that wrap count in its least height.
    buildResults(layout);

    wireHelp();
    // Reading order for the Tab key.
    SetTabChain({cmdFollowCalculator, cmdOpenMortgage, dtpStart, chkEveryTwoWeeks, txtMonthlyExtra, spnMonthlyFrom,
        txtYearlyExtra, cmbYearlyMonth, txtOneOffExtra, spnOneOffMonth, cmdAddOneOff, lstOneOffs, cmdRemoveOneOff,
        optView[0], optView[1], tblSchedule, chtSchedule});
    const auto caption = [this](const char *name) { return findChild<QLabel *>(QString::fromLatin1(name)); };
    NameAfterCaptions({{dtpStart, caption("lblStart")}, {txtMonthlyExtra, caption("lblMonthlyExtra")},
        {spnMonthlyFrom, caption("lblMonthlyFrom")}, {txtYearlyExtra, caption("lblYearlyExtra")},
        {cmbYearlyMonth, caption("lblYearlyMonth")}, {txtOneOffExtra, caption("lblOneOffExtra")},
        {spnOneOffMonth, caption("lblOneOffMonth")}, {lstOneOffs, caption("lblOneOffs")}});
    // The edit field inside a date or number box has the focus, so it carries the box's name too.
    for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *> {dtpStart, spnMonthlyFrom, spnOneOffMonth})
        if (auto *edit = box->findChild<QLineEdit *>())
            edit->setAccessibleName(box->accessibleName());
    // The result labels are known by their texts, which say what they are ("Monthly payment: ...").
    tblSchedule->setAccessibleName(QStringLiteral("Payment schedule"));
    addPrintCommands();

    const auto follow = [this] { recompute(); };
    connect(dtpStart, &QDateEdit::dateChanged, this, follow);
    connect(chkEveryTwoWeeks, &QCheckBox::toggled, this, [this](bool on) {
        fraExtras->setEnabled(!on);
        recompute();
    });
    for (TextBox *box : {txtMonthlyExtra, txtYearlyExtra})
        connect(box, &QLineEdit::textChanged, this, [this, box] { recompute(box); });
    // Typing a one-off computes nothing yet, but ends the note on the last edit.
    connect(txtOneOffExtra, &QLineEdit::textChanged, this, [this] {
        if (!problemShown_)
            lblMessage->clear();
    });
    connect(spnMonthlyFrom, &QSpinBox::valueChanged, this, follow);
    connect(cmbYearlyMonth, &QComboBox::currentIndexChanged, this, follow);
    connect(cmdAddOneOff, &QPushButton::clicked, this, &frmPaymentSchedule::cmdAddOneOff_Click);
    // Enter in the one-off box adds it, as the Add button beside it does.
    connect(txtOneOffExtra, &TextBox::keyDown, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            cmdAddOneOff_Click();
    });
    connect(cmdRemoveOneOff, &QPushButton::clicked, this, &frmPaymentSchedule::cmdRemoveOneOff_Click);
    connect(cmdOpenMortgage, &QPushButton::clicked, this, &frmPaymentSchedule::mortgageCalculatorRequested);
    connect(cmdFollowCalculator, &QPushButton::clicked, this, &frmPaymentSchedule::followCalculator);
    connect(viewGroup, &OptionGroup::selected, this, [this](int id) {
        model->setView(id == 0 ? ScheduleView::Payments : ScheduleView::Years);
        fitColumns();
        (id == 0 ? actByPayment : actByYear)->setChecked(true);
    });
}

QWidget *frmPaymentSchedule::buildInputs()
{
    auto *inputs = new QWidget(this);
    auto *row = new QHBoxLayout(inputs);
    row->setContentsMargins(0, 0, 0, 0);

    fraLoan = AddLaidOut<Frame>(inputs, "fraLoan", QStringLiteral("Loan"));
    auto *loan = new QGridLayout(fraLoan);
    loan->addWidget(Caption(fraLoan, "lblStart", "Loan starts on:"), 0, 0);
    dtpStart = AddLaidOut<DateBox>(fraLoan, "dtpStart");
    dtpStart->setCalendarPopup(true);
    dtpStart->setDateRange(QDate(1900, 1, 1), QDate(2200, 12, 31));
    QString format = locale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    dtpStart->setDisplayFormat(format);
    loan->addWidget(dtpStart, 0, 1);
    chkEveryTwoWeeks = AddLaidOut<QCheckBox>(fraLoan, "chkEveryTwoWeeks", QStringLiteral("Pay every &two weeks"));
    chkEveryTwoWeeks->setFocusPolicy(Qt::StrongFocus);
    chkEveryTwoWeeks->setToolTip(QStringLiteral("Half the monthly payment every 14 days, 26 times a year"));
    loan->addWidget(chkEveryTwoWeeks, 1, 0, 1, 2);
    loan->setRowStretch(2, 1);
    row->addWidget(fraLoan);

    fraExtras = AddLaidOut<Frame>(inputs, "fraExtras", QStringLiteral("Extra payments"));
    auto *extras = new QGridLayout(fraExtras);
    extras->addWidget(Caption(fraExtras, "lblMonthlyExtra", "Extra every month: $"), 0, 0);
    txtMonthlyExtra = AmountBox(fraExtras, "txtMonthlyExtra");
    extras->addWidget(txtMonthlyExtra, 0, 1);
    extras->addWidget(Caption(fraExtras, "lblMonthlyFrom", "from payment no.:"), 0, 2);
    spnMonthlyFrom = AddLaidOut<QSpinBox>(fraExtras, "spnMonthlyFrom");
    extras->addWidget(spnMonthlyFrom, 0, 3);

    extras->addWidget(Caption(fraExtras, "lblYearlyExtra", "Extra once a year: $"), 1, 0);
    txtYearlyExtra = AmountBox(fraExtras, "txtYearlyExtra");
    extras->addWidget(txtYearlyExtra, 1, 1);
    extras->addWidget(Caption(fraExtras, "lblYearlyMonth", "in:"), 1, 2);
    cmbYearlyMonth = AddLaidOut<QComboBox>(fraExtras, "cmbYearlyMonth");
    for (int month = 1; month <= 12; ++month)
        cmbYearlyMonth->addItem(QLocale(QLocale::English, QLocale::UnitedStates).standaloneMonthName(month));
    extras->addWidget(cmbYearlyMonth, 1, 3);

    extras->addWidget(Caption(fraExtras, "lblOneOffExtra", "One-off extra: $"), 2, 0);
    txtOneOffExtra = AmountBox(fraExtras, "txtOneOffExtra");
    extras->addWidget(txtOneOffExtra, 2, 1);
    extras->addWidget(Caption(fraExtras, "lblOneOffMonth", "with payment no.:"), 2, 2);
    spnOneOffMonth = AddLaidOut<QSpinBox>(fraExtras, "spnOneOffMonth");
    extras->addWidget(spnOneOffMonth, 2, 3);
    cmdAddOneOff = AddLaidOut<CommandButton>(fraExtras, "cmdAddOneOff", QStringLiteral("&Add"));
    extras->addWidget(cmdAddOneOff, 2, 4);
    for (QSpinBox *number : {spnMonthlyFrom, spnOneOffMonth})
        number->setRange(1, kMaxScheduleMonths);

    // The one-offs added so far beside the boxes, with Remove under them, so the inputs take three
    // lines of the window's height and leave the rest to the table and the chart.
    Label *oneOffsCaption = Caption(fraExtras, "lblOneOffs", "One-off extras:");
    oneOffsCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    extras->addWidget(oneOffsCaption, 0, 5);
    lstOneOffs = AddLaidOut<QListWidget>(fraExtras, "lstOneOffs");
    lstOneOffs->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Payment 1200: $9,999,999.99")));
    lstOneOffs->setMinimumHeight(fontMetrics().height() * 2);
    extras->addWidget(lstOneOffs, 1, 5, 2, 2);
    cmdRemoveOneOff = AddLaidOut<CommandButton>(fraExtras, "cmdRemoveOneOff", QStringLiteral("&Remove"));
    extras->addWidget(cmdRemoveOneOff, 0, 6);
    extras->setColumnStretch(1, 1);
    extras->setColumnStretch(5, 2);
    row->addWidget(fraExtras, 1);
    return inputs;
}

void frmPaymentSchedule::buildResults(QVBoxLayout *column)
{
    QWidget *results = this;
    lblPayment = AddLaidOut<Label>(results, "lblPayment", QString());
    lblPayment->setFont(HeadingFont());
    lblTablePayment = AddLaidOut<Label>(results, "lblTablePayment", QString());
    lblSavings = AddLaidOut<Label>(results, "lblSavings", QString());
    // The views at the end of the payment's line.
    auto *viewRow = new QHBoxLayout;
    viewRow->addWidget(lblPayment, 1);
    viewGroup = new OptionGroup(this);
    const char *const views[] = {"By &payment", "By &year"};
    for (int i = 0; i < 2; ++i) {
        optView[i]
            = AddControl<QRadioButton>(results, IndexedName("optView", i), QRect(), QString::fromLatin1(views[i]));
        optView[i]->setFocusPolicy(Qt::StrongFocus);
        viewGroup->add(optView[i], i);
        viewRow->addWidget(optView[i]);
    }
    column->addLayout(viewRow);
    for (Label *text : {lblTablePayment, lblSavings})
        column->addWidget(text);

    auto *split = new QSplitter(Qt::Horizontal, results);
    split->setObjectName(QStringLiteral("splSchedule"));
    split->setChildrenCollapsible(false);
    model = new PaymentScheduleModel(locale(), this);
    tblSchedule = AddLaidOut<QTableView>(split, "tblSchedule");
    tblSchedule->setModel(model);
    tblSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSchedule->setSelectionMode(QAbstractItemView::SingleSelection);
    tblSchedule->setTabKeyNavigation(false);  // Tab goes on to the chart; the arrows move in the table
    tblSchedule->verticalHeader()->hide();
    tblSchedule->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblSchedule->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tblSchedule->setAlternatingRowColors(true);
    tblSchedule->setContextMenuPolicy(Qt::ActionsContextMenu);
    chtSchedule = AddLaidOut<ScheduleChart>(split, "chtSchedule", locale());
    split->addWidget(tblSchedule);
    split->addWidget(chtSchedule);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    column->addWidget(split, 1);
    lblTotals = AddLaidOut<Label>(results, "lblTotals", QString());
    lblTotals->setFont(WindowFont(true));
    column->addWidget(lblTotals);

    // The views as commands too, the first of the window's commands and of the table's menu.
    actByPayment = new QAction(QStringLiteral("Show by payment"), this);
    actByYear = new QAction(QStringLiteral("Show by year"), this);
    // One view is shown, so one is ticked.
    auto *shownView = new QActionGroup(this);
    for (QAction *view : {actByPayment, actByYear}) {
        view->setCheckable(true);
        shownView->addAction(view);
        addScheduleCommand(view);
    }
    actByPayment->setChecked(true);
    actByPayment->setObjectName(QStringLiteral("actByPayment"));
    actByYear->setObjectName(QStringLiteral("actByYear"));
    connect(actByPayment, &QAction::triggered, this, [this] { viewGroup->select(0); });
    connect(actByYear, &QAction::triggered, this, [this] { viewGroup->select(1); });
}

void frmPaymentSchedule::fitColumns()
{
    // Each column as wide as its widest text or its heading, measured once rather than cell by cell.
    // The table takes the width of all its columns where the window has it; at its least, that of
    // the loan's own (number to balance), a scenario's costs then within its scroll bar; the chart
    // takes the rest.
    const QFontMetrics metrics = tblSchedule->fontMetrics();
    const int padding = 2 * metrics.averageCharWidth();
    QHeaderView *header = tblSchedule->horizontalHeader();
    const int frame = 2 * tblSchedule->frameWidth() + tblSchedule->verticalScrollBar()->sizeHint().width();
    int all = frame, loan = frame;
    for (int column = 0; column < model->columnCount(); ++column) {
        int wanted = header->sectionSizeHint(column);
        for (const QString &sample : model->widthSamples(column))
            wanted = std::max(wanted, metrics.horizontalAdvance(sample) + padding);
        header->resizeSection(column, wanted);
        all += wanted;
        if (column <= PaymentScheduleModel::Balance)
            loan += wanted;
    }
    tblSchedule->setMinimumWidth(loan);
    if (all != tableWidth_) {
        // Only when the columns change, so a splitter the user moved stays where it is.
        tableWidth_ = all;
        auto *split = static_cast<QSplitter *>(tblSchedule->parentWidget());
        const int room = split->width() - split->handleWidth() - chtSchedule->minimumSizeHint().width();
        const int table = std::clamp(room, loan, all);
        split->setSizes({table, std::max(split->width() - split->handleWidth() - table, 1)});
    }
}

void frmPaymentSchedule::addScheduleCommand(QAction *command)
{
    command->setShortcutContext(Qt::WindowShortcut);
    addAction(command);
    tblSchedule->addAction(command);
}

void frmPaymentSchedule::addPrintCommands()
{
    commands = new PrintCommands(
        this, home_.context(), [this] { return schedulePrintout(); }, QStringLiteral("Payment schedule"));
    commands->addTableCommands(model, [this] {
        WorkbookAbout about;
        about.title = QStringLiteral("Payment schedule");
        try {
            const SchedulePlan plan = PlanSchedule(home_.context().state.mortgage, readInputs(), locale());
            about.facts = ScheduleFacts(plan, readInputs(), locale());
            about.charts = {ScheduleYearsChart(plan)};
        } catch (const ScheduleProblem &) {
            // No loan to state: the sheet names the table alone.
        }
        return about;
    });
    commands->suggestFileName([this] {
        try {
            const SchedulePlan plan = PlanSchedule(home_.context().state.mortgage, readInputs(), locale());
            return ScheduleFileName(&plan, locale());
        } catch (const ScheduleProblem &) {
            return ScheduleFileName(nullptr, locale());
        }
    });
    // How the years go on paper: asked in the print and paper dialogs.
    pagePerYearChoice_ = commands->addPrintChoice(kPagePerYearChoice);
    paidToDateChoice_ = commands->addPrintChoice(kPaidToDateChoice);
    // The chosen years alone, one more of the window's commands.
    auto *years = new QAction(QStringLiteral("Print &Years..."), this);
    years->setObjectName(QStringLiteral("mnuPrintYears"));
    connect(years, &QAction::triggered, this, &frmPaymentSchedule::printYears);
    commands->addCommand(years);
    // After the views in the table's menu, set apart from them.
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    tblSchedule->addAction(separator);
    for (QAction *command : commands->actions())
        addScheduleCommand(command);
    AddContextMenuKey(tblSchedule);
}

Printout frmPaymentSchedule::schedulePrintout(const std::optional<std::pair<int, int>> &years) const
{
    std::optional<SchedulePlan> plan;
    try {
        plan = PlanSchedule(home_.context().state.mortgage, readInputs(), locale());
    } catch (const ScheduleProblem &) {
        // The window shows the problem in its message, which the printout carries instead.
    }
    const QList<WorkbookFact> facts = plan ? ScheduleFacts(*plan, readInputs(), locale()) : QList<WorkbookFact>();
    return SchedulePrintout(facts,
        {lblMessage->text(), lblPayment->text(), lblTablePayment->text(), lblSavings->text()}, *model,
        lblTotals->text(), plan, home_.context().platform.today(), locale(), years,
        {commands->printChoice(pagePerYearChoice_), commands->printChoice(paidToDateChoice_)});
}

bool frmPaymentSchedule::printYears()
{
    const PaymentSchedule &shown = model->schedule();
    if (shown.rows.empty())
        return commands->print();
    const std::optional<std::pair<int, int>> years
        = home_.context().printDialogs.chooseRange(this, QStringLiteral("Print Years"), QStringLiteral("year"),
            shown.rows.front().date.year(), shown.payoffDate().year());
    if (!years)
        return false;
    return commands->printPrintout(
        QStringLiteral("Print &Years..."), [this, years] { return schedulePrintout(years); });
}

void frmPaymentSchedule::wireHelp()
{
    const ScheduleHelpTexts help = BuildScheduleHelpTexts();
    const QList<QPair<QWidget *, QString>> fields {{dtpStart, help.dtpStart}, {chkEveryTwoWeeks, help.chkEveryTwoWeeks},
        {txtMonthlyExtra, help.txtMonthlyExtra}, {spnMonthlyFrom, help.spnMonthlyFrom},
        {txtYearlyExtra, help.txtYearlyExtra}, {cmbYearlyMonth, help.cmbYearlyMonth},
        {txtOneOffExtra, help.txtOneOffExtra}, {spnOneOffMonth, help.spnOneOffMonth}, {lstOneOffs, help.lstOneOffs},
        {optView[0], help.optView}, {optView[1], help.optView}, {tblSchedule, help.tblSchedule},
        {chtSchedule, help.chtSchedule}};
    for (const auto &[control, text] : fields) {
        auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), control, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(f1, &QShortcut::activated, this, [this, text = text] { ShowHelpText(home_, text); });
    }
}

void frmPaymentSchedule::formLoad()
{
    if (QMdiSubWindow *window = subWindow())
        window->setWindowFlags(window->windowFlags() | Qt::WindowMaximizeButtonHint);
    // Near the top left corner, as large as table and chart side by side need, within the main
    // window; in a main window too small for that, from its corner, to leave the most room.
    const QSize wanted = TwipsSize(13500, 9600);
    QPoint corner = TwipsPoint(240, 240);
    if (const QWidget *area = subWindow() ? subWindow()->parentWidget() : nullptr;
        area && (area->width() < wanted.width() + 2 * corner.x() || area->height() < wanted.height() + 2 * corner.y()))
        corner = QPoint();
    placeInArea(corner, wanted, TwipsSize(7200, 5400));
    const QSignalBlocker blockDate(dtpStart);
    dtpStart->setDate(home_.context().platform.today());
    viewGroup->select(0);
    recompute();
}

void frmPaymentSchedule::keepEveryCaptionWhole()
{
    // The least size of the window is the least its layout needs (every caption whole, the table's
    // columns, the chart's legend), and never below the size the window was opened with as its least.
    QMdiSubWindow *window = subWindow();
    if (!window)
        return;
    // The table's new width reaches the layouts through posted requests: take them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize frame = window->size() - size();
    // At its least width the texts wrap the most: the least height has room for their lines there
    // (the layout counts one line for each). Each text has the row's width less what stands beside it.
    QSize content = minimumSizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const auto besides = [&](std::initializer_list<QWidget *> others) {
        int width = content.width() - margins.left() - margins.right();
        for (QWidget *other : others)
            if (other->isVisibleTo(this))
                width -= other->sizeHint().width() + spacing;
        return std::max(width, 1);
    };
    const QList<QPair<Label *, int>> texts {{lblHeading, besides({})},
        {lblMessage, besides({cmdOpenMortgage, cmdFollowCalculator})}, {lblPayment, besides({optView[0], optView[1]})},
        {lblTablePayment, besides({})}, {lblSavings, besides({})}, {lblTotals, besides({})}};
    for (const auto &[text, width] : texts)
        if (text->isVisibleTo(this) && text->wordWrap() && !text->text().isEmpty())
            content.rheight() += std::max(0, text->heightForWidth(width) - text->minimumSizeHint().height());
    const QSize least = (content + frame).expandedTo(TwipsSize(7200, 5400));
    window->setMinimumSize(least);
    if (window->width() < least.width() || window->height() < least.height())
        window->resize(window->size().expandedTo(least));
}

ScheduleInputs frmPaymentSchedule::readInputs() const
{
    ScheduleInputs inputs;
    inputs.start = dtpStart->date();
    inputs.monthlyExtra = txtMonthlyExtra->text();
    inputs.monthlyFrom = spnMonthlyFrom->value();
    inputs.yearlyExtra = txtYearlyExtra->text();
    inputs.yearlyMonth = cmbYearlyMonth->currentIndex() + 1;
    inputs.oneOffs = oneOffs_;
    inputs.everyTwoWeeks = chkEveryTwoWeeks->isChecked();
    if (scenario_)
        inputs.ownLoan = scenario_->loan;
    return inputs;
}

void frmPaymentSchedule::showProblem(const QString &message)
{
    lblMessage->setText(message);
    problemShown_ = true;
    for (Label *text : {lblPayment, lblTablePayment, lblSavings, lblTotals})
        text->clear();
    model->setSchedule({});
    chtSchedule->clear();
}

void frmPaymentSchedule::recompute(const TextBox *edited)
{
    const MortgageFigures &figures = home_.context().state.mortgage;
    cmdOpenMortgage->setVisible(!scenario_ && !HasCalculation(figures));
    SchedulePlan plan;
    try {
        plan = PlanSchedule(figures, readInputs(), locale());
    } catch (const ScheduleProblem &problem) {
        showProblem(problem.message);
        return;
    }
    problemShown_ = false;
    lblMessage->clear();
    if (edited && !edited->text().trimmed().isEmpty()) {
        const QString field
            = edited == txtMonthlyExtra ? QStringLiteral("Extra every month") : QStringLiteral("Extra once a year");
        lblMessage->setText(ReadAsText(field, ReadExtraAmount(edited->text(), field, locale()), locale()));
    }
    lblPayment->setText(PaymentText(plan, locale()));
    lblTablePayment->setText(scenario_ ? CostsText(plan, locale()) : TablePaymentText(plan, figures, locale()));
    lblSavings->setText(SavingsText(plan, locale()));
    lblTotals->setText(TotalsText(plan.chosen, locale()));
    // Sized for the schedule without extras, whose amounts are the largest, so extras move nothing.
    model->setSchedule(plan.chosen, std::max(plan.plain.totalPaid, plan.chosen.totalPaid));
    fitColumns();
    chtSchedule->setPlan(plan);
    keepEveryCaptionWhole();
}

void frmPaymentSchedule::showScenario(const QString &name, const OwnLoan &loan)
{
    const QDate calculatorStart = scenario_ ? scenario_->calculatorStart : dtpStart->date();
    scenario_ = ShownScenario {name, loan, calculatorStart};
    lblHeading->setText(OwnLoanHeading(name, loan.loan, locale()));
    for (QWidget *scenarioOnly : std::initializer_list<QWidget *> {lblHeading, cmdFollowCalculator})
        scenarioOnly->show();
    {
        // The scenario's own first payment; the box shows it and waits for the calculator again.
        const QSignalBlocker blockDate(dtpStart);
        if (loan.loan.start.isValid())
            dtpStart->setDate(loan.loan.start);
        dtpStart->setEnabled(false);
    }
    recompute();
}

void frmPaymentSchedule::followCalculator()
{
    if (!scenario_)
        return;
    const QDate calculatorStart = scenario_->calculatorStart;
    scenario_.reset();
    if (cmdFollowCalculator->hasFocus())
        dtpStart->setFocus();
    for (QWidget *scenarioOnly : std::initializer_list<QWidget *> {lblHeading, cmdFollowCalculator})
        scenarioOnly->hide();
    lblHeading->clear();
    {
        const QSignalBlocker blockDate(dtpStart);
        dtpStart->setDate(calculatorStart);
        dtpStart->setEnabled(true);
    }
    recompute();
}

void frmPaymentSchedule::cmdAddOneOff_Click()
{
    Cents amount = 0;
    try {
        amount = ReadExtraAmount(txtOneOffExtra->text(), QStringLiteral("one-off extra"), locale());
    } catch (const ScheduleProblem &problem) {
        // Only this box is wrong: the schedule stays as it is, the message says why nothing was added.
        if (!problemShown_)
            lblMessage->setText(problem.message);
        return;
    }
    if (amount == 0)
        return;
    const OneOffPayment payment {spnOneOffMonth->value(), amount};
    oneOffs_.push_back(payment);
    lstOneOffs->addItem(QStringLiteral("Payment %1: %2").arg(payment.month).arg(FormatCents(payment.amount, locale())));
    txtOneOffExtra->clear();
    recompute();
    if (!problemShown_)
        lblMessage->setText(ReadAsText(QStringLiteral("One-off extra"), amount, locale()));
}

void frmPaymentSchedule::cmdRemoveOneOff_Click()
{
    const int row = lstOneOffs->currentRow();
    if (row < 0 || row >= static_cast<int>(oneOffs_.size()))
        return;
    oneOffs_.erase(oneOffs_.begin() + row);
    delete lstOneOffs->takeItem(row);
    recompute();
}

void frmPaymentSchedule::closeSteps()
{
    home_.setMarked(MenuItem::PaymentSchedule, false);
}

}  // namespace quorvel
