// The mortgage input window: its controls, box checks, field help, sample data and Calculate.
#include "mortgage/mortgage_input_form.h"

#include <utility>

#include "common/accessibility.h"
#include "common/app_identity.h"
#include "common/error_messages.h"
#include "common/help_window.h"
#include "common/twips.h"
#include "common/window_host.h"
#include "mortgage/input_help_texts.h"
#include "mortgage/input_validation.h"
#include "mortgage/output_form.h"
#include "mortgage/payment_factors.h"

namespace quorvel {

using namespace modVOZORURErazgage;

namespace {

// Makes a centred box holding its starting text. The constructor's build steps call it before
// wireBoxesAndLists connects the boxes' signals, so a starting text is not passed through
// boxLostFocus. That is why a box may start on a text that differs from its fallback: the house
// price starts at 0 but falls back to 1.
TextBox *addBox(QWidget *parent, const QString &name, const QString &text, QRect twips)
{
    auto *box = AddControl<TextBox>(parent, name, twips);
    box->setAlignment(Qt::AlignCenter);
    box->setText(text);
    return box;
}

// Gives a group frame its own caption font and ground. The ground is set before the frame is
// returned because buildHouseFrame reads the frame's palette straight away for the deposit box and
// caption, which are not the frame's children and would not take its colours by themselves.
Frame *addFrame(QWidget *parent, const QString &name, const QString &caption, QRect twips)
{
    auto *frame = AddControl<Frame>(parent, name, twips, caption);
    frame->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 9.75));
    SetBackground(frame, BgrColor(0x00FFC0C0));
    return frame;
}

QFont italicSmall()
{
    return DesignFont(QStringLiteral("Verdana"), 8.25, false, true);
}

}  // namespace

// The order of the steps matters. The control pointers have no value until the build steps set
// them, and makeAccessible and wireBoxesAndLists then use every box and list. The lists stay empty
// here; formLoad fills them and chooses their first entries.
frmVOZORURErazgageInput::frmVOZORURErazgageInput(WindowHost &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmVOZORURErazgageInput"));
    setWindowTitle(QStringLiteral("QUORVEL's Mortgage Calulator"));
    // A twip is 1/1440 inch, so 8325 by 10365 is about 5.8 by 7.2 inches, which at 96 dots per
    // inch makes 555 by 691 pixels. The positions in the build steps use the same unit.
    setClientSizeTwips(8325, 10365);
    SetBackground(this, BgrColor(0x0080FFFF));
    setFont(WindowFont());

    buildHouseFrame();
    buildTaxFrame();
    buildPersonalFrame();
    buildCalculateFrame();
    // The deposit box and its caption are siblings of the house frame, not its children, so the
    // stacking order decides which is seen. Raising both keeps them above the frame that covers
    // the same place.
    txtDeposit->raise();
    // No member holds this caption, so it is found by its object name. buildHouseFrame sets the
    // name and makeAccessible looks it up too; a new name must be changed in all three places,
    // because findChild gives null for a name it does not find and this line uses the result at
    // once.
    findChild<QLabel *>(QStringLiteral("lblHL"))->raise();
    // The font goes in before the captions are fitted below, because the width of a caption
    // depends on its font.
    SetFrameContentsFont(this, WindowFont());
    // Right-aligned captions are one line each, as designed.
    for (QLabel *caption : findChildren<QLabel *>())
        if (caption->alignment() & Qt::AlignRight)
            FitOnOneLine(caption);
    makeAccessible();
    wireBoxesAndLists();

    // Every change of the tick by the user runs the click: the mouse, Space, or a screen reader's toggle.
    connect(chkLoadSampleData, &QCheckBox::toggled, this, &frmVOZORURErazgageInput::chkLoadSampleData_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmVOZORURErazgageInput::cmdCalculate_Click);
    connect(cmdClose01, &QPushButton::clicked, this, &frmVOZORURErazgageInput::cmdClose01_Click);
}

