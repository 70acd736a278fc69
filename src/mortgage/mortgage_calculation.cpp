// The mortgage computation: loan, salary, taxes and affordability figures and the result texts.
#include "mortgage/mortgage_calculation.h"

#include "common/app_error.h"
#include "common/app_identity.h"
#include "common/checked_math.h"
#include "common/error_messages.h"
#include "common/format_value.h"
#include "common/numbers.h"
#include "mortgage/payment_factors.h"

namespace quorvel::modVOZORURErazgage {

namespace {

// Turns the texts of the input boxes into loan, salary and affordability figures, and those into
// three result texts. CalculateMortgage drives the steps in a fixed order over one shared
// MortgageFigures: payment factor, loan, salary, taxes and affordability, texts. Later steps read
// what earlier ones stored, and a failed step does not stop the next, which then works with
// whatever the figures hold. ComputeLoanFigures and ComputeTaxesAndAffordability take numbers
// already parsed and let errors out; their Calculate counterparts parse the boxes and report
// failures.
const QString kCrLf = QStringLiteral("\r\n");
const QString kAmount = QStringLiteral("$###,000.00");

// Runs one computing step: a type mismatch resets the boxes, any other failure shows the
// numbered message with the company name. The step's earlier assignments stay.
template <typename Step>
void runComputingStep(MortgageInputs &inputs, MortgageOutput &output, Messages &messages, Step &&step)
{
    const std::optional<AppError> failure = FailureOf(std::forward<Step>(step));
    if (!failure)
        return;
    // The reset rewrites inputs itself, so the steps that follow in CalculateMortgage read the
    // default texts and not the ones the user typed.
    if (failure->number == ErrorNumber::TypeMismatch)
        ResetMortgageInputs(inputs, output, messages);
    else
        ShowNumberedError(messages, appIdentity().companyName, *failure);
}

QString amount(double value, const QLocale &locale)
{
    return FormatValue(value, kAmount, locale);
}

// The number that a "$##.##" text shows after its "$"; "$." and "-$." read as 0.
double numberAfterDollar(const QString &text, const QLocale &locale)
{
    QString rest = text;
    rest.remove(QLatin1Char('$'));
    QString digits = rest;
    // The minus sign is dropped only for the test below; rest keeps it, so "-$12.50" is parsed as
    // -12.50.
    digits.remove(QLatin1Char('-'));
    // A lone decimal separator has no digit to parse, and a type mismatch raised here would make
    // the running step reset the user's boxes.
    if (digits == locale.decimalPoint() || digits.isEmpty())
        return 0.0;
    return ParseLocaleNumber(rest, locale);
}

}  // namespace

MessageBoxText NonNumberMessage()
{
    return MessageBoxText {MessageIcon::Critical, QStringLiteral("Error Number: 13"),
        QStringLiteral("You have enter a non-number into a box")};
}

void ResetMortgageInputs(MortgageInputs &inputs, MortgageOutput &output, Messages &messages)
{
    guarded(messages, StandardErrorForm(), [&] {
        messages.show(NonNumberMessage());
        // The price becomes 1 and not 0 because ComputeLoanFigures divides the deposit by it. The
        // list choices, cmbITax among them, are left as they are.
        inputs.txtHousePrice = QStringLiteral("1");
        inputs.txtDeposit = QStringLiteral("0");
        inputs.txtTI = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("28")};
        inputs.txtPI.fill(QStringLiteral("0"));
        output.showResetInputs(inputs);
    });
}

// Needs dblPaymentFactor and intLoanYears in f beforehand; CalculateMortgage looks the factor up
// first for this reason. An error part way leaves the figures after it at their previous values.
void ComputeLoanFigures(MortgageFigures &f, double price, double deposit, std::int16_t points)
{
    f.dblHousePrice = RoundHalfEven(price, 3);
    f.dblDeposit = RoundHalfEven(deposit, 3);
    f.intPoints = points;
    // Uses the price and deposit as passed, not the rounded copies. A price of 0 fails here, after
    // the price, deposit and points have been stored.
    f.dblDepositRatio = CheckedDivide(deposit, price);
    // The loan is a whole amount, with halves going to the even neighbour: 100000.5 becomes
    // 100000. Points cost and payment build on this rounded figure.
    f.dblLoanAmount = RoundHalfEven(CheckedSubtract(price, deposit), 0);
    f.dblPointsCost = CheckedMultiply(f.intPoints / 100.0, f.dblLoanAmount);
    // The factor acts as a payment per 1000 of loan, and rounding before the division leaves three
    // decimals. With a factor of 5.996, a loan of 123457 gives 740248.172, then 740248, then
    // 740.248.
    f.dblMonthlyPayment = RoundHalfEven(CheckedMultiply(f.dblLoanAmount, f.dblPaymentFactor), 0) / 1000.0;
    f.dblTotalCost = CheckedAdd(
        CheckedAdd(CheckedMultiply(12.0 * f.dblMonthlyPayment, f.intLoanYears), f.dblDeposit), f.dblPointsCost);
    // Deposit and points cancel out, leaving the payments minus the loan. For a price of 100000,
    // deposit 20000, 2 points and 479.68 a month over 30 years, the total cost is 172684.80 +
    // 20000 + 1600 = 194284.80 and the interest 92684.80.
    f.dblTotalInterest = CheckedSubtract(CheckedSubtract(f.dblTotalCost, f.dblHousePrice), f.dblPointsCost);
}

