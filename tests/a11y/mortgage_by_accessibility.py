#!/usr/bin/env python3
"""A screen reader's road through the mortgage calculator, over AT-SPI only: find the program,
open "Mortgage Calculator" through the menu's action, fill the boxes through their editable
text, press Calculate through its action, read the verdict, open "Payment Schedule" and read the
payment and the payoff month, and leave through "E&xit".
Exits 0 only when the verdict starts with "You can Afford this house." and the schedule shows
the exact payment and payoff month of the loan."""
import datetime
import sys
import time
from decimal import ROUND_HALF_UP, Decimal

import pyatspi

AFFORDABLE = "You can Afford this house."
# The figures a person types, by the caption beside each box.
FIGURES = {
    "House Price: $": "100000",
    "Deposit $": "10000",
    "Monthly Property Tax (Rates): $": "200",
    "Monthly Home Owners Insurance Payment: $": "50",
    "Monthly Car Payment: $": "100",
    "Monthly Student Loan: $": "200",
    "Total of all Minimum Monthly Credit Card Payments: $": "300",
    "Any other loans: $": "400",
    "Your total Annual GROSS Income: $": "60000",
}


def walk(node, depth=0):
    """Every accessible object under node, the node first."""
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def wait_for(what, find, seconds=30.0):
    """Asks find() until it answers, for at most the given time."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit(f"not found: {what}")


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def find(app, name, roles):
    for node in walk(app):
        try:
            if node.name == name and node.getRole() in roles:
                return node
        except Exception:
            continue
    return None


def press(node):
    """Runs the object's press (or click) action."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for wanted in ("press", "click", "activate"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise SystemExit(f"{node.name!r} has no press action, only {names}")


def expected_schedule():
    """The payment and payoff month of the loan the figures give: 90,000 at the first rate of the
    list (4 %) over the first loan length (20 years), first payment a month after today."""
    principal, rate, months = 90000, 0.04 / 12, 240
    payment = principal * rate / (1 - (1 + rate) ** -months)
    cents = Decimal(repr(payment)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    today = datetime.date.today()
    payoff = datetime.date(today.year + 20, today.month, 1)
    return f"Monthly payment: ${cents:,} over 240 months at 4 %", f"paid off in {payoff:%B %Y}."


def read_schedule(app):
    """Opens the payment schedule and reads its payment and totals labels."""
    press(wait_for("the Payment Schedule menu item", lambda: find(app, "Payment Schedule", [pyatspi.ROLE_MENU_ITEM])))

    def label(start):
        def look():
            for node in walk(app):
                try:
                    if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith(start):
                        return node.name
                except Exception:
                    continue
            return None
        return wait_for(f"the label {start!r}", look)

    return label("Monthly payment: "), label("Total paid: ")


def main():
    app = wait_for("the application", lambda: find_application(sys.argv[1] if len(sys.argv) > 1 else "VOZORURERAZ"))
    item = pyatspi.ROLE_MENU_ITEM
    press(wait_for("the Mortgage Calculator menu item", lambda: find(app, "Mortgage Calculator", [item])))

    boxes = [pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY]
    for caption, figure in FIGURES.items():
        box = wait_for(f"the box {caption!r}", lambda: find(app, caption, boxes))
        box.queryEditableText().setTextContents(figure)
        shown = box.queryText().getText(0, -1)
        if shown != figure:
            raise SystemExit(f"{caption!r} shows {shown!r} instead of {figure!r}")

    press(wait_for("the Calculate button", lambda: find(app, "Calculate", [pyatspi.ROLE_PUSH_BUTTON])))

    def verdict():
        for node in walk(app):
            try:
                if node.name == "Summary Information" and node.description:
                    return node.description
            except Exception:
                continue
        return None

    text = wait_for("the verdict", verdict)
    print(text.replace("\r\n", "\n"))
    payment, totals = read_schedule(app)
    print(payment)
    print(totals)
    press(find(app, "Exit", [item]))
    if not text.startswith(AFFORDABLE):
        raise SystemExit(f"the verdict does not start with {AFFORDABLE!r}")
    wanted_payment, wanted_payoff = expected_schedule()
    if payment != wanted_payment:
        raise SystemExit(f"the schedule shows {payment!r} instead of {wanted_payment!r}")
    if not totals.endswith(wanted_payoff):
        raise SystemExit(f"the schedule's totals {totals!r} do not end with {wanted_payoff!r}")


if __name__ == "__main__":
    main()