// House and loan; the deposit box belongs to the window and lies over the frame's rectangle.
void frmVOZORURErazgageInput::buildHouseFrame()
{
    fraHouseInfo = addFrame(
        this, "fraHouseInfo", QStringLiteral("House and Loan Information..."), TwipsRect(600, 240, 7095, 2055));
    AddLabel(
        fraHouseInfo, "lblHP(0)", QStringLiteral("House Price: $"), TwipsRect(240, 360, 1815, 375), Qt::AlignRight);
    txtHousePrice = addBox(fraHouseInfo, "txtHousePrice", QStringLiteral("0"), TwipsRect(2160, 360, 2055, 375));
    AddControl<RectShape>(fraHouseInfo, QStringLiteral("Shape1"), TwipsRect(4560, 360, 2415, 1455));
    AddLabel(fraHouseInfo, "lblHP(1)", QStringLiteral("Loan Length:"), TwipsRect(1200, 960, 1695, 375), Qt::AlignRight);
    cmbLL = AddControl<EditableList>(fraHouseInfo, "cmbLL", TwipsRect(3000, 960, 1215, 315));
    AddLabel(
        fraHouseInfo, "lblHP(2)", QStringLiteral("Interest Rate:"), TwipsRect(1200, 1440, 1695, 375), Qt::AlignRight);
    cmbInt = AddControl<EditableList>(fraHouseInfo, "cmbInt", TwipsRect(3000, 1440, 1215, 315));
    AddLabel(fraHouseInfo, "lblHP(3)", QStringLiteral("Points Purchased:"), TwipsRect(4680, 1320, 1455, 375),
        Qt::AlignRight);
    cmbPoints = AddControl<EditableList>(fraHouseInfo, "cmbPoints", TwipsRect(6240, 1320, 615, 315));
    // The position counts from the window, not from the frame. With the frame at (600, 240), the
    // box at (6240, 960) lies at (5640, 720) inside it, which is within the outline of Shape1. If
    // the frame moves, this rectangle has to be moved by hand.
    txtDeposit = addBox(this, "txtDeposit", QStringLiteral("0"), TwipsRect(6240, 960, 1215, 375));
    // Its caption stands on the window too, at its place over the frame and in the frame's colours:
    // assistive tools see a caption as a box's label only beside the box.
    Label *depositCaption = AddLabel(this, "lblHL", QStringLiteral("Deposit $"),
        TwipsRect(5640, 480, 1215, 255).translated(fraHouseInfo->pos()), Qt::AlignHCenter);
    // The caption takes over the frame's palette but does not fill its own ground, so the frame
    // beneath shows through around the letters.
    depositCaption->setPalette(fraHouseInfo->palette());
    depositCaption->setAutoFillBackground(false);
    // Its border is drawn from the ground it stands on: the frame's, like every other box.
    QPalette ground = txtDeposit->palette();
    ground.setColor(QPalette::Window, fraHouseInfo->palette().color(QPalette::Window));
    txtDeposit->setPalette(ground);
}

// Property tax, insurance and the lender's share of income.
void frmVOZORURErazgageInput::buildTaxFrame()
{
    fraTaxInfo = addFrame(this, "fraTaxInfo", QStringLiteral("Property Tax, Insurance and Bank Information..."),
        TwipsRect(600, 2400, 7095, 3015));
    AddLabel(fraTaxInfo, "lblTI(0)", QStringLiteral("Monthly Property Tax (Rates): $"), TwipsRect(600, 480, 4335, 375),
        Qt::AlignRight);
    // The index has a fixed meaning that the rules, readInputs and writeBoxes share: 0 is the
    // property tax, 1 the insurance and 2 the percentage of income.
    txtTI[0] = addBox(fraTaxInfo, "txtTI(0)", QStringLiteral("0"), TwipsRect(5040, 480, 1215, 375));
    AddLabel(fraTaxInfo, "lblTI(1)", QStringLiteral("Monthly Home Owners Insurance Payment: $"),
        TwipsRect(600, 960, 4335, 375), Qt::AlignRight);
    txtTI[1] = addBox(fraTaxInfo, "txtTI(1)", QStringLiteral("0"), TwipsRect(5040, 960, 1215, 375));
    new LineShape(TwipsPoint(1560, 1440), TwipsPoint(6240, 1440), Qt::black, 1, fraTaxInfo);
    AddLabel(fraTaxInfo, "lblI(1)",
        QStringLiteral("Many lenders require that only a certain portion of your income is dedicated to a "
                       "mortgage.  That portion will depend on your lender, loan type, income and debt:"),
        TwipsRect(120, 1680, 6615, 615))
        ->setFont(italicSmall());
    AddLabel(fraTaxInfo, "lblTI(2)",
        QStringLiteral("Percentage of your Gross Income that may be used towards a Home Mortgage:"),
        TwipsRect(0, 2520, 5655, 375), Qt::AlignRight);
    // This box starts empty and gets its 28 in formLoad. The tool tip, the rule in
    // wireBoxesAndLists, formLoad and the sample data each state the 28 separately, so a new
    // default has to be changed in all four.
    txtTI[2] = addBox(fraTaxInfo, "txtTI(2)", QString(), TwipsRect(5760, 2400, 495, 375));
    txtTI[2]->setToolTip(QStringLiteral("default value is 28%"));
    AddLabel(fraTaxInfo, "lblTI(3)", QStringLiteral("%"), TwipsRect(6360, 2400, 255, 375))
        ->setFont(DesignFont(QStringLiteral("Verdana"), 11.25));
}