void CalculateLoanFigures(
    MortgageFigures &f, MortgageInputs &inputs, MortgageOutput &output, Messages &messages, const QLocale &locale)
{
    runComputingStep(inputs, output, messages, [&] {
        // Each text is read once, where its first figure needs it, so a failing text stops the step there.
        const double price = ParseLocaleNumber(inputs.txtHousePrice, locale);
        // Stored before the deposit is parsed, so a deposit that fails still leaves the new price
        // in f. ComputeLoanFigures sets the same value again.
        f.dblHousePrice = RoundHalfEven(price, 3);
        const double deposit = ParseLocaleNumber(inputs.txtDeposit, locale);
        ComputeLoanFigures(f, price, deposit, inputs.pointsIndex);
    });
}

void CalculateSalaryFigures(
    MortgageFigures &f, MortgageInputs &inputs, MortgageOutput &output, Messages &messages, const QLocale &locale)
{
    runComputingStep(inputs, output, messages, [&] {
        const auto number = [&](const QString &text) { return ParseLocaleNumber(text, locale); };
        f.dblGrossMonthly = RoundHalfEven(number(inputs.txtPI[0]) / 12.0, 3);
        // The four debts are parsed before the first is stored, so one bad text leaves the old
        // debt figures whole, although dblGrossMonthly has already changed.
        const double otherLoans = number(inputs.txtPI[1]);
        const double creditCards = number(inputs.txtPI[2]);
        const double studentLoan = number(inputs.txtPI[3]);
        const double carPayment = number(inputs.txtPI[4]);
        // Each debt is rounded to three decimals before it is added, while the separate debt
        // fields below keep the unrounded numbers.
        double debt = RoundHalfEven(otherLoans, 3);
        debt = CheckedAdd(debt, RoundHalfEven(creditCards, 3));
        debt = CheckedAdd(debt, RoundHalfEven(studentLoan, 3));
        f.dblMonthlyDebt = CheckedAdd(debt, RoundHalfEven(carPayment, 3));
        f.dblCarPayment = carPayment;
        f.dblStudentLoan = studentLoan;
        f.dblCreditCards = creditCards;
        f.dblOtherLoans = otherLoans;
        f.dblIncomeTaxPercent = RoundHalfEven(number(inputs.cmbITax), 3);
        // The box holds a percentage: "28" becomes 0.28.
        f.dblAllowedFraction = number(inputs.txtTI[2]) / 100.0;
        f.dblNetMonthly
            = CheckedSubtract(f.dblGrossMonthly, CheckedMultiply(f.dblGrossMonthly, f.dblIncomeTaxPercent / 100.0));
        f.dblMonthlyIncomeTax = CheckedSubtract(f.dblGrossMonthly, f.dblNetMonthly);
        // Debts come off before the fraction is applied: a gross of 4000, debts of 500 and 0.28
        // give 980. Debts above the gross salary make the result negative.
        f.dblAdjustedSalary = RoundHalfEven(
            CheckedMultiply(f.dblAllowedFraction, CheckedSubtract(f.dblGrossMonthly, f.dblMonthlyDebt)), 3);
    });
}

