// The affordability explorer window.
#include "explorer/explorer_form.h"

#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMdiSubWindow>
#include <QStyle>

#include "common/accessibility.h"
#include "common/added_window_look.h"
#include "common/error_messages.h"
#include "common/focus_frame.h"
#include "common/platform.h"
#include "common/twips.h"
#include "common/window_host.h"
#include "explorer/affordability_export.h"
#include "explorer/explorer_figures.h"
#include "explorer/explorer_texts.h"
#include "explorer/grid_cell_painter.h"

namespace quorvel {

using explorer::AffordabilityExportModel;
using explorer::AffordabilityModel;

namespace {

// The grid's verdicts in colour as well as in words and symbols, and the current choice in bold.
class VerdictColours : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The verdict and current choice are asked through the same proxy index. Those roles are not
    // handled here, so they fall to the default branch and are answered by the source model.
    // Handling VerdictRole in this switch by asking for it again would recurse without end.
    QVariant data(const QModelIndex &index, int role) const override
    {
        switch (role) {
        case Qt::BackgroundRole:
            switch (index.data(AffordabilityModel::VerdictRole).toInt()) {
            case AffordabilityModel::Affordable: return QColor(0xC8, 0xEE, 0xC8);
            case AffordabilityModel::NotAffordable: return QColor(0xF6, 0xD0, 0xD0);
            default: return QColor(0xE4, 0xE4, 0xE4);
            }
        // The backgrounds above are fixed light colours, so the text colour is fixed as well. The
        // palette's own could be light in a dark theme and would be hard to read on them.
        case Qt::ForegroundRole: return QColor(Qt::black);
        case Qt::FontRole: return boldWhen(index.data(AffordabilityModel::CurrentChoiceRole).toBool());
        default: return QIdentityProxyModel::data(index, role);
        }
    }

    // A row or column heading is bold when the source model reports it as part of the current
    // choice. The base class is asked directly, so this override is not entered again.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::FontRole)
            return boldWhen(
                QIdentityProxyModel::headerData(section, orientation, AffordabilityModel::CurrentChoiceRole).toBool());
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    static QVariant boldWhen(bool current)
    {
        // An empty variant leaves the view to use its own font.
        if (!current)
            return {};
        // Weight is the one attribute set here, so a view that resolves this font against its own
        // keeps its family and size.
        QFont bold;
        bold.setBold(true);
        return bold;
    }
};

// Setup shared by both tables. The caller still has to set a model, and must do so before anything
// connects to the table's selection model.
QTableView *addTable(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then moves on to the next control in the window's tab chain instead of stepping through
    // the cells; the arrow keys move within the table.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    // The context menu is built from the table's own list of actions, so buildCommands and
    // addPrintCommands extend the menu just by adding actions to the table.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Rows of one line, of a height fixed from the font: the header never measures its rows.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A font 16 pixels high gives rows of 20. placeForContents multiplies this same height to find
    // the room for the whole grid.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    return table;
}

// The grid's columns, as wide as a usual cell's text needs in bold (the current choice), fixed
// from the font, so no cell is measured; extra room is shared out between them. A wider text
// ends in "…" and shows whole in its tool tip and in the chosen cell's line.
void FitGridColumns(QTableView *grid)
{
    // Bold is measured because the current choice is drawn bold and needs more width than the same
    // text in the normal weight.
    QFont bold = grid->font();
    bold.setBold(true);
    // Item views inset text by the focus margin plus one pixel on each side. With a focus margin
    // of 2 this makes 2 * (2 + 1) + 1 = 7 pixels.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
    // A sample in the form of the cells' short text, with a payment of four digits before the
    // point and a price of six.
    const int text = QFontMetrics(bold).horizontalAdvance(QStringLiteral("\u2713 $8,888.88 \u00B7 \u2264 $888,888"));
    QHeaderView *columns = grid->horizontalHeader();
    // Stretching respects this minimum: in a narrow window the columns stop shrinking and the grid
    // scrolls sideways instead.
    columns->setMinimumSectionSize(text + margins);
    columns->setSectionResizeMode(QHeaderView::Stretch);
}

}  // namespace