// The personal figures: the tax burden, the four debts and the income.
void frmVOZORURErazgageInput::buildPersonalFrame()
{
    fraPI = addFrame(this, "fraPI", QStringLiteral("Personal Information..."), TwipsRect(600, 5640, 7095, 3615));
    AddLabel(fraPI, "lblI(0)", QStringLiteral("Instructions: Include all debts with more than 10 months left to pay"),
        TwipsRect(360, 360, 6015, 375))
        ->setFont(italicSmall());
    AddLabel(
        fraPI, "lblPI(5)", QStringLiteral("Approx. Tax Burden: %"), TwipsRect(240, 960, 1695, 375), Qt::AlignRight);
    cmbITax = AddControl<EditableList>(fraPI, "cmbITax", TwipsRect(2040, 960, 615, 315));
    struct Personal {
        int box;
        const char *labelName;
        const char *boxName;
        const char *caption;
        QRect label;
        QRect field;
    };
    // The rows stand from top to bottom as on the screen, while the box numbers run down from 4 to
    // 0. The label numbers follow neither order: txtPI(4) goes with lblPI(1), and txtPI(0) with
    // lblPI(4). makeAccessible repeats these pairs, so both places must agree.
    const Personal personal[] = {
        {4, "lblPI(1)", "txtPI(4)", "Monthly Car Payment: $", TwipsRect(2400, 960, 2775, 375),
            TwipsRect(5280, 960, 1095, 375)},
        {3, "lblPI(2)", "txtPI(3)", "Monthly Student Loan: $", TwipsRect(2400, 1440, 2775, 375),
            TwipsRect(5280, 1440, 1095, 375)},
        {2, "lblPI(3)", "txtPI(2)", "Total of all Minimum Monthly Credit Card Payments: $",
            TwipsRect(1320, 1920, 3855, 375), TwipsRect(5280, 1920, 1095, 375)},
        {1, "lblPI(0)", "txtPI(1)", "Any other loans: $", TwipsRect(2640, 2400, 2535, 375),
            TwipsRect(5280, 2400, 1095, 375)},
        {0, "lblPI(4)", "txtPI(0)", "Your total Annual GROSS Income: $", TwipsRect(1320, 3120, 3015, 375),
            TwipsRect(4440, 3000, 1935, 375)},
    };
    for (const Personal &row : personal) {
        // Box 0 is the annual income. The line drawn just before its row sets it apart from the
        // monthly debts above.
        if (row.box == 0)
            new LineShape(TwipsPoint(1680, 2880), TwipsPoint(6360, 2880), Qt::black, 1, fraPI);
        AddLabel(fraPI, row.labelName, QString::fromLatin1(row.caption), row.label, Qt::AlignRight);
        // The pointer is stored by the row's box number, not by its place in the table. Each
        // number from 0 to 4 must occur once, or an element of txtPI would stay without a value
        // and later steps would use it.
        txtPI[row.box] = addBox(fraPI, row.boxName, QStringLiteral("0"), row.field);
    }
}

