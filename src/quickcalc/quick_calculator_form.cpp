// The quick calculator window: its menu, the five frames and their controls, the focus rules of the
// boxes, the Calculate buttons and the explanation links.
#include "quickcalc/quick_calculator_form.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <vector>

#include "common/accessibility.h"
#include "common/error_messages.h"
#include "common/twips.h"
#include "common/window_host.h"

namespace quorvel {

using namespace modQUORVELCalculators;

namespace {

// Every frame covers the same area of the client once a tool has been chosen.
QRect framePlace()
{
    // The left edge, top, width and height are in twips. The frame ends at 240 + 6300 = 6540
    // across and 320 + 7000 = 7320 down, just inside the 6765 by 7380 client area. Because the
    // frames all share this place, showing two at once would put one over the other.
    return TwipsRect(240, 320, 6300, 7000);
}

// The frame starts hidden, so a newly built window shows no tool until SelectCalculatorType shows
// one.
Frame *addFrame(QWidget *parent, const char *name, const QString &caption, const QColor &background)
{
    auto *frame = AddControl<Frame>(parent, QString::fromLatin1(name), framePlace(), caption);
    frame->setFont(WindowFont(true));
    SetBackground(frame, background);
    frame->hide();
    return frame;
}

TextBox *addBox(QWidget *parent, const QString &name, QRect place)
{
    return AddControl<TextBox>(parent, name, place);
}

CommandButton *addButton(QWidget *parent, const QString &name, const QString &caption, QRect place)
{
    return AddControl<CommandButton>(parent, name, place, caption);
}

// The busy pointer for as long as it lives, so no way out of a handler leaves it on.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, so each push here needs exactly one restore, which the
    // destructor gives.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time when it was destroyed, so copying is ruled
    // out.
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

}  // namespace

// Builds the whole window once. The three build functions must run before the links are styled,
// the signals connected and the names given, because those steps use the control pointers, which
// have no value until then.
frmQUORVELCalculator::frmQUORVELCalculator(WindowHost &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmQUORVELCalculator"));
    setWindowTitle(QStringLiteral("Quorvel Quick Calculator"));
    SetBackground(this, QColor(64, 64, 64));
    setFont(WindowFont());

    // The menu bar keeps the desktop's own look over the dark background.
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    SetBackground(menuBar, QApplication::palette().color(QPalette::Window));
    SetTextColour(menuBar, QApplication::palette().color(QPalette::WindowText));
    menuBar->setFont(QApplication::font());
    mnuCAL = menuBar->addMenu(QStringLiteral("Calculator Types"));
    mnuCAL->setObjectName(QStringLiteral("mnuCAL"));
    const char *const captions[] = {"How Much House will my Income buy?", "Currency", "House Price to Earnings Ratio",
        "House Price to Rent Ratio", "Gross Rental Yield", "-", "&Close"};
    // The position in captions is also the number handed to SelectCalculatorType, so inserting or
    // moving a caption changes what the items do. Position 5 is the separator, which gets a name
    // but no handler, and position 6 is Close.
    for (int i = 0; i < 7; ++i) {
        const QString caption = QString::fromLatin1(captions[i]);
        QAction *item = caption == QStringLiteral("-") ? mnuCAL->addSeparator() : mnuCAL->addAction(caption);
        item->setObjectName(IndexedName("mnuCALINDEX", i));
        mnuCALINDEX[i] = item;
        if (!item->isSeparator())
            connect(item, &QAction::triggered, this, [this, i] { SelectCalculatorType(i); });
    }
    mnuCALINDEX[0]->setVisible(false);  // the income frame is never offered

    // The height is asked for after the menu has been added and the font set, since both can
    // change it. The client area then starts exactly at this height.
    const int menuHeight = menuBar->sizeHint().height();
    const QSize clientSize = TwipsSize(6765, 7380);
    menuBar->setGeometry(0, 0, clientSize.width(), menuHeight);
    client = AddControl<QWidget>(this, QStringLiteral("client"), QRect(QPoint(0, menuHeight), clientSize));
    // The design's client area lies under the menu bar, so the form is the menu's height taller.
    setFixedSize(clientSize + QSize(0, menuHeight));

    // Together the three calls fill all sixteen elements of lblCalculator: 0 to 2 here, 3 to 10
    // with 13 and 15 in the currency frame, and 11, 12 and 14 in the property frames. The loops
    // below rely on no element being left out.
    buildIncomeFrame();
    buildCurrencyFrame();
    buildPropertyFrames();

    SetFrameContentsFont(client, WindowFont());
    for (int i : {4, 11, 12, 14}) {
        Label *link = lblCalculator[i];
        // This comes after SetFrameContentsFont, so the link font is the last one these four
        // labels are given.
        link->setFont(WindowFont(false, false, true));
        SetTextColour(link, QColor(0, 0, 192));
        link->setCursor(Qt::WhatsThisCursor);
    }
    lblCalculator[4]->setToolTip(QStringLiteral("What is the \"Big Mac Index\""));
    lblCalculator[11]->setToolTip(QStringLiteral("What is the \"Gross Rental Yeild\""));
    lblCalculator[12]->setToolTip(QStringLiteral("What is the \"Price to Rent Ratio\""));
    lblCalculator[14]->setToolTip(QStringLiteral("What is the \"Price to Earnings Ratio\""));
    // All the labels are connected, not just the four links. A click on a plain label ends in
    // OpenArticleLink, which does nothing for an index without an article.
    for (int i = 0; i < 16; ++i)
        connect(lblCalculator[i], &Label::clicked, this, [this, i] { lblCalculator_Click(i); });

    // No tool is shown yet; this default holds until SelectCalculatorType names the button that
    // belongs to the chosen tool.
    setDefaultButton(cmdBMCalculate[0]);
    // The handlers capture the box and label pointers by value, so the controls must already exist
    // at this point.
    wireFocusRules();
    makeAccessible();
}

void frmQUORVELCalculator::makeAccessible()
{
    // The explanation links are commands: Tab reaches them and Space opens the article.
    for (int i : {4, 11, 12, 14})
        MakeKeyboardLink(lblCalculator[i]);
    // The currency boxes and figures are named after the column they stand in.
    NameAfterCaptions({{txtBigMacIndex[1], lblCalculator[13]}, {txtBigMacIndex[0], lblCalculator[5]},
        {txtBigMacIndex[2], lblCalculator[7]}, {List1, fraMyIncome}});
    // The figures carry no caption of their own, so each takes its column's: 9 belongs to Country
    // X (13), 15 to the exchange rate (5) and 10 to Country Y (7).
    NameAfterHeading(lblCalculator[9], lblCalculator[13]);
    NameAfterHeading(lblCalculator[15], lblCalculator[5]);
    NameAfterHeading(lblCalculator[10], lblCalculator[7]);
    NameAfterHeading(lblCalculator[8], fraCurrency);
    // Only the first three labels are captions. The fourth, lblPTER[3], is the result and is named
    // after its frame further down.
    for (int i = 0; i < 3; ++i)
        NameAfterCaptions({{txtPTER[i], lblPTER[i]}});
    for (int i = 0; i < 2; ++i)
        NameAfterCaptions({{txtPTRR[i], lblPTRR[i]}, {txtGRY[i], lblGRY[i]}});
    // In each property tool the result label follows the captions, so its index equals the number
    // of boxes: 3 here, 2 for the other two tools.
    NameAfterHeading(lblPTER[3], fraPriceToEarnings);
    NameAfterHeading(lblPTRR[2], fraPriceToRent);
    NameAfterHeading(lblGRY[2], fraGrossRentalYield);

    // Reading order inside each tool; Tab passes over the tools that are hidden.
    SetTabChain({txtBigMacIndex[1], txtBigMacIndex[0], txtBigMacIndex[2], cmdBMCalculate[1], cmdBMCalculate[0],
        lblCalculator[4], txtPTER[0], txtPTER[1], txtPTER[2], cmdPTER, lblCalculator[14], txtPTRR[0], txtPTRR[1],
        cmdPTRR, lblCalculator[12], txtGRY[0], txtGRY[1], cmdGRY, lblCalculator[11], List1});
}

// Fills lblCalculator 0 to 2 and List1. The menu item for this frame is invisible, yet the
// controls must exist, since the constructor's loops and the tab chain use them.
void frmQUORVELCalculator::buildIncomeFrame()
{
    fraMyIncome
        = addFrame(client, "fraMyIncome", QStringLiteral("How much House will my Income buy?"), QColor(255, 128, 128));
    const char *const captions[] = {"My Total Income is: ", "Interest Rate: ", "Length of Loan: "};
    // The captions are 480 twips apart, with their tops at 480, 960 and 1440.
    for (int i = 0; i < 3; ++i)
        lblCalculator[i] = AddLabel(fraMyIncome, IndexedName("lblCalculator", i), QString::fromLatin1(captions[i]),
            TwipsRect(1680, 480 + 480 * i, 1695, 375), Qt::AlignRight);
    List1 = AddControl<QListWidget>(fraMyIncome, QStringLiteral("List1"), TwipsRect(360, 3240, 5535, 3180));
}

void frmQUORVELCalculator::buildCurrencyFrame()
{
    fraCurrency = addFrame(client, "fraCurrency", QStringLiteral("Currency Comparator"), QColor(192, 192, 192));
    QWidget *frame = fraCurrency;
    // Uses one index for both the array element and the object name, so the two cannot drift
    // apart. It returns the label for callers that go on to style it.
    const auto label = [&](int index, const QString &text, QRect place, Qt::Alignment align = Qt::AlignLeft) {
        lblCalculator[index] = AddLabel(frame, IndexedName("lblCalculator", index), text, place, align);
        return lblCalculator[index];
    };
    label(6,
        QStringLiteral("Enter the Cost of a Big Mac in the box for Country X and the Cost of a Big Mac (only) in the "
                       "box for Country Y"),
        TwipsRect(360, 360, 5775, 615));

    // The column captions are outlines around their column; the boxes and labels lie over them.
    const struct {
        // These are indices into lblCalculator, txtBigMacIndex and lblCalculator again. They do
        // not run from left to right: the first column, Country X, has caption 13, box 1 and
        // figure 9, while box 0 is the exchange rate in the middle.
        int caption, box, figure;
        const char *text;
        int left, figureLeft, figureWidth;
    } columns[] = {
        {13, 1, 9, "Country X", 360, 480, 735},
        {5, 0, 15, "Exchange Rate", 2040, 2040, 975},
        {7, 2, 10, "Country Y", 3720, 3720, 855},
    };
    // The captions must be created before the boxes and figures, because Qt stacks later siblings
    // above earlier ones. A caption covers 1320 to 2655 twips down, which takes in the box (1800
    // to 2175) and the figure (2280 to 2655).
    for (const auto &column : columns) {
        Label *caption = label(column.caption, QString::fromLatin1(column.text),
            TwipsRect(column.left, 1320, 975, 1335), Qt::AlignHCenter);
        caption->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    for (const auto &column : columns) {
        TextBox *box = addBox(frame, IndexedName("txtBigMacIndex", column.box), TwipsRect(column.left, 1800, 975, 375));
        box->setAlignment(Qt::AlignCenter);
        txtBigMacIndex[column.box] = box;
        // The figure stays empty until showCurrencyControls writes a text into it.
        label(column.figure, QString(), TwipsRect(column.figureLeft, 2280, column.figureWidth, 375), Qt::AlignHCenter);
    }
    for (int i = 0; i < 2; ++i) {
        const int x = i == 1 ? 1680 : 3360;
        Line1[i] = new LineShape(TwipsPoint(x, 1200), TwipsPoint(x, 2640), Qt::black, 1, frame);
        Line1[i]->setObjectName(IndexedName("Line1", i));
    }
    cmdBMCalculate[1] = addButton(frame, IndexedName("cmdBMCalculate", 1), QStringLiteral("Load Sample and Help"),
        TwipsRect(4920, 1320, 1095, 615));
    cmdBMCalculate[0] = addButton(
        frame, IndexedName("cmdBMCalculate", 0), QStringLiteral("Calculate"), TwipsRect(4920, 2040, 1095, 615));
    for (int i = 0; i < 2; ++i)
        connect(cmdBMCalculate[i], &QPushButton::clicked, this, [this, i] { cmdBMCalculate_Click(i); });
    // This label ends at 360 + 1815 = 2175 and the link label starts at 2160, so the two read as
    // one sentence.
    label(3, QStringLiteral("This Calculator uses the"), TwipsRect(360, 2760, 1815, 375));
    SetBackground(
        label(4, QStringLiteral("\"Big Mac Index\" ?"), TwipsRect(2160, 2760, 1335, 375)), QColor(255, 255, 128));
    label(8, QString(), TwipsRect(240, 3360, 6015, 3255));
}

// Builds the three property tools from one table. The table holds addresses of the form's members,
// because the widgets do not exist when it is filled; the loops below create them and store them
// through those addresses.
void frmQUORVELCalculator::buildPropertyFrames()
{
    // Each tool's frame: its boxes with their captions, Calculate, the result under it and the
    // explanation link at the foot.
    struct Input {
        const char *caption;
        QRect label;
        QRect box;
    };
    struct Tool {
        Frame **frame;
        const char *frameName;
        const char *frameCaption;
        // The labels array needs one element more than there are inputs, and the boxes array as
        // many as there are inputs. Adding an input to the table therefore means enlarging both
        // arrays in the header and moving the result index used elsewhere.
        const char *labelName;  // the labels' array; the one after the inputs is the result
        Label **labels;
        const char *boxName;
        TextBox **boxes;
        std::vector<Input> inputs;
        CommandButton **button;
        const char *buttonName;
        QRect buttonPlace;
        QRect resultPlace;
        int link;  // lblCalculator's element
        const char *linkCaption;
        QRect linkPlace;
    };
    const Tool tools[] = {
        {&fraPriceToEarnings, "fraPriceToEarnings", "Price to Earnings Ratio", "lblPTER", lblPTER, "txtPTER", txtPTER,
            {{"House Price:", TwipsRect(240, 1080, 1815, 375), TwipsRect(2280, 1080, 2775, 375)},
                {"Monthly Rent:", TwipsRect(240, 1680, 1815, 375), TwipsRect(2280, 1680, 2775, 375)},
                {"Monthly Expenses:", TwipsRect(240, 2160, 1815, 375), TwipsRect(2280, 2160, 2775, 375)}},
            &cmdPTER, "cmdPTER", TwipsRect(2280, 3000, 2775, 495), TwipsRect(2160, 4440, 2895, 375), 14,
            "Price to Earnings Explanation...", TwipsRect(2880, 6360, 3375, 375)},
        {&fraPriceToRent, "fraPriceToRent", "Price to Rent Ratio", "lblPTRR", lblPTRR, "txtPTRR", txtPTRR,
            {{"House Price:", TwipsRect(360, 1680, 1695, 375), TwipsRect(2160, 1680, 3255, 495)},
                {"Monthly Rent:", TwipsRect(360, 2280, 1695, 375), TwipsRect(2160, 2280, 3255, 495)}},
            &cmdPTRR, "cmdPTRR", TwipsRect(2760, 3240, 2655, 615), TwipsRect(960, 4200, 4455, 615), 12,
            "Price to Rent Ratio Explanation...", TwipsRect(2400, 6360, 3615, 375)},
        {&fraGrossRentalYield, "fraGrossRentalYield", "Gross Rental Yield", "lblGRY", lblGRY, "txtGRY", txtGRY,
            {{"House Price:", TwipsRect(360, 1560, 1695, 375), TwipsRect(2160, 1560, 3015, 495)},
                {"Monthly Rent:", TwipsRect(360, 2280, 1695, 375), TwipsRect(2160, 2280, 3015, 495)}},
            &cmdGRY, "cmdGRY", TwipsRect(2640, 3480, 2535, 495), TwipsRect(1560, 4560, 3615, 375), 11,
            "Gross Rental Yeild Explanation...", TwipsRect(2520, 6360, 3615, 375)},
    };
    const QColor background = QApplication::palette().color(QPalette::Window);
    // Every frame is created here first, since the next loop reads *tool.frame as the parent of
    // its controls.
    for (const Tool &tool : tools)
        *tool.frame = addFrame(client, tool.frameName, QString::fromLatin1(tool.frameCaption), background);

    const QFont large = DesignFont(QStringLiteral("MS Sans Serif"), 13.5);
    for (const Tool &tool : tools) {
        Frame *frame = *tool.frame;
        // Counts the inputs as they are placed. After the loop it is the index of the result
        // label: 3 for lblPTER, 2 for lblPTRR and lblGRY.
        int index = 0;
        for (const Input &input : tool.inputs) {
            tool.labels[index] = AddLabel(frame, IndexedName(tool.labelName, index), QString::fromLatin1(input.caption),
                input.label, Qt::AlignRight);
            tool.boxes[index] = addBox(frame, IndexedName(tool.boxName, index), input.box);
            tool.boxes[index]->setFont(large);
            ++index;
        }
        *tool.button
            = addButton(frame, QString::fromLatin1(tool.buttonName), QStringLiteral("Calculate"), tool.buttonPlace);
        Label *result
            = AddLabel(frame, IndexedName(tool.labelName, index), QString(), tool.resultPlace, Qt::AlignRight);
        result->setFont(large);
        tool.labels[index] = result;
        lblCalculator[tool.link] = AddLabel(
            frame, IndexedName("lblCalculator", tool.link), QString::fromLatin1(tool.linkCaption), tool.linkPlace);
    }

    // The button pointers are set by the loop above, so connecting any earlier would use pointers
    // without a value.
    connect(cmdPTER, &QPushButton::clicked, this, &frmQUORVELCalculator::cmdPTER_Click);
    connect(cmdPTRR, &QPushButton::clicked, this, &frmQUORVELCalculator::cmdPTRR_Click);
    connect(cmdGRY, &QPushButton::clicked, this, &frmQUORVELCalculator::cmdGRY_Click);
}

void frmQUORVELCalculator::wireFocusRules()
{
    Messages &messages = home_.context().messages;
    for (int i = 0; i < 3; ++i) {
        TextBox *box = txtBigMacIndex[i];
        connect(box, &TextBox::gotFocus, this,
            [&messages, box] { guarded(messages, StandardErrorForm(), [&] { box->emptyOnEntry(); }); });
        // The suffixes name the box's currency; Calculate reads past them. A box left unchanged
        // since it emptied itself gets back its earlier text, which has its suffix already.
        const QString suffix = i == 1 ? QStringLiteral("CX") : i == 2 ? QStringLiteral("CY") : QString();
        connect(box, &TextBox::lostFocus, this, [&messages, box, suffix] {
            guarded(messages, StandardErrorForm(), [&] {
                if (!box->takeBackUnchangedText() && !suffix.isEmpty())
                    box->setText(box->text() + suffix);
            });
        });
    }
    // Entering a property box empties it and the tool's result; leaving it unchanged gives the box
    // its text back (the result stays empty until the next Calculate).
    const auto emptyOnEntering = [this, &messages](TextBox *box, Label *result) {
        connect(box, &TextBox::gotFocus, this, [&messages, box, result] {
            guarded(messages, StandardErrorForm(), [&] {
                result->clear();
                box->emptyOnEntry();
            });
        });
        connect(box, &TextBox::lostFocus, this,
            [&messages, box] { guarded(messages, StandardErrorForm(), [&] { box->takeBackUnchangedText(); }); });
    };
    for (TextBox *box : txtPTER)
        emptyOnEntering(box, lblPTER[3]);
    for (TextBox *box : txtPTRR)
        emptyOnEntering(box, lblPTRR[2]);
    for (TextBox *box : txtGRY)
        emptyOnEntering(box, lblGRY[2]);
}

void frmQUORVELCalculator::formLoad()
{
    guarded(home_.context().messages, StandardErrorForm(), [&] {
        setOuterSizeTwips(6855, 8070);
        for (Frame *frame : {fraMyIncome, fraCurrency, fraPriceToEarnings, fraPriceToRent, fraGrossRentalYield})
            frame->hide();
    });
}

void frmQUORVELCalculator::SelectCalculatorType(int index)
{
    AppContext &context = home_.context();
    guarded(context.messages, StandardErrorForm(), [&] {
        Frame *const frames[] = {fraMyIncome, fraCurrency, fraPriceToEarnings, fraPriceToRent, fraGrossRentalYield};
        for (Frame *frame : frames)
            frame->setGeometry(framePlace());
        // Closing returns before any frame is hidden or any default button changed.
        if (index == 6) {
            closeWindow();
            return;
        }
        // Index 5, the separator, and any number outside the menu leave the current tool as it is.
        if (index < 0 || index > 4)
            return;
        // The others go first: a box of a hidden tool that holds the focus must not hand it to a box
        // of the chosen tool, whose entering rule would empty it.
        for (int i = 0; i < 5; ++i)
            if (i != index)
                frames[i]->hide();
        frames[index]->show();
        // Nor may the focus stay in a hidden box, where typing would go unseen, or on the window's
        // frame, where Enter presses nothing: the form itself takes it, and Enter with it.
        QWidget *focused = QApplication::focusWidget();
        // Three cases leave the focus alone: nothing has it, it is in another window, or it is in
        // a box still visible because the same tool was chosen again. isVisible is also false for
        // a box whose frame is hidden, even though the box itself was never hidden.
        if (focused && (focused == subWindow() || (isAncestorOf(focused) && !focused->isVisible())))
            setFocus(Qt::OtherFocusReason);
        // Enter presses the Calculate button of the tool that is shown.
        QAbstractButton *const calculate[] = {nullptr, cmdBMCalculate[0], cmdPTER, cmdPTRR, cmdGRY};
        setDefaultButton(calculate[index]);
        if (index < 2)
            return;
        // Menu items 2 to 4 map to positions 0 to 2, so item 3, price to rent, uses txtPTRR. Both
        // arrays must keep the menu's order.
        TextBox *const price[] = {txtPTER[0], txtPTRR[0], txtGRY[0]};
        TextBox *const rent[] = {txtPTER[1], txtPTRR[1], txtGRY[1]};
        PropertyInputs inputs;
        // The figures start at 0, so before the first calculation the boxes are given 0. The
        // expenses in this local copy are not written back, so txtPTER[2] keeps what was typed.
        FillRememberedPriceAndRent(context.state.calculators, inputs);
        price[index - 2]->setText(inputs.housePrice);
        rent[index - 2]->setText(inputs.monthlyRent);
    });
}

// Takes the labels as well as the boxes. CalculateCurrencies may leave lblResult unchanged, and
// the old text must be in the structure, or writing it back would empty the label.
CurrencyControls frmQUORVELCalculator::readCurrencyControls() const
{
    CurrencyControls controls;
    for (int i = 0; i < 3; ++i)
        controls.txtBigMacIndex[i] = txtBigMacIndex[i]->text();
    controls.lblResult = lblCalculator[8]->text();
    controls.lblFractionX = lblCalculator[9]->text();
    controls.lblImpliedRate = lblCalculator[15]->text();
    controls.lblFractionY = lblCalculator[10]->text();
    return controls;
}

// The reverse of readCurrencyControls; both must pair the fields with the same label numbers, or
// figures would change places on each Calculate.
void frmQUORVELCalculator::showCurrencyControls(const CurrencyControls &controls)
{
    for (int i = 0; i < 3; ++i)
        txtBigMacIndex[i]->setText(controls.txtBigMacIndex[i]);
    lblCalculator[8]->setText(controls.lblResult);
    lblCalculator[9]->setText(controls.lblFractionX);
    lblCalculator[15]->setText(controls.lblImpliedRate);
    lblCalculator[10]->setText(controls.lblFractionY);
}

void frmQUORVELCalculator::cmdBMCalculate_Click(int index)
{
    AppContext &context = home_.context();
    guarded(context.messages, StandardErrorForm(), [&] {
        // Enter calculates from inside the box just entered: it reads what the box showed before.
        takeBackUnchangedBoxes();
        CurrencyControls controls = readCurrencyControls();
        if (index == 0) {
            CalculateCurrencies(context.state.calculators, controls, context.messages);
            showCurrencyControls(controls);
        } else if (index == 1) {
            // The boxes change on screen before and after the sample's message.
            struct View : CurrencyView {
                explicit View(frmQUORVELCalculator &f)
                    : form(f)
                {
                }
                void showCurrencyControls(const CurrencyControls &shown) override { form.showCurrencyControls(shown); }
                frmQUORVELCalculator &form;
            } view(*this);
            LoadCurrencySample(controls, view, context.messages);
        }
    });
}

void frmQUORVELCalculator::calculateProperty(PropertyTool tool)
{
    AppContext &context = home_.context();
    guarded(context.messages, StandardErrorForm(), [&] {
        struct Controls {
            TextBox *price, *rent, *expenses;
            Label *result;
        };
        Controls c {};
        // Enter calculates from inside the box just entered: it reads what the box showed before.
        takeBackUnchangedBoxes();
        switch (tool) {
        case PropertyTool::PriceToEarnings: c = {txtPTER[0], txtPTER[1], txtPTER[2], lblPTER[3]}; break;
        case PropertyTool::PriceToRent: c = {txtPTRR[0], txtPTRR[1], nullptr, lblPTRR[2]}; break;
        case PropertyTool::GrossRentalYield: c = {txtGRY[0], txtGRY[1], nullptr, lblGRY[2]}; break;
        }
        // Price to earnings empties its label before it computes, so its failure message finds it empty.
        if (tool == PropertyTool::PriceToEarnings)
            c.result->clear();
        PropertyInputs inputs {c.price->text(), c.rent->text(), c.expenses ? c.expenses->text() : QString()};
        const std::optional<QString> label
            = CalculatePropertyTool(tool, context.state.calculators, inputs, context.messages);
        // The price to rent tool resets its boxes when it cannot read them.
        for (auto [box, text] : {std::pair {c.price, inputs.housePrice}, std::pair {c.rent, inputs.monthlyRent}})
            if (box->text() != text)
                box->setText(text);
        if (label)
            c.result->setText(*label);
    });
}

void frmQUORVELCalculator::cmdPTER_Click()
{
    calculateProperty(PropertyTool::PriceToEarnings);
}

void frmQUORVELCalculator::cmdPTRR_Click()
{
    calculateProperty(PropertyTool::PriceToRent);
}

void frmQUORVELCalculator::cmdGRY_Click()
{
    calculateProperty(PropertyTool::GrossRentalYield);
}

void frmQUORVELCalculator::lblCalculator_Click(int index)
{
    // The link reports its own failures, under the busy pointer; the pointer comes back afterwards.
    BusyPointer busy;
    AppContext &context = home_.context();
    // No guarded wrapper is needed, since OpenArticleLink shows the message for a failed start
    // itself and does not throw.
    OpenArticleLink(index, context.platform, context.messages);
}

void frmQUORVELCalculator::closeSteps()
{
    // Takes the quick calculator's mark off in the host, so its menu does not go on showing a
    // closed window as open.
    guarded(home_.context().messages, StandardErrorForm(), [&] { home_.setMarked(MenuItem::QuickCalculator, false); });
}

}  // namespace quorvel