// The comparison model keeps a reference to the kept calculations in the shared state, so that
// state must outlive this window. The three build steps depend on their order: buildCommands needs
// the tables with their models set, and addPrintCommands appends to the menus that buildCommands
// began.
frmAffordabilityExplorer::frmAffordabilityExplorer(WindowHost &home)
    : home_(home)
    , grid_(new AffordabilityModel(QLocale::system(), this))
    , comparison_(new explorer::ComparisonModel(home.context().state.explorer.kept, QLocale::system(), this))
{
    setObjectName(QStringLiteral("frmAffordabilityExplorer"));
    setWindowTitle(QStringLiteral("Affordability Explorer"));
    SetBackground(this, BgrColor(0x0080FFFF));
    buildControls();
    buildCommands();
    addPrintCommands();
}

void frmAffordabilityExplorer::buildControls()
{
    lblNeedsCalculate = AddLaidOut<Label>(this, "lblNeedsCalculate", explorer::NeedsCalculateText());
    cmdMortgageCalculator
        = AddLaidOut<CommandButton>(this, "cmdMortgageCalculator", QStringLiteral("&Mortgage Calculator"));
    lblSource = AddLaidOut<Label>(this, "lblSource", QString());
    lblGridHeading = AddLaidOut<Label>(this, "lblGridHeading",
        QStringLiteral("Every rate and loan length: the payment with taxes and insurance, and the highest price "
                       "you can afford (\u2264). Double-click a cell, or press Enter on it, to calculate with its "
                       "rate and length."));
    lblGridHeading->setFont(HeadingFont());

    grdAffordability = addTable(this, "grdAffordability", QStringLiteral("Affordability by rate and loan length"));
    // The view shows the grid through this proxy while grid_ itself stays free of colours for
    // printing and export. Indexes from the view therefore belong to the proxy, but their rows and
    // columns are the same as in grid_.
    auto *colours = new VerdictColours(this);
    colours->setSourceModel(grid_);
    grdAffordability->setModel(colours);
    // A view does not take ownership of its delegate, so the table is given as its parent to have
    // it deleted.
    grdAffordability->setItemDelegate(new explorer::GridCellPainter(grdAffordability));
    FitGridColumns(grdAffordability);
    ShowFocusFrame(grdAffordability);
    // Room for a few rates at least; the rest scroll.
    grdAffordability->setMinimumHeight(grdAffordability->horizontalHeader()->sizeHint().height()
        + 5 * grdAffordability->verticalHeader()->defaultSectionSize());

    lblCell = AddLaidOut<Label>(this, "lblCell", QString());
    lblCell->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblCell->setAccessibleName(QStringLiteral("Chosen cell"));

    lblComparisonHeading = AddLaidOut<Label>(
        this, "lblComparisonHeading", QStringLiteral("Kept calculations side by side (up to three)"));
    lblComparisonHeading->setFont(HeadingFont());
    grdComparison = addTable(this, "grdComparison", QStringLiteral("Kept calculations side by side"));
    grdComparison->setModel(comparison_);
    grdComparison->resizeColumnsToContents();
    // As tall as its nine rows, so the grid above gets the rest of the window.
    grdComparison->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Maximum makes the size hint the upper limit of the height, so spare height in the layout
    // goes elsewhere.
    grdComparison->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    cmdKeep = AddLaidOut<CommandButton>(this, "cmdKeep", QStringLiteral("&Keep"));
    lblKeepRefused = AddLaidOut<Label>(this, "lblKeepRefused", QString());
    cmdRemove = AddLaidOut<CommandButton>(this, "cmdRemove", QStringLiteral("&Remove"));
    cmdClose = AddLaidOut<CommandButton>(this, "cmdClose", QStringLiteral("&Close"));
    setCancelButton(cmdClose);

    auto *layout = new QVBoxLayout(this);
    SetAddedWindowLook(this, layout);
    auto *needs = new QHBoxLayout;
    needs->addWidget(lblNeedsCalculate, 1);
    needs->addWidget(cmdMortgageCalculator);
    layout->addLayout(needs);
    layout->addWidget(lblSource);
    layout->addWidget(lblGridHeading);
    // The stretch factor of 1 gives the grid the spare height while it is shown. The stretch added
    // further down has factor 0 and gets that height once the grid is hidden.
    layout->addWidget(grdAffordability, 1);
    layout->addWidget(lblCell);
    layout->addWidget(lblComparisonHeading);
    layout->addWidget(grdComparison);
    layout->addStretch();  // takes up the room only while the grid is hidden
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblKeepRefused, 1);
    // Holds the buttons to the right when lblKeepRefused is hidden and no longer fills the row.
    buttons->addStretch();
    for (CommandButton *button : {cmdKeep, cmdRemove, cmdClose}) {
        button->setMinimumWidth(96);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    // The order follows the window from top to bottom.
    SetTabChain({cmdMortgageCalculator, grdAffordability, grdComparison, cmdKeep, cmdRemove, cmdClose});
}