// The sample data check box, Calculate and Close.
void frmVOZORURErazgageInput::buildCalculateFrame()
{
    Frame1 = addFrame(this, "Frame1", QStringLiteral("Calculate Data..."), TwipsRect(600, 9360, 7095, 855));
    chkLoadSampleData = AddControl<QCheckBox>(Frame1, QStringLiteral("chkLoadSampleData"),
        TwipsRect(2280, 240, 1815, 495), QStringLiteral("Load Sample Data"));
    // The default focus policy of a check box can depend on the platform's style. With a strong
    // focus it takes the focus by click as well as by Tab, so clicking it also leaves the box
    // being edited.
    chkLoadSampleData->setFocusPolicy(Qt::StrongFocus);
    cmdCalculate = AddControl<CommandButton>(
        Frame1, QStringLiteral("cmdCalculate"), TwipsRect(4200, 240, 1335, 495), QStringLiteral("Calculate"));
    // The ampersand underlines the l and makes Alt+L press the button.
    cmdClose01 = AddControl<CommandButton>(
        Frame1, QStringLiteral("cmdClose01"), TwipsRect(5640, 240, 1335, 495), QStringLiteral("C&lose"));
    // Enter presses this button while the focus stays in a box, so that box has not run its check
    // on leaving. cmdCalculate_Click therefore puts back the unchanged texts itself.
    setDefaultButton(cmdCalculate);
}

void frmVOZORURErazgageInput::makeAccessible()
{
    // Reading order for the Tab key.
    SetTabChain({txtHousePrice, txtDeposit, cmbLL, cmbInt, cmbPoints, txtTI[0], txtTI[1], txtTI[2], cmbITax, txtPI[4],
        txtPI[3], txtPI[2], txtPI[1], txtPI[0], chkLoadSampleData, cmdCalculate, cmdClose01});
    // Screen readers name each box and list after the caption beside it.
    const auto caption = [this](const char *name) { return findChild<QLabel *>(QString::fromLatin1(name)); };
    // The names set here serve more than screen readers: shownInputs takes each control's
    // accessible name as the caption of its row, so a wrong pair would also mislabel the inputs
    // handed to the output window.
    NameAfterCaptions({{txtHousePrice, caption("lblHP(0)")}, {txtDeposit, caption("lblHL")},
        {cmbLL, caption("lblHP(1)")}, {cmbInt, caption("lblHP(2)")}, {cmbPoints, caption("lblHP(3)")},
        {txtTI[0], caption("lblTI(0)")}, {txtTI[1], caption("lblTI(1)")}, {txtTI[2], caption("lblTI(2)")},
        {cmbITax, caption("lblPI(5)")}, {txtPI[4], caption("lblPI(1)")}, {txtPI[3], caption("lblPI(2)")},
        {txtPI[2], caption("lblPI(3)")}, {txtPI[1], caption("lblPI(0)")}, {txtPI[0], caption("lblPI(4)")}});
}

void frmVOZORURErazgageInput::wireBoxesAndLists()
{
    const InputHelpTexts help = BuildInputHelpTexts(appIdentity().title);
    // One rule for each of the ten boxes. The second value is what ValidateInputText gets as the
    // default and what boxLostFocus writes when the check fails; the third is the F1 text. A box
    // left out would have neither the check nor the help, and checkBoxBeingEdited would pass it
    // unchecked.
    rules_ = {
        {txtHousePrice, QStringLiteral("1"), help.txtHousePrice},
        {txtDeposit, QStringLiteral("0"), help.txtDeposit},
        {txtTI[0], QStringLiteral("0"), help.txtTI[0]},
        {txtTI[1], QStringLiteral("0"), help.txtTI[1]},
        {txtTI[2], QStringLiteral("28"), help.txtTI[2]},
        {txtPI[0], QStringLiteral("0"), help.txtPI[0]},
        {txtPI[1], QStringLiteral("0"), help.txtPI[1]},
        {txtPI[2], QStringLiteral("0"), help.txtPI[2]},
        {txtPI[3], QStringLiteral("0"), help.txtPI[3]},
        {txtPI[4], QStringLiteral("0"), help.txtPI[4]},
    };
    for (const BoxRule &rule : rules_)
        wireBox(rule);
    wireList(cmbLL, help.cmbLL);
    wireList(cmbInt, help.cmbInt);
    wireList(cmbITax, help.cmbITax);
    wireList(cmbPoints, help.cmbPoints);
    // The income tax list is not among these, since its text is used as typed. The captures are
    // written as list = list because C++17 does not let a lambda capture the names of a structured
    // binding directly.
    for (const auto &[list, kind] : checkedLists())
        connect(
            list, &EditableList::lostFocus, this, [this, list = list, kind = kind] { checkTypedEntry(list, kind); });
}

