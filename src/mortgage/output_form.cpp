// The information output window.
#include "mortgage/output_form.h"

#include "common/accessibility.h"
#include "common/error_messages.h"
#include "common/help_window.h"
#include "common/platform.h"
#include "common/twips.h"
#include "common/window_host.h"
#include "mortgage/income_needed.h"

namespace quorvel {

// Builds the window that shows the texts of the last calculation and supplies them for printing.
// The constructor lays out two frames, fills lblOutPut by index and connects the three buttons to
// their handlers; outputPrintout later reads the same labels back, so the page carries what the
// window shows. The inputs come from calculatedInputs, which this class reads but does not set.
// The income text is built from the shared mortgage state, and the budget is requested by a signal
// for others to answer.
frmQUORVELDisplayInfo::frmQUORVELDisplayInfo(WindowHost &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmQUORVELDisplayInfo"));
    setWindowTitle(QStringLiteral("Information Output..."));
    setClientSizeTwips(8325, 10365);
    SetBackground(this, BgrColor(0x0080FFFF));
    setFont(WindowFont());

    const QColor lightBlue = BgrColor(0x00FFC0C0);
    fraInfo = AddControl<Frame>(
        this, QStringLiteral("fraInfo"), TwipsRect(120, 240, 8175, 8775), QStringLiteral("Output..."));
    SetBackground(fraInfo, lightBlue);

    struct Block {
        int index;
        const char *heading;
        QRect place;
    };
    // Listed from top to bottom as they appear, while index is the slot in lblOutPut, so the
    // numbers do not run in order: slot 2 heads slot 0. A null heading marks a result text, which
    // starts empty. The rows must cover slots 0 to 5, because the pairing below and outputPrintout
    // use these pointers without a check.
    const Block blocks[] = {
        {2, "Mortgage Information", TwipsRect(120, 360, 2895, 375)},
        {0, nullptr, TwipsRect(120, 840, 7935, 3135)},
        {3, "Salary Information", TwipsRect(120, 4080, 2895, 375)},
        {1, nullptr, TwipsRect(120, 4560, 7935, 1095)},
        {4, "Summary Information", TwipsRect(120, 5880, 2895, 375)},
        {5, nullptr, TwipsRect(120, 6360, 7935, 2295)},
    };
    for (const Block &block : blocks) {
        const bool heading = block.heading != nullptr;
        auto *label = AddLabel(fraInfo, IndexedName("lblOutPut", block.index),
            heading ? QString::fromLatin1(block.heading) : QString(), block.place);
        label->setFont(DesignFont(QStringLiteral("Verdana"), 9, heading, !heading));
        lblOutPut[block.index] = label;
    }
    // Each result block is known by its heading; its text is read as its description.
    NameAfterHeading(lblOutPut[0], lblOutPut[2]);
    NameAfterHeading(lblOutPut[1], lblOutPut[3]);
    NameAfterHeading(lblOutPut[5], lblOutPut[4]);

    fraContols = AddControl<Frame>(this, QStringLiteral("fraContols"), TwipsRect(120, 9240, 8175, 975), QString());
    SetBackground(fraContols, lightBlue);
    const auto addButton = [this](const char *name, const QString &caption, QRect place) {
        return AddControl<CommandButton>(fraContols, QString::fromLatin1(name), place, caption);
    };
    cmdBudget = addButton("cmdBudget", QStringLiteral("Budget..."), TwipsRect(3240, 360, 1815, 495));
    cmdToBuyThisHouse
        = addButton("cmdToBuyThisHouse", QStringLiteral("Income vs. House"), TwipsRect(5040, 360, 1815, 495));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"), TwipsRect(6840, 360, 1215, 495));
    setDefaultButton(cmdClose);
    // The window opens with the focus on Close, so Enter right after Calculate closes it.
    cmdClose->setFocus(Qt::OtherFocusReason);

    connect(cmdBudget, &QPushButton::clicked, this, &frmQUORVELDisplayInfo::cmdBudget_Click);
    connect(cmdToBuyThisHouse, &QPushButton::clicked, this, &frmQUORVELDisplayInfo::cmdToBuyThisHouse_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmQUORVELDisplayInfo::cmdClose_Click);

    // The page is handed over as a callback, not as a finished Printout, so labels and inputs are
    // read when it is called and not here, where they are still empty.
    commands = new PrintCommands(
        this, home_.context(), [this] { return outputPrintout(); }, QStringLiteral("Mortgage information"));
    commands->attachContextMenu(this);
}

Printout frmQUORVELDisplayInfo::outputPrintout() const
{
    Printout printout;
    printout.title = QStringLiteral("Mortgage information");
    printout.date = home_.context().platform.today();
    printout.locale = QLocale::system();
    // Each text under its heading: lblOutPut(2) over (0), (3) over (1), (4) over (5).
    for (const auto &[heading, text] : {std::pair {2, 0}, std::pair {3, 1}, std::pair {4, 5}})
        printout.blocks << HeadingBlock(lblOutPut[heading]->text()) << ParagraphBlock(lblOutPut[text]->text());
    // With no inputs recorded, the page ends after the three texts, without an empty Inputs
    // heading.
    if (!calculatedInputs.isEmpty()) {
        PrintTable inputs;
        inputs.headings = {QStringLiteral("Input"), QStringLiteral("Value")};
        inputs.alignments = {Qt::AlignLeft, Qt::AlignRight};
        // One group has to exist before groups[0] is used below; it gets no subtotal.
        inputs.groups.append(PrintTable::Group());
        for (const auto &[caption, text] : calculatedInputs)
            inputs.groups[0].rows << QStringList {caption, text};
        printout.blocks << HeadingBlock(QStringLiteral("Inputs")) << TableBlock(inputs);
    }
    return printout;
}

// The left edge is worked out from this window's own outer width, not from the input form's
// position: an outer width of 8400 twips gives 8400 + 1440 = 9840.
void frmQUORVELDisplayInfo::formLoad()
{
    // It stands to the right of the input form.
    guarded(home_.context().messages, StandardErrorForm(), [&] { moveToTwips(outerWidthTwips() + 1440, 120); });
}

// The help window is shown first, then its caption and text are replaced through the returned
// reference. The figures come from the shared state at the moment of the click, not from the
// labels.
void frmQUORVELDisplayInfo::cmdToBuyThisHouse_Click()
{
    AppContext &context = home_.context();
    guarded(context.messages, StandardErrorForm(), [&] {
        frmQuorvelHelp &help = home_.showForm<frmQuorvelHelp>();
        help.setWindowTitle(QStringLiteral("Income required to buy this house..."));
        const QString text = modVOZORURErazgage::BuildIncomeNeededText(context.state.mortgage);
        help.txtHelp->setPlainText(text);
    });
}

void frmQUORVELDisplayInfo::cmdBudget_Click()
{
    emit budgetRequested();
}

void frmQUORVELDisplayInfo::cmdClose_Click()
{
    guarded(home_.context().messages, StandardErrorForm(), [&] { closeWindow(); });
}

}  // namespace quorvel