// Relies on the loan step for dblMonthlyPayment and on the salary step for dblNetMonthly,
// dblMonthlyDebt and dblAdjustedSalary, so it has to run after both.
void ComputeTaxesAndAffordability(MortgageFigures &f, double propertyTax, double insurance, const QLocale &locale)
{
    f.dblPropertyTax = WholePart(propertyTax);
    f.dblInsurance = WholePart(insurance);
    f.dblTaxesAndInsurance = CheckedAdd(f.dblPropertyTax, f.dblInsurance);
    const double total = CheckedAdd(f.dblMonthlyPayment, f.dblTaxesAndInsurance);
    f.dblTotalMonthlyPayment = total;
    f.strTotalPaymentText = FormatValue(total, QStringLiteral("$##.##"), locale);
    // The money left is worked out from the total as displayed, so that it agrees with the text. A
    // total of 679.684 counts as 679.68, and a net salary of 3200 with debts of 500 leaves
    // 2020.32.
    const double shown = numberAfterDollar(f.strTotalPaymentText, locale);
    f.dblMoneyLeft = RoundHalfEven(CheckedSubtract(CheckedSubtract(f.dblNetMonthly, shown), f.dblMonthlyDebt), 2);
    // Compares with the unrounded total, and an exact match counts as affordable.
    f.blnCanAfford = f.dblAdjustedSalary >= total;
}

void CalculateTaxesAndAffordability(
    MortgageFigures &f, MortgageInputs &inputs, MortgageOutput &output, Messages &messages, const QLocale &locale)
{
    runComputingStep(inputs, output, messages, [&] {
        const double propertyTax = ParseLocaleNumber(inputs.txtTI[0], locale);
        // Stored ahead of parsing the insurance, as with the price above, so a bad insurance text
        // does not hold back the new property tax.
        f.dblPropertyTax = WholePart(propertyTax);
        const double insurance = ParseLocaleNumber(inputs.txtTI[1], locale);
        ComputeTaxesAndAffordability(f, propertyTax, insurance, locale);
    });
}

namespace {

// The verdict's bands by allowed fraction, tested upwards; a fraction above the last has no
// affordable text.
struct Band {
    // Inclusive upper limit, with no lower one: 0.28 belongs to the first band, 0.29 to the
    // second, and 0 also to the first.
    double upTo;
    const char *opening;
    const char *leadIn;
    const char *close;
};

const Band *bandFor(double allowedFraction)
{
    // Static storage keeps the returned pointer valid after the call. The rows must stay in
    // ascending order, since the first limit that is not exceeded wins.
    static const Band bands[] = {
        {0.28, "You can Afford this house.", "Also, based on your adjusted income percent of ",
            "% you are in a healthy financial position."},
        {0.33, "You can Afford this house. But...", "Based on your adjusted income percent of ",
            "% you are in an OK healthy financial position."},
        {0.6, "You can Afford this house. But...", "Based on your adjusted income percent of ",
            "% you are decreasing your financial health at this debt level."},
        {1.0, "You can Afford this house. But...", "Based on your adjusted income percent of ",
            "% you may find yourself in a serious financial position if your house value declines or you "
            "experience a loss of income."},
    };
    for (const Band &band : bands)
        if (allowedFraction <= band.upTo)
            return &band;
    return nullptr;
}

}  // namespace

// Makes the same two-part test as BuildAffordabilityVerdict, and the two must change together.
// blnCanAfford alone is not enough: at a fraction of 1.1 it may be true while the verdict still
// refuses.
bool VerdictSaysAffordable(const MortgageFigures &f)
{
    return f.blnCanAfford && bandFor(f.dblAllowedFraction) != nullptr;
}

QString BuildAffordabilityVerdict(const MortgageFigures &f, const QLocale &locale)
{
    const double total = CheckedAdd(f.dblMonthlyPayment, f.dblTaxesAndInsurance);
    if (const Band *band = bandFor(f.dblAllowedFraction); band && f.blnCanAfford) {
        return QString::fromLatin1(band->opening) + kCrLf + kCrLf + QString::fromLatin1(band->leadIn)
            + FormatPlainNumber(CheckedMultiply(100.0, f.dblAllowedFraction), locale) + QString::fromLatin1(band->close)
            + kCrLf + kCrLf + QStringLiteral("Based on your Gross monthly Income of $")
            + FormatPlainNumber(f.dblGrossMonthly, locale) + QStringLiteral(" and an estimated income tax burden of ")
            + FormatPlainNumber(f.dblIncomeTaxPercent, locale)
            + QStringLiteral("% the estimated amount of money available to live off after paying your mortgage, "
                             "rates, home insurance and major debts is: $")
            + FormatPlainNumber(f.dblMoneyLeft, locale);
    }
    // Reached when the payment exceeds the adjusted salary, and also when no band covers the
    // fraction, in which case the adjusted salary shown may be the larger amount.
    return QStringLiteral("You cannot Afford this house.") + kCrLf + kCrLf + QStringLiteral("Mortgage Payment = ")
        + amount(total, locale) + kCrLf + QStringLiteral("Adjusted Monthly Income available for a mortgage = ")
        + amount(f.dblAdjustedSalary, locale);
}