// These are the lists that readInputs reads by position, so a typed text is of use only once it
// has been matched to an entry. The income tax list is read as text and needs no match.
QList<std::pair<EditableList *, EntryList>> frmVOZORURErazgageInput::checkedLists() const
{
    return {{cmbLL, EntryList::LoanLength}, {cmbInt, EntryList::InterestRate}, {cmbPoints, EntryList::Points}};
}

// Runs both when a list loses the focus and at the start of Calculate, since Enter can calculate
// without leaving the list. A list that already has a chosen entry passes at once; otherwise the
// typed text is looked up, and a negative result means that it names no entry.
bool frmVOZORURErazgageInput::checkTypedEntry(EditableList *list, EntryList kind)
{
    if (list->listIndex() >= 0)
        return true;
    const QString typed = list->currentText();
    if (const int entry = TypedListEntry(kind, typed); entry >= 0) {
        list->chooseEntry(entry);
        return true;
    }
    home_.context().messages.show({MessageIcon::Critical, appIdentity().title, TypedListRefusal(kind, typed)});
    // This comes after the message, which takes the focus itself while it is open. With the
    // refused text selected, the next key typed replaces it.
    enterControl(list);
    list->lineEdit()->selectAll();
    return false;
}

// Connects the life of one box: it empties on entry, gets checked on leaving and shows its help on
// F1. Each box is to be wired once, since a second connection would run the check twice.
void frmVOZORURErazgageInput::wireBox(const BoxRule &rule)
{
    TextBox *box = rule.box;
    connect(box, &TextBox::gotFocus, box, &TextBox::emptyOnEntry);
    // The rule is captured as a copy because the lambda outlives this call and must not depend on
    // the reference it was given.
    connect(box, &TextBox::lostFocus, this, [this, rule] { boxLostFocus(rule); });
    const QString help = rule.help;
    connect(box, &TextBox::keyDown, this, [this, help](int key) {
        if (key == Qt::Key_F1)
            ShowHelpText(home_, help);
    });
}

// A list gets the F1 help here and nothing else: it does not empty on entry, and the check of
// typed text is connected separately for the lists in checkedLists.
void frmVOZORURErazgageInput::wireList(EditableList *list, const QString &help)
{
    connect(list, &EditableList::keyDown, this, [this, help](int key) {
        if (key == Qt::Key_F1)
            ShowHelpText(home_, help);
    });
}

bool frmVOZORURErazgageInput::boxLostFocus(const BoxRule &rule)
{
    // This must come before the check. A box that emptied itself on entry and was left untouched
    // would otherwise be checked as an empty text instead of the value it showed before.
    rule.box->takeBackUnchangedText();
    // The box takes the text that ValidateInputText returns, which may differ from the typed one.
    // When the check throws, setText is not reached, guarded reports the error and valid becomes
    // false.
    const bool valid = guarded(home_.context().messages, NumberedErrorForm(appIdentity().title),
        [&] { rule.box->setText(ValidateInputText(rule.box->text(), rule.defaultText)); });
    if (!valid) {
        // The default goes in before the focus returns. A refused percentage, for instance,
        // becomes 28, and that is the text the box then holds if the user leaves it unchanged.
        rule.box->setText(rule.defaultText);
        enterControl(rule.box);
    }
    return valid;
}

bool frmVOZORURErazgageInput::checkBoxBeingEdited()
{
    // Only boxes have rules, so when a list, a button or nothing is active the loop finds no match
    // and the answer is true. std::as_const keeps the loop from detaching the shared Qt list,
    // which could copy it.
    for (const BoxRule &rule : std::as_const(rules_))
        if (rule.box == activeControl())
            return boxLostFocus(rule);
    return true;
}