// Must run after buildControls: the selection models connected here exist once each table has its
// model. Setting another model on a table later would give it a new selection model, and these
// connections would be lost.
void frmAffordabilityExplorer::buildCommands()
{
    // Stores the new action in the given member and puts it in the widget's context menu. It also
    // returns the action, so that each call can be connected in the same statement.
    const auto addCommand = [this](QAction *&slot, const char *name, const QString &caption, QWidget *menuOf) {
        slot = new QAction(caption, this);
        slot->setObjectName(QString::fromLatin1(name));
        menuOf->addAction(slot);
        return slot;
    };
    // The menu takes the same path as a double-click or Enter, with the current cell in place of
    // the activated one. An invalid index is turned away in the handler.
    connect(addCommand(actCalculateCell, "actCalculateCell", QStringLiteral("Calculate with This Rate and Length"),
                grdAffordability),
        &QAction::triggered, this, [this] { grdAffordability_Activated(grdAffordability->currentIndex()); });
    connect(addCommand(actKeep, "actKeep", QStringLiteral("Keep This Calculation"), grdComparison), &QAction::triggered,
        this, &frmAffordabilityExplorer::cmdKeep_Click);
    connect(addCommand(actRemove, "actRemove", QStringLiteral("Remove This Calculation"), grdComparison),
        &QAction::triggered, this, &frmAffordabilityExplorer::cmdRemove_Click);

    connect(
        grdAffordability, &QAbstractItemView::activated, this, &frmAffordabilityExplorer::grdAffordability_Activated);
    // Moving through the grid with the keyboard or mouse updates the line below it. The signal's
    // two indexes are dropped, as showCurrentCell asks the view for the current one.
    connect(grdAffordability->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &frmAffordabilityExplorer::showCurrentCell);
    // Whether Remove is enabled depends on the current column of this table.
    connect(grdComparison->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &frmAffordabilityExplorer::updateCommands);
    connect(cmdMortgageCalculator, &QPushButton::clicked, this, &frmAffordabilityExplorer::mortgageCalculatorWanted);
    connect(cmdKeep, &QPushButton::clicked, this, &frmAffordabilityExplorer::cmdKeep_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmAffordabilityExplorer::cmdRemove_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmAffordabilityExplorer::cmdClose_Click);
}

// Printing and export are handed functions rather than finished contents, so what they produce
// reflects the window at the time those functions are called.
void frmAffordabilityExplorer::addPrintCommands()
{
    commands = new PrintCommands(
        this, home_.context(), [this] { return explorerPrintout(); }, QStringLiteral("Affordability explorer"));
    // Files get each figure of a cell in a column of its own.
    commands->addTableCommands(new AffordabilityExportModel(*grid_, this), [this] {
        WorkbookAbout about;
        about.title = QStringLiteral("Affordability by rate and loan length");
        // Before a Calculate the grid has no source to describe, so the fact is left out.
        if (grid_->hasGrid())
            about.facts.append({QStringLiteral("Worked out from"), SourceText(grid_->grid().source), ColumnKind::Text});
        return about;
    });
    // The separators go in before the print actions, so each menu shows the explorer's own
    // commands first and the printing ones below the line.
    for (QTableView *table : {grdAffordability, grdComparison}) {
        auto *separator = new QAction(this);
        separator->setSeparator(true);
        table->addAction(separator);
    }
    grdAffordability->addActions(commands->actions());
    // The comparison gets just the commands that concern the whole window; the table commands
    // export the grid and belong to its menu alone.
    grdComparison->addActions({commands->printAction, commands->previewAction, commands->pdfAction});
    for (QTableView *table : {grdAffordability, grdComparison})
        AddContextMenuKey(table);
}