void BuildResultTexts(MortgageFigures &f, MortgageOutput &output, Messages &messages, const QLocale &locale)
{
    guarded(messages, StandardErrorForm(), [&] {
        const QString years = QString::number(f.intLoanYears);
        // Each entry becomes one line when joined, and an empty QString makes a blank line.
        const QStringList mortgage {
            QStringLiteral("House Price: ") + amount(f.dblHousePrice, locale),
            QStringLiteral("A deposit of ") + amount(f.dblDeposit, locale) + QStringLiteral(" which represents ")
                + FormatValue(f.dblDepositRatio, QStringLiteral("#%"), locale) + QStringLiteral(" of the home price"),
            QStringLiteral("Points Purchased: ") + QString::number(f.intPoints) + QStringLiteral(", which represents ")
                + amount(f.dblPointsCost, locale) + QStringLiteral(" of your total interest"),
            QStringLiteral("Loan Amount: ") + amount(f.dblLoanAmount, locale),
            QStringLiteral("Monthly Mortgage Payment: ") + amount(f.dblMonthlyPayment, locale)
                + QStringLiteral(" per month for ") + QString::number(12 * f.intLoanYears) + QStringLiteral(" months (")
                + years + QStringLiteral(" years)"),
            QStringLiteral("Taxes and Insurance: ") + amount(f.dblTaxesAndInsurance, locale)
                + QStringLiteral(" additional per month"),
            QString(),
            QStringLiteral("Total Monthly Payments for this property are: ")
                + amount(CheckedAdd(f.dblMonthlyPayment, f.dblTaxesAndInsurance), locale),
            QString(),
            QStringLiteral("Total Cost of House over ") + years + QStringLiteral(" years will be ")
                + amount(f.dblTotalCost, locale),
            QStringLiteral("Total Interest Paid for this Loan over ") + years + QStringLiteral(" years will be: ")
                + amount(f.dblTotalInterest, locale),
        };
        // Stored and shown before the salary text is built, so a failure further down leaves this
        // part on display.
        f.strMortgageInfo = mortgage.join(kCrLf);
        output.showMortgageInfo(f.strMortgageInfo);

        const QStringList salary {
            QStringLiteral("Your Monthly Salary: ") + amount(f.dblGrossMonthly, locale),
            QStringLiteral("Your Total Monthly Debt: ") + amount(f.dblMonthlyDebt, locale),
            QString(),
            QStringLiteral("Your Adjusted Salary: ") + amount(f.dblAdjustedSalary, locale) + QStringLiteral(" @ ")
                + FormatValue(f.dblAllowedFraction, QStringLiteral("#%"), locale)
                + QStringLiteral(" of your Gross Income minus debt"),
        };
        f.strSalaryInfo = salary.join(kCrLf);
        output.showSalaryInfo(f.strSalaryInfo);

        // The verdict goes last, when both other texts are already out, and unlike them it is not
        // kept in f.
        guarded(messages, StandardErrorForm(), [&] { output.showVerdict(BuildAffordabilityVerdict(f, locale)); });
    });
}

bool CalculateMortgage(
    MortgageFigures &figures, MortgageInputs &inputs, MortgageOutput &output, Messages &shown, const QLocale &locale)
{
    // Every failure of a step is shown as a message, so a Calculate that showed none succeeded.
    struct Counted : Messages {
        Messages &shown;
        int count = 0;
        explicit Counted(Messages &to)
            : shown(to)
        {
        }
        void show(const MessageBoxText &box) override
        {
            // Counts before passing the box on, so a message still counts if showing it throws.
            ++count;
            shown.show(box);
        }
        // Overridden as well so that a box with an action is counted too; the answer of the real
        // Messages goes back unchanged.
        bool showWithAction(const MessageBoxText &box, const QString &action) override
        {
            ++count;
            return shown.showWithAction(box, action);
        }
    } messages(shown);
    // Has to come first, because the loan step multiplies by the factor. From here on the steps
    // get the counting wrapper and not shown, or their messages would be missed in the result.
    guarded(
        messages, StandardErrorForm(), [&] { LookUpPaymentFactor(figures, inputs.loanLengthIndex, inputs.rateIndex); });
    CalculateLoanFigures(figures, inputs, output, messages, locale);
    CalculateSalaryFigures(figures, inputs, output, messages, locale);
    CalculateTaxesAndAffordability(figures, inputs, output, messages, locale);
    BuildResultTexts(figures, output, messages, locale);
    // A reset also shows a message, so a non-number in a box gives false even though the remaining
    // steps ran on the default texts.
    return messages.count == 0;
}

}  // namespace quorvel::modVOZORURErazgage