void frmVOZORURErazgageInput::formLoad()
{
    moveToTwips(840, 120);
    // Entries are added in index order because the position in the list is later used as the index
    // into the payment factor table: position 0 is 20 years and position 4 is 40. Sorting or
    // inserting entries would pair lengths with the wrong factors; the same holds for the rates
    // below.
    for (int i = 0; i < kLoanLengthCount; ++i)
        cmbLL->addItem(LoanLengthText(i));
    for (int i = 0; i < kRateCount; ++i)
        cmbInt->addItem(RateText(i));
    // Counting from 0 makes the position equal to the number of points, so pointsIndex can stand
    // for either.
    for (int points = 0; points <= 5; ++points)
        cmbPoints->addItem(QString::number(points));
    cmbITax->addItems({QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")});
    for (EditableList *list : {cmbLL, cmbInt, cmbPoints, cmbITax})
        list->chooseEntry(0);
    txtTI[2]->setText(QStringLiteral("28"));
}

void frmVOZORURErazgageInput::chkLoadSampleData_Click()
{
    // Entry 4 is 4.00 + 4 × 0.5 = 6.00 %. Loan length, points and income tax keep what the user
    // chose. The texts below are set directly, without a pass through boxLostFocus. The sample
    // debts add up to 400 + 300 + 200 + 100 = 1000 a month against an income of 60000 / 12 = 5000.
    cmbInt->chooseEntry(4);
    txtHousePrice->setText(QStringLiteral("100000"));
    txtDeposit->setText(QStringLiteral("10000"));
    txtPI[0]->setText(QStringLiteral("60000"));
    txtTI[0]->setText(QStringLiteral("200"));
    txtTI[1]->setText(QStringLiteral("50"));
    txtTI[2]->setText(QStringLiteral("28"));
    txtPI[1]->setText(QStringLiteral("400"));
    txtPI[2]->setText(QStringLiteral("300"));
    txtPI[3]->setText(QStringLiteral("200"));
    txtPI[4]->setText(QStringLiteral("100"));
}

MortgageInputs frmVOZORURErazgageInput::readInputs() const
{
    MortgageInputs in;
    // A list whose text matches no entry gives -1 here, which is why Calculate runs
    // checkTypedEntry first. The longest of these lists has 25 entries, so the narrowing to 16
    // bits loses nothing.
    in.loanLengthIndex = static_cast<std::int16_t>(cmbLL->listIndex());
    in.rateIndex = static_cast<std::int16_t>(cmbInt->listIndex());
    in.pointsIndex = static_cast<std::int16_t>(cmbPoints->listIndex());
    in.txtHousePrice = txtHousePrice->text();
    in.txtDeposit = txtDeposit->text();
    for (int i = 0; i < 3; ++i)
        in.txtTI[i] = txtTI[i]->text();
    for (int i = 0; i < 5; ++i)
        in.txtPI[i] = txtPI[i]->text();
    // The income tax is taken as text, so a value outside the list, such as 35, is kept.
    in.cmbITax = cmbITax->currentText();
    return in;
}

// Leaves the four lists alone, so a reset during the calculation does not change the chosen
// length, rate, points or tax. writeInputs adds the lists to this.
void frmVOZORURErazgageInput::writeBoxes(const MortgageInputs &in)
{
    txtHousePrice->setText(in.txtHousePrice);
    txtDeposit->setText(in.txtDeposit);
    for (int i = 0; i < 3; ++i)
        txtTI[i]->setText(in.txtTI[i]);
    for (int i = 0; i < 5; ++i)
        txtPI[i]->setText(in.txtPI[i]);
}

frmVOZORURErazgageInput &frmVOZORURErazgageInput::Open(WindowHost &home)
{
    return home.showMarked<frmVOZORURErazgageInput>(MenuItem::MortgageCalculator);
}

void frmVOZORURErazgageInput::writeInputs(const MortgageInputs &in)
{
    writeBoxes(in);
    // Each position is checked against the list's count before it is chosen. The lists must
    // therefore have been filled by formLoad; on an empty list the count is 0 and every position
    // is passed over.
    const std::pair<EditableList *, int> lists[]
        = {{cmbLL, in.loanLengthIndex}, {cmbInt, in.rateIndex}, {cmbPoints, in.pointsIndex}};
    for (const auto &[list, position] : lists)
        if (position >= 0 && position < list->count())
            list->setCurrentIndex(position);
    // Undoes readInputs for the tax text: 40 is found as entry 1 and chosen, while a typed 35 is
    // not found and goes back in as free text.
    if (const int entry = cmbITax->findText(in.cmbITax); entry >= 0)
        cmbITax->setCurrentIndex(entry);
    else
        cmbITax->setEditText(in.cmbITax);
}

void frmVOZORURErazgageInput::chooseLoanAndRate(int loanLengthIndex, int rateIndex)
{
    // Positions as formLoad filled them: 0 to 4 for the length and 0 to 24 for the rate. For
    // example, 2 and 4 choose 30 years at 6.00 %.
    cmbLL->chooseEntry(loanLengthIndex);
    cmbInt->chooseEntry(rateIndex);
}

void frmVOZORURErazgageInput::cmdCalculate_Click()
{
    // Enter calculates from inside the box just entered: it reads what the box showed before.
    takeBackUnchangedBoxes();
    // A list's typed text that names none of its entries is refused before anything is shown.
    for (const auto &[list, kind] : checkedLists())
        if (!checkTypedEntry(list, kind))
            return;
    AppContext &context = home_.context();
    frmQUORVELDisplayInfo *output = nullptr;
    // The output window has to exist before the calculation, because the results are written
    // straight into its labels. If showing it fails, output is still null and the click ends here.
    if (!guarded(context.messages, StandardErrorForm(QStringLiteral(" ")),
            [&] { output = &home_.showForm<frmQUORVELDisplayInfo>(); }))
        return;

    // The results go into the output window's labels; a reset of the inputs into this window's boxes.
    struct Output : MortgageOutput {
        // The sink holds references and lives on the stack, so it may be used only while
        // CalculateMortgage runs and must not be kept by anything that outlives this click.
        frmQUORVELDisplayInfo &window;
        frmVOZORURErazgageInput &form;
        Output(frmQUORVELDisplayInfo &w, frmVOZORURErazgageInput &f)
            : window(w)
            , form(f)
        {
        }
        void showMortgageInfo(const QString &text) override { window.lblOutPut[0]->setText(text); }
        void showSalaryInfo(const QString &text) override { window.lblOutPut[1]->setText(text); }
        void showVerdict(const QString &text) override { window.lblOutPut[5]->setText(text); }
        void showResetInputs(const MortgageInputs &inputs) override { form.writeBoxes(inputs); }
    } sink(*output, *this);
    // Read after the unchanged boxes have their texts back and the lists have passed, so neither a
    // box emptied on entry nor an unmatched list position reaches the calculation.
    MortgageInputs inputs = readInputs();
    // A click that returned earlier does not get here, so the flag then still tells how the
    // previous calculation ended.
    calculateSucceeded_ = CalculateMortgage(context.state.mortgage, inputs, sink, context.messages);
    // Taken after the calculation, so if it reset the boxes, the reset texts are the ones listed.
    // The signal comes last so that its receivers find the labels, this list and the success flag
    // already set.
    output->calculatedInputs = shownInputs();
    emit calculated();
}

QList<std::pair<QString, QString>> frmVOZORURErazgageInput::shownInputs() const
{
    QList<std::pair<QString, QString>> shown;
    // The order repeats the Tab chain in makeAccessible. The element type is spelled out because
    // boxes and lists are different pointer types, from which the compiler could not deduce a
    // common one.
    for (QWidget *control : std::initializer_list<QWidget *> {txtHousePrice, txtDeposit, cmbLL, cmbInt, cmbPoints,
             txtTI[0], txtTI[1], txtTI[2], cmbITax, txtPI[4], txtPI[3], txtPI[2], txtPI[1], txtPI[0]}) {
        // A control that is no line edit is taken to be a combo box without a further check, so
        // only these two kinds may be added to the list above.
        const auto *box = qobject_cast<QLineEdit *>(control);
        const QString text = box ? box->text() : static_cast<QComboBox *>(control)->currentText();
        shown.append({control->accessibleName(), text});
    }
    return shown;
}

void frmVOZORURErazgageInput::cmdClose01_Click()
{
    closeWindow();
    // The output window exists only after a Calculate and may have been closed since, so it is
    // looked up and a null result is passed over.
    if (auto *output = home_.findForm<frmQUORVELDisplayInfo>())
        output->closeWindow();
    home_.setMarked(MenuItem::MortgageCalculator, false);
}

void frmVOZORURErazgageInput::closeSteps()
{
    home_.setMarked(MenuItem::MortgageCalculator, false);
}

}  // namespace quorvel