// Builds the printout from the labels' texts and the two models, so it repeats what refresh and
// showCurrentCell last put on the window.
Printout frmAffordabilityExplorer::explorerPrintout() const
{
    Printout printout;
    printout.title = QStringLiteral("Affordability explorer");
    printout.date = home_.context().platform.today();
    printout.locale = QLocale::system();
    printout.blocks << HeadingBlock(printout.title);
    // Without a Calculate the page holds the heading and the text saying what is needed; the grid
    // and comparison are skipped.
    if (!home_.context().state.explorer.lastCalculation) {
        printout.blocks << ParagraphBlock(lblNeedsCalculate->text());
        return printout;
    }
    // The table is read from grid_ and not from the view's proxy, so the verdict colours and bold
    // do not come with it.
    printout.blocks << ParagraphBlock(lblSource->text()) << HeadingBlock(grdAffordability->accessibleName())
                    << TableBlock(PrintTableFromModel(*grid_));
    if (!lblCell->text().isEmpty())
        printout.blocks << ParagraphBlock(lblCell->text());
    if (comparison_->columnCount() > 0)
        printout.blocks << HeadingBlock(grdComparison->accessibleName())
                        << TableBlock(PrintTableFromModel(*comparison_));
    return printout;
}

void frmAffordabilityExplorer::formLoad()
{
    // Comes first because placing measures what is shown, and a hidden control cannot take the
    // focus. refresh does not place the window itself on this first call, since placedForGrid_ is
    // still empty.
    refresh();
    placeForContents();
    // The keyboard starts on the grid (at the current choice), or on the offer before a Calculate.
    QWidget *first = home_.context().state.explorer.lastCalculation ? static_cast<QWidget *>(grdAffordability)
                                                                    : cmdMortgageCalculator;
    first->setFocus(Qt::OtherFocusReason);
}

// Run at loading and again after each later Calculate. It switches between the offer and the grid,
// hands the grid its new source, moves to the current choice and then brings the commands up to
// date.
void frmAffordabilityExplorer::refresh()
{
    const std::optional<explorer::ExplorerSource> &last = home_.context().state.explorer.lastCalculation;
    lblNeedsCalculate->setVisible(!last);
    cmdMortgageCalculator->setVisible(!last);
    // Before a Calculate there is nothing to show or keep: only the offer of the calculator.
    for (QWidget *shown : std::initializer_list<QWidget *> {
             lblSource, lblGridHeading, grdAffordability, lblCell, lblComparisonHeading, cmdKeep, cmdRemove})
        shown->setVisible(last.has_value());
    showComparison();
    // The window is placed anew just when it changes between the offer and the grid. A later
    // Calculate of the same kind leaves the size and position the user gave it.
    if (placedForGrid_ && *placedForGrid_ != last.has_value())
        placeForContents();
    if (last) {
        guarded(home_.context().messages, StandardErrorForm(), [&] {
            grid_->setSource(*last);
            lblSource->setText(explorer::SourceText(*last));
            const int rate = last->inputs.rateIndex;
            const int length = last->inputs.loanLengthIndex;
            // A typed rate or length has position -1 and no cell in the grid, so no cell is chosen
            // for it. Rate position 2 with length position 3 selects row 2, column 3.
            if (rate >= 0 && length >= 0)
                grdAffordability->setCurrentIndex(grdAffordability->model()->index(rate, length));
            // Called directly because currentChanged is not sent when the same cell stays current,
            // although its figures may be new.
            showCurrentCell();
        });
    }
    // Stands outside the condition so that the buttons and actions are also set before the first
    // Calculate.
    updateCommands();
}

