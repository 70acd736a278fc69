#!/usr/bin/env python3
"""The Loan Scenarios window's answer at a glance as a new user meets it and a screen reader hears
it: a real quote (300,000 house, 5 % down, 30 years at 6.875 %, 1 point, taxes 1.2 % a year,
insurance 1,500 a year, HOA 50 a month) typed with the display's keyboard into a fresh program,
then the answer panel's group read over AT-SPI in its order: the whole monthly payment, its parts,
the line asking for a mortgage insurance premium, the APR, the cash to close, the total cost, the
ratios and the highest price, the payment within the window (no scrolling). Pressing the premium's
line puts the focus into its box; 0.5 typed there gives the payment with the insurance and its
months. The chart of the scenarios then says the scenario in words. Leaves through "E&xit"; exits 0
only when every step holds. Runs under a window manager (the keyboard goes to the active window)."""
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mortgage_by_accessibility import find, find_application, press, showing, wait_for, walk  # noqa: E402

ASK_FOR_PREMIUM = ("Above 80 % of the value a conventional lender usually charges mortgage insurance "
                   "(often 0.3\u20131.0 % a year); type its yearly percent to include it.")
# What each line of the group begins with, in the order it reads them.
READING_ORDER = ["$2,347.25 a month",
                 "Parts of the monthly payment: principal and interest $1,872.25, property tax $300.00, "
                 "home insurance $125.00, HOA $50.00",
                 ASK_FOR_PREMIUM, "APR: 6.974 %", "Cash to close: $17,850.00 ", "Total cost over 360 payments: $",
                 "Ratios: no gross income is typed.", "No price is within 28/36: no gross income is typed."]
WITH_PREMIUM = ("Mortgage insurance $118.75 a month ends after payment 140 (", "), at 78 % of the value; it may be "
                "cancelled on request after payment 128 (")
PREMIUM_BOX = "Mortgage insurance (% of the loan a year)"
BOXES = [pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY]


def keys(*pressed):
    subprocess.run(["xdotool", "key", "--delay", "40", *pressed], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def shown_children(node):
    children = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and showing(child):
            children.append(child)
    return children


def inside(inner, outer):
    a = inner.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    b = outer.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (a.width > 0 and a.height > 0 and b.x <= a.x and b.y <= a.y and a.x + a.width <= b.x + b.width
            and a.y + a.height <= b.y + b.height)


def main():
    app = wait_for("the application", lambda: find_application(sys.argv[1] if len(sys.argv) > 1 else "VOZORURERAZ"))
    press(wait_for("the Loan Scenarios menu item", lambda: find(app, "Loan Scenarios", [pyatspi.ROLE_MENU_ITEM])))
    price = wait_for("the house price box", lambda: find(app, "House price", BOXES))
    wait_for("the keyboard in the house price box", lambda: price if focused(price) else None, seconds=10)
    # Each box the quote fills, after the boxes Tab passes over on the way.
    for skipped, text in ((0, "300000"), (1, "5%"), (1, "30"), (0, "6.875"), (0, "1"), (0, "1.2%"), (0, "1500"),
                          (1, "50")):
        keys(*["Tab"] * skipped, "ctrl+a")
        type_text(text)
        keys("Tab")

    group = wait_for("the answer panel", lambda: find(app, "At a glance: Scenario 1", [pyatspi.ROLE_PANEL,
                                                                                      pyatspi.ROLE_GROUPING]))

    def lines():
        children = shown_children(group)
        return children if [c.name for c in children][:1] == [READING_ORDER[0]] else None

    children = wait_for("the quote's payment in the panel", lines, seconds=10)
    heard = [child.name for child in children]
    for line in heard:
        print(line)
    if len(heard) != len(READING_ORDER) or not all(h.startswith(w) for h, w in zip(heard, READING_ORDER)):
        raise SystemExit(f"the panel reads {heard!r}, not {READING_ORDER!r}")
    window = next(node for node in walk(app) if node.name == "Loan Scenarios" and node.getRole() in (
        pyatspi.ROLE_INTERNAL_FRAME, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG))
    if not inside(children[0], window):
        raise SystemExit("the payment is not within the window without scrolling")
    link = children[2]
    if link.getRole() != pyatspi.ROLE_LINK:
        raise SystemExit(f"the premium's line is announced as {link.getRoleName()}")

    press(link)
    box = wait_for("the mortgage insurance box", lambda: find(app, PREMIUM_BOX, BOXES))
    wait_for("the keyboard in the mortgage insurance box", lambda: box if focused(box) else None, seconds=10)
    type_text("0.5")
    keys("Tab")
    wait_for("the payment with the premium", lambda: True if shown_children(group)[0].name == "$2,466.00 a month"
             else None, seconds=10)
    insurance = shown_children(group)[2].name
    print(insurance)
    if not (insurance.startswith(WITH_PREMIUM[0]) and WITH_PREMIUM[1] in insurance):
        raise SystemExit(f"the insurance reads {insurance!r}")

    fold = wait_for("the chart's fold", lambda: next(
        (node for node in walk(app) if node.name == "Chart of the scenarios" and showing(node)), None))
    press(fold, ("press", "toggle", "click"))
    chart = wait_for("the chart", lambda: next(
        (node for node in walk(app)
         if node.name == "Chart of every scenario's monthly payment and balance over the years" and showing(node)),
        None))
    print(chart.description)
    if not chart.description.startswith("Scenario 1: $2,466.00 a month, principal and interest $1,872.25"):
        raise SystemExit(f"the chart says {chart.description!r}")
    press(find(app, "Exit", [pyatspi.ROLE_MENU_ITEM]))


if __name__ == "__main__":
    main()
