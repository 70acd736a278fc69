#!/usr/bin/env python3
"""The Loan Scenarios window's answer at a glance as a screen reader hears it, over AT-SPI only:
calculate the mortgage calculator's sample data, open "Loan Scenarios", make a scenario from that
Calculate, and read the answer panel's group: the whole monthly payment, its parts, the line asking
for a mortgage insurance premium (the sample's loan is 90 % of the value), the APR, the cash to
close, the total cost, the ratios and the highest price, in that order. Pressing the premium's line
puts the focus into the mortgage insurance box. Then the chart of the scenarios says each scenario
in words, in order. Leaves through "E&xit"; exits 0 only when every step holds."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mortgage_by_accessibility import find, find_application, press, showing, wait_for, walk  # noqa: E402

ASK_FOR_PREMIUM = ("Above 80 % of the value a conventional lender usually charges mortgage insurance "
                   "(often 0.3\u20131.0 % a year); type its yearly percent to include it.")
# What each line the group reads begins with, in the order it reads them.
READING_ORDER = ["$", "Parts of the monthly payment: principal and interest $", ASK_FOR_PREMIUM, "APR: ",
                 "Cash to close: $", "Total cost over 240 payments: $", "The housing payment is ",
                 "Highest price within 28/36: $"]
PREMIUM_BOX = "Mortgage insurance (% of the loan a year)"


def shown_children(node):
    children = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and showing(child):
            children.append(child)
    return children


def main():
    app = wait_for("the application", lambda: find_application(sys.argv[1] if len(sys.argv) > 1 else "VOZORURERAZ"))
    press(wait_for("the Mortgage Calculator menu item", lambda: find(app, "Mortgage Calculator",
                                                                     [pyatspi.ROLE_MENU_ITEM])))
    press(wait_for("the Load Sample Data box", lambda: find(app, "Load Sample Data", [pyatspi.ROLE_CHECK_BOX])),
          ("toggle",))
    press(wait_for("the Calculate button", lambda: find(app, "Calculate", [pyatspi.ROLE_PUSH_BUTTON])))
    press(wait_for("the Loan Scenarios menu item", lambda: find(app, "Loan Scenarios", [pyatspi.ROLE_MENU_ITEM])))
    press(wait_for("the From the last Calculate button",
                   lambda: find(app, "From the last Calculate", [pyatspi.ROLE_PUSH_BUTTON])))
    group = wait_for("the answer panel", lambda: find(app, "At a glance: From the Calculate",
                                                      [pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING]))
    lines = wait_for("the panel's lines", lambda: [child.name for child in shown_children(group)]
                     if len(shown_children(group)) == len(READING_ORDER) else None, seconds=10)
    for line in lines:
        print(line)
    for heard, wanted in zip(lines, READING_ORDER):
        if not heard.startswith(wanted):
            raise SystemExit(f"the panel reads {lines!r}, not in the order {READING_ORDER!r}")
    if not lines[0].endswith(" a month"):
        raise SystemExit(f"the payment reads {lines[0]!r}")
    link = shown_children(group)[2]
    if link.getRole() != pyatspi.ROLE_LINK:
        raise SystemExit(f"the premium's line is announced as {link.getRoleName()}")
    press(link)
    box = wait_for("the mortgage insurance box", lambda: find(app, PREMIUM_BOX, [pyatspi.ROLE_TEXT,
                                                                                 pyatspi.ROLE_ENTRY]))
    wait_for("the focus in the mortgage insurance box",
             lambda: box if box.getState().contains(pyatspi.STATE_FOCUSED) else None, seconds=10)

    fold = wait_for("the chart's fold", lambda: next(
        (node for node in walk(app) if node.name == "Chart of the scenarios" and showing(node)), None))
    press(fold, ("press", "toggle", "click"))
    chart = wait_for("the chart", lambda: next(
        (node for node in walk(app)
         if node.name == "Chart of every scenario's monthly payment and balance over the years" and showing(node)),
        None))
    words = chart.description
    print(words)
    first, second = words.find("Scenario 1: "), words.find("From the Calculate: $")
    if first != 0 or second < 0:
        raise SystemExit(f"the chart says {words!r}")
    press(find(app, "Exit", [pyatspi.ROLE_MENU_ITEM]))


if __name__ == "__main__":
    main()