void frmAffordabilityExplorer::placeForContents()
{
    // Recorded even when there is no subwindow yet. refresh compares against it, and keepLeastSize
    // waits for it to be set.
    placedForGrid_ = home_.context().state.explorer.lastCalculation.has_value();
    QMdiSubWindow *window = subWindow();
    if (!window)
        return;
    // Near the top left corner and never beyond the main window: as large as the whole grid needs,
    // or, before a Calculate, as the offer of the calculator (the window's size hint is the
    // form's with its border and caption, once the layout has taken in what is shown).
    const QSize least = leastSize();
    QSize wanted = window->sizeHint();
    if (*placedForGrid_) {
        const int width = TwipsSize(15900, 0).width();
        // The heading, all the rates and the frame above and below, so that no row has to scroll.
        // A heading of 24, rows of 20 and a frame of 1 need 26 + 20 * kRateCount pixels.
        const int wholeGrid = grdAffordability->horizontalHeader()->sizeHint().height()
            + modVOZORURErazgage::kRateCount * grdAffordability->verticalHeader()->defaultSectionSize()
            + 2 * grdAffordability->frameWidth();
        wanted = QSize(width, heightFor(width, wholeGrid));
    }
    placeInArea(TwipsPoint(120, 120), wanted.expandedTo(least), least);
}

// Needs the form to be in a subwindow already; both callers' paths check that first.
int frmAffordabilityExplorer::heightFor(int width, int gridHeight) const
{
    layout()->activate();  // the hints then count only what is shown
    // What the subwindow adds around the form: its border and caption.
    const QSize frame = subWindow()->minimumSizeHint() - minimumSizeHint();
    // The layout's minimum already contains the grid's minimum height, which is exchanged here for
    // the wanted one. With a frame of 16 by 39, a width of 1060 leaves 1044 for the texts. If the
    // layout then needs 500 with a grid minimum of 124, a grid of 324 gives 500 - 124 + 324 + 39 =
    // 739.
    return layout()->totalMinimumHeightForWidth(width - frame.width()) - grdAffordability->minimumHeight() + gridHeight
        + frame.height();
}

QSize frmAffordabilityExplorer::leastSize() const
{
    layout()->activate();
    const int width = std::max(subWindow()->minimumSizeHint().width(), TwipsSize(6000, 0).width());
    // Passing the grid's own minimum makes the two grid terms in heightFor cancel out, so the
    // result also holds while the grid is hidden and not counted by the layout.
    return QSize(width, heightFor(width, grdAffordability->minimumHeight()));
}

// Does nothing until the window has been placed, so the calls made during the first refresh have
// no effect. Raising the minimum above the present size enlarges the window at once.
void frmAffordabilityExplorer::keepLeastSize()
{
    if (placedForGrid_ && subWindow())
        subWindow()->setMinimumSize(leastSize());
}

// The kept calculations' table only once there is one: an empty table would take the grid's room.
void frmAffordabilityExplorer::showComparison()
{
    grdComparison->setVisible(home_.context().state.explorer.lastCalculation && comparison_->columnCount() > 0);
}

void frmAffordabilityExplorer::showCurrentCell()
{
    // This index belongs to the proxy. Its row and column alone are used, and they mean the same
    // in grid_.
    const QModelIndex index = grdAffordability->currentIndex();
    if (!grid_->hasGrid() || !index.isValid()) {
        lblCell->clear();
        return;
    }
    const explorer::ExplorerCell &cell = grid_->grid().cell(index.row(), index.column());
    // Joins choice, verdict and details, for example "6.00 % over 20 years: $894.40 a month with
    // taxes and insurance, affordable, up to $131,508. Money left each month: ...".
    lblCell->setText(explorer::ChoiceText(cell.rateIndex, cell.loanLengthIndex, cell.figures) + QStringLiteral(": ")
        + explorer::CellVerdictText(cell) + QStringLiteral(". ") + explorer::CellDetailsText(cell));
    lblCell->setAccessibleDescription(lblCell->text());
    // A longer text can wrap onto more lines, which raises the least height.
    keepLeastSize();
}

