#!/usr/bin/env python3
"""Works out the loan scenario test figures on its own, in exact decimals, from the lenders'
conventions (not from the program's code): run it to see where the literals of the tests come from.

    python3 tests/scenarios/reference_figures.py
"""
from decimal import Decimal, ROUND_HALF_UP, getcontext
from fractions import Fraction

getcontext().prec = 60


def cents(x):
    """A Fraction or Decimal of cents to whole cents, halves away from zero (amounts here are >= 0)."""
    d = Decimal(x.numerator) / Decimal(x.denominator) if isinstance(x, Fraction) else Decimal(x)
    return int(d.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def payment(loan, rate_milli, months):
    if rate_milli == 0:
        return cents(Fraction(loan, months))
    r = Decimal(rate_milli) / Decimal(1_200_000)
    m = Decimal(loan) * r / (1 - (1 + r) ** -months)
    return cents(m)


def schedule(loan, rate_milli, months, extra=0):
    """Rows of (payment, interest, balance after), with extra paid beside every payment."""
    m = payment(loan, rate_milli, months)
    rows, balance = [], loan
    for k in range(1, months + 1):
        interest = cents(Fraction(balance * rate_milli, 1_200_000))
        due = balance + interest
        pay = due if (k == months or due <= m) else m
        balance = due - pay
        balance -= min(extra, balance)
        rows.append((pay, interest, balance))
        if balance == 0:
            break
    return m, rows


def first_at_or_below(rows, value, percent):
    for k, (_, _, b) in enumerate(rows, 1):
        if b * 100 <= value * percent:
            return k
    return 0


def apr(financed, payments):
    """12 x i by Newton's method on the discounted payments, in 60-digit decimals."""
    i = Decimal("0.005")
    for _ in range(100):
        v = 1 / (1 + i)
        f = sum(Decimal(p) * v ** k for k, p in enumerate(payments, 1)) - financed
        df = sum(-k * Decimal(p) * v ** (k + 1) for k, p in enumerate(payments, 1))
        step = f / df
        i -= step
        if abs(step) < Decimal("1e-40"):
            break
    return i * 1200  # percent


def scenario(name, price, down, rate, years, mi=0, tax=0, insurance=0, hoa=0, income=0, debts=0,
             points=0, finance_costs=0, other_costs=0, appraisal=None):
    """price, down and other amounts in cents; rate, mi, points and tax in thousandths of a percent
    (tax a percent of the price a year)."""
    value = min(price, appraisal) if appraisal else price
    loan = price - down
    n = years * 12
    m, rows = schedule(loan, rate, n)
    monthly_tax = cents(Fraction(price * tax, 100_000 * 12))
    monthly_ins = cents(Fraction(insurance, 12))
    charged = loan * 100 > value * 80
    premium = cents(Fraction(loan * mi, 100_000 * 12)) if charged else 0
    k78 = first_at_or_below(rows, value, 78) if charged else 0
    k80 = first_at_or_below(rows, value, 80) if charged else 0
    last = min(k78, n // 2) if charged else 0
    housing = m + monthly_tax + monthly_ins + premium + hoa
    points_cost = cents(Fraction(loan * points, 100_000))
    stream = [p + (premium if k <= last else 0) for k, (p, _, _) in enumerate(rows, 1)]
    financed = loan - points_cost - finance_costs
    print(f"{name}: loan {loan} P&I {m} tax {monthly_tax} ins {monthly_ins} MI {premium} "
          f"whole {housing} k78 {k78} k80 {k80} last {last} of {len(rows)} "
          f"interest {sum(r[1] for r in rows)} MI total {premium * last} "
          f"cash {down + points_cost + finance_costs + other_costs} "
          f"total cost {down + points_cost + finance_costs + other_costs + sum(stream)} "
          f"front {Fraction(housing * 1200, income) if income else '-'} "
          f"APR {apr(financed, stream):.6f}")
    return rows


def stream(price, down, rate, years, mi, points, finance_costs, other_costs):
    """Cash paid at closing beyond the down payment, and each payment with its insurance."""
    loan, n = price - down, years * 12
    _, rows = schedule(loan, rate, n)
    charged = loan * 100 > price * 80
    premium = cents(Fraction(loan * mi, 100_000 * 12)) if charged else 0
    last = min(first_at_or_below(rows, price, 78), n // 2) if charged else 0
    upfront = cents(Fraction(loan * points, 100_000)) + finance_costs + other_costs
    return upfront, [p + (premium if k <= last else 0) for k, (p, _, _) in enumerate(rows, 1)]


def break_even(base, alternative, months):
    """The first month from which the saving of alternative over base stays >= 0, or None."""
    saving, start = base[0] - alternative[0], None
    for m in range(months + 1):
        if m:
            saving += (base[1][m - 1] if m <= len(base[1]) else 0) - (
                alternative[1][m - 1] if m <= len(alternative[1]) else 0)
        start = None if saving < 0 else (m if start is None else start)
    return start


def highest_price(down_percent, rate, years, mi, tax, insurance, hoa, income, debts, front, back,
                  down_amount=None):
    """The highest whole-dollar price, by bisection over dollars, whose first month meets
    12 x 100 x amount <= limit x income; the down payment in percent (thousandths) or an amount."""
    def meets(dollars):
        price = dollars * 100
        down = down_amount if down_amount is not None else cents(Fraction(price * down_percent, 100_000))
        loan = price - down
        housing = cents(Fraction(price * tax, 100_000 * 12)) + cents(Fraction(insurance, 12)) + hoa
        if loan > 0:
            housing += payment(loan, rate, years * 12)
            if loan * 100 > price * 80:
                housing += cents(Fraction(loan * mi, 100_000 * 12))
        return (front == 0 or housing * 1200 <= front * income) and (housing + debts) * 1200 <= back * income
    low = 1 if down_amount is None else -(-down_amount // 100)
    high = 1_000_000_000
    assert meets(low) and not meets(high)
    while high - low > 1:
        mid = (low + high) // 2
        low, high = (mid, high) if meets(mid) else (low, mid)
    return low


if __name__ == "__main__":
    # Appendix J (c) examples.
    print("J1", f"{apr(Decimal(500000), [23000] * 24):.4f}")
    print("J2", f"{apr(Decimal(500000), [25000] + [23000] * 23):.4f}")
    print("J3", f"{apr(Decimal(500000), [23000] * 23 + [28000]):.4f}")
    scenario("plain 200k", 20_000_000, 0, 6875, 15)
    # The user's quote: 300,000, 5 % down, 6.875 % for 15 years, MI 0.5 %, tax 1.1 %, HOA 150;
    # home insurance 1,200 a year, income 90,000, debts 400, 1 point, 3,000 of lender fees, 2,000 title.
    scenario("quote", 30_000_000, 1_500_000, 6875, 15, mi=500, tax=1100, insurance=120_000, hoa=15_000,
             income=9_000_000, debts=40_000, points=1000, finance_costs=300_000, other_costs=200_000)
    # A long term at a high rate, where the midpoint ends the insurance before 78 %.
    scenario("midpoint", 40_000_000, 2_000_000, 12_000, 40, mi=800)
    # An appraisal below the price: the value is the appraisal.
    scenario("appraisal", 25_000_000, 5_000_000, 6000, 30, mi=600, appraisal=24_000_000)
    scenario("exactly 80 %", 25_000_000, 5_000_000, 6000, 30, mi=600)
    scenario("zero rate", 1_200_000, 0, 0, 1)
    print("highest quote 28/36", highest_price(5000, 6875, 15, 500, 1100, 120_000, 15_000, 9_000_000, 40_000, 28, 36))
    print("highest quote 43", highest_price(5000, 6875, 15, 500, 1100, 120_000, 15_000, 9_000_000, 40_000, 0, 43))
    print("highest 60,000 down 31/43", highest_price(0, 6000, 30, 500, 0, 120_000, 0, 6_000_000, 50_000, 31, 43,
                                                     down_amount=6_000_000))
    # The quote without points at 7.25 % against the quote with 1 point at 6.875 %.
    print("points break-even", break_even(stream(30_000_000, 1_500_000, 7250, 15, 500, 0, 300_000, 200_000),
                                          stream(30_000_000, 1_500_000, 6875, 15, 500, 1000, 300_000, 200_000), 180))
    print("5 points for 7 %", break_even(stream(30_000_000, 1_500_000, 7250, 15, 500, 0, 300_000, 200_000),
                                         stream(30_000_000, 1_500_000, 7000, 15, 500, 5000, 300_000, 200_000), 180))
    # The quote with 500 more every month: the request month follows the actual balance.
    print("quote with 500 extra: k80", first_at_or_below(schedule(28_500_000, 6875, 180, 50_000)[1],
                                                         30_000_000, 80))