void frmAffordabilityExplorer::updateCommands()
{
    const explorer::ExplorerFigures &figures = home_.context().state.explorer;
    // The order matters: canKeep gets the calculation by dereferencing the optional, which must
    // hold one.
    const bool canKeep = figures.lastCalculation && figures.kept.canKeep(*figures.lastCalculation);
    cmdKeep->setEnabled(canKeep);
    actKeep->setEnabled(canKeep);
    // A Keep that cannot be pressed says why, on the window, to the pointer and to assistive tools.
    const QString refused
        = figures.lastCalculation ? explorer::KeepRefusedText(figures.kept, *figures.lastCalculation) : QString();
    lblKeepRefused->setText(refused);
    lblKeepRefused->setVisible(figures.lastCalculation && !canKeep);
    // Both get the reason, or an empty text that clears an earlier one once keeping is possible
    // again.
    for (QWidget *keep : std::initializer_list<QWidget *> {cmdKeep, lblKeepRefused}) {
        keep->setToolTip(refused);
        keep->setAccessibleDescription(refused);
    }
    actKeep->setToolTip(refused.isEmpty() ? actKeep->text() : refused);
    keepLeastSize();
    // The current index is valid once a kept calculation is chosen, whichever of its rows it is
    // on.
    const bool canRemove = grdComparison->currentIndex().isValid();
    cmdRemove->setEnabled(canRemove);
    actRemove->setEnabled(canRemove);
    actCalculateCell->setEnabled(figures.lastCalculation.has_value());
}

void frmAffordabilityExplorer::grdAffordability_Activated(const QModelIndex &index)
{
    // The signal takes the length first and the rate second, the reverse of row and column: row 2,
    // column 3 emits cellChosen(3, 2).
    if (grid_->hasGrid() && index.isValid())
        emit cellChosen(index.column(), index.row());
}

void frmAffordabilityExplorer::cmdKeep_Click()
{
    explorer::ExplorerFigures &figures = home_.context().state.explorer;
    // keep refuses a duplicate and a fourth calculation, and nothing on the window changes then.
    if (!figures.lastCalculation || !figures.kept.keep(*figures.lastCalculation))
        return;
    // The model reads the kept list through a reference and has to be told that it changed. This
    // comes before showComparison, which goes by the model's column count.
    comparison_->refresh();
    showComparison();
    grdComparison->resizeColumnsToContents();
    // The calculation just kept is the last column; making it current lets Remove act on it
    // straight away.
    grdComparison->setCurrentIndex(comparison_->index(0, comparison_->columnCount() - 1));
    updateCommands();
}

void frmAffordabilityExplorer::cmdRemove_Click()
{
    // An invalid index has column -1. The column is read before the model is refreshed and doubles
    // as the position in the kept list.
    const int column = grdComparison->currentIndex().column();
    if (column < 0)
        return;
    home_.context().state.explorer.kept.remove(column);
    comparison_->refresh();
    showComparison();
    grdComparison->resizeColumnsToContents();
    // The column that moves into the gap becomes current, or the last one if the end was removed.
    // With three kept, removing column 2 selects min(2, 1) = 1, and removing column 0 selects
    // column 0 again.
    if (comparison_->columnCount() > 0)
        grdComparison->setCurrentIndex(comparison_->index(0, std::min(column, comparison_->columnCount() - 1)));
    // When the last calculation is removed no index is set above, so this call is what brings Keep
    // and Remove up to date.
    updateCommands();
}

void frmAffordabilityExplorer::cmdClose_Click()
{
    closeWindow();
}

// Clears the mark on the explorer's menu item as part of closing, so the menu no longer shows the
// window as open.
void frmAffordabilityExplorer::closeSteps()
{
    home_.setMarked(MenuItem::AffordabilityExplorer, false);
}

}  // namespace quorvel
