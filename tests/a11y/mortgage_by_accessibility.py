#!/usr/bin/env python3
"""A screen reader's road through the program, over AT-SPI only: find the program, open
"Mortgage Calculator" through the menu's action, tick "Load Sample Data" through its toggle
action, fill the boxes through their editable text (each labelled by its caption), choose the
interest rate and the loan length through their list entries' own action (each list named by its
label, its value its entry), press Calculate through its action and read the verdict; open "Payment Schedule" and read the exact payment and the payoff month; open
"Affordability Explorer" and read the verdict of one cell of its grid (6.00 % over 20 years);
open "Loan Scenarios", fill a scenario from that Calculate and read the comparison cell by cell
with its row and column names, set figures into its boxes over the bus (one taken, one refused
with its alert heard), then hear one year of the What If window's rent or buy chart; open the budget and hear its periods as radio buttons and its frames by their own captions; open
the letters box from the About box and put the first letter of the code word in through the
editable text; and leave through "E&xit". Exits 0 only when every step holds.
The first letter of the first code word comes in the environment as QUORVEL_FIRST_CODE_LETTER."""
import datetime
import os
import sys
import time
from decimal import ROUND_HALF_UP, Decimal

import pyatspi

AFFORDABLE = "You can Afford this house."
# The grid's cell for 6.00 % (row 4) over 20 years (column 0) with these figures.
CELL = (4, 0)
CELL_VERDICT = "$894.40 a month with taxes and insurance, affordable, up to $131,508"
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


TABLES = (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE)


def walk(node, depth=0):
    """Every accessible object under node, the node first. The cells of a table are left out:
    each is a bus call, and a long table (the payment schedule's) would make every search slow."""
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
        if node.getRole() in TABLES:
            return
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


def press(node, wanted_names=("press", "click", "activate")):
    """Runs the object's press (or click) action, or another action named in wanted_names."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for wanted in wanted_names:
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise SystemExit(f"{node.name!r} has none of the actions {wanted_names}, only {names}")


def labelled_by(node):
    """The names of the objects that label node."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def choose_entry(app, entry, list_label):
    """Chooses a list's entry by the action its list item offers, as a screen reader does, and
    waits until the list shows it."""
    item = wait_for(f"the list entry {entry!r}", lambda: find(app, entry, [pyatspi.ROLE_LIST_ITEM]))
    action = item.queryAction()
    if action.nActions < 1:
        raise SystemExit(f"the list entry {entry!r} offers no action")
    action.doAction(0)

    def chosen():
        node = find(app, list_label, [pyatspi.ROLE_COMBO_BOX])
        return node if node is not None and list_value(node) == entry else None
    wait_for(f"{list_label!r} showing {entry!r}", chosen, seconds=10)


def list_value(node):
    """A list's value as a screen reader reads it: the text of its edit field, or, for a list
    without one, its own text."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            return text_of(child)
    return text_of(node)


def check_list(app, label, entry, editable):
    """The list is named by its label and valued by its entry; an edit field it has is unnamed."""
    node = wait_for(f"the list named {label!r}", lambda: find(app, label, [pyatspi.ROLE_COMBO_BOX]))
    if label not in labelled_by(node):
        raise SystemExit(f"the list {label!r} is labelled by {labelled_by(node)!r}")
    if list_value(node) != entry:
        raise SystemExit(f"the list {label!r} reads {list_value(node)!r} instead of {entry!r}")
    fields = [node.getChildAtIndex(i) for i in range(node.childCount)
              if node.getChildAtIndex(i).getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
    if len(fields) != (1 if editable else 0):
        raise SystemExit(f"the list {label!r} has {len(fields)} edit fields")
    if fields and fields[0].name:
        raise SystemExit(f"the edit field of the list {label!r} is named {fields[0].name!r}")
    named_by_entry = [n.name for n in walk(app) if n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == entry]
    if named_by_entry:
        raise SystemExit(f"a list is named {entry!r}, by its entry")


def text_of(node):
    return node.queryText().getText(0, -1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


PERIODS = ["by the minute", "hourly", "daily", "weekly", "bi-weekly", "monthly", "quarterly", "one year",
           "two years", "five years"]


def check_budget(app):
    """The budget's periods are radio buttons, and only the outer frame is called "Enter Data..."."""
    press(wait_for("the Budget... button", lambda: find(app, "Budget...", [pyatspi.ROLE_PUSH_BUTTON])))
    wait_for("the budget's period frame",
             lambda: find(app, "How would you like to view your data?", [pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING]))
    for period in PERIODS:
        option = wait_for(f"the period {period!r}", lambda: find(app, period, [pyatspi.ROLE_RADIO_BUTTON,
                                                                                pyatspi.ROLE_CHECK_BOX]))
        if option.getRole() != pyatspi.ROLE_RADIO_BUTTON:
            raise SystemExit(f"the period {period!r} is announced as {option.getRoleName()}")
    frames = [node.name for node in walk(app)
              if node.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING) and node.name == "Enter Data..."]
    if len(frames) != 1:
        raise SystemExit(f"{len(frames)} frames are called 'Enter Data...'")
    for caption in ("Summary", "Monthly Expense"):
        wait_for(f"the frame {caption!r}", lambda: find(app, caption, [pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING]))


def check_letters_box(app, letter):
    """A letter put in through the editable text counts as typed: its button shows the tick."""
    def about_item():
        # The About menu and its "&About" item have the same name; the item is the one pressed.
        for node in walk(app):
            try:
                if node.name == "About" and node.getRole() == pyatspi.ROLE_MENU_ITEM:
                    action = node.queryAction()
                    if "press" in [action.getName(i).lower() for i in range(action.nActions)]:
                        return node
            except Exception:
                continue
        return None

    press(wait_for("the About menu item", about_item))
    press(wait_for("the version link", lambda: next(
        (node for node in walk(app) if node.getRole() == pyatspi.ROLE_LINK and node.name.startswith("Version ")),
        None)))
    box = wait_for("the first code box", lambda: find(app, "Letter 1 of the code word", [pyatspi.ROLE_TEXT,
                                                                                             pyatspi.ROLE_ENTRY]))
    box.queryEditableText().insertText(0, letter, len(letter))
    press(wait_for("the first code button", lambda: find(app, "1", [pyatspi.ROLE_PUSH_BUTTON])))
    wait_for("the tick of the first letter",
             lambda: next((node for node in walk(app) if node.name == "Letter 1 is right" and showing(node)), None),
             seconds=10)
    if text_of(box) != letter:
        raise SystemExit(f"the first code box shows {text_of(box)!r} instead of {letter!r}")


def expected_schedule():
    """The payment and payoff month of the loan the figures give: 90,000 at the sample data's rate
    (6 %) over the first loan length (20 years), first payment a month after today."""
    principal, rate, months = 90000, 0.06 / 12, 240
    payment = principal * rate / (1 - (1 + rate) ** -months)
    cents = Decimal(repr(payment)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    today = datetime.date.today()
    payoff = datetime.date(today.year + 20, today.month, 1)
    return f"Monthly payment: ${cents:,} over 240 months at 6 %", f"paid off in {payoff:%B %Y}."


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


def read_explorer_cell(app):
    """Opens "Affordability Explorer" through its menu item and reads one cell of its grid."""
    press(wait_for("the Affordability Explorer menu item",
                   lambda: find(app, "Affordability Explorer", [pyatspi.ROLE_MENU_ITEM])))
    grid = wait_for("the affordability grid",
                    lambda: find(app, "Affordability by rate and loan length", [pyatspi.ROLE_TABLE]))
    table = grid.queryTable()
    row, column = CELL
    return table.getAccessibleAt(row, column).name


def read_scenarios_comparison(app):
    """Opens "Loan Scenarios", fills a second scenario from the last Calculate, and reads the
    comparison table cell by cell, each with the name of its row (the figure) and of its column
    (the scenario). Returns the lines read."""
    press(wait_for("the Loan Scenarios menu item", lambda: find(app, "Loan Scenarios", [pyatspi.ROLE_MENU_ITEM])))
    press(wait_for("the From the last Calculate button",
                   lambda: find(app, "From the last Calculate", [pyatspi.ROLE_PUSH_BUTTON])))
    check_list(app, "Ratio guideline", "28/36 (conventional)", editable=False)
    grid = wait_for("the comparison table", lambda: find(app, "Comparison of the scenarios", list(TABLES)))
    table = wait_for("two scenarios in the comparison",
                     lambda: grid.queryTable() if grid.queryTable().nColumns == 2 else None)
    columns = [table.getColumnDescription(c) for c in range(table.nColumns)]
    if columns != ["Scenario 1", "From the Calculate"]:
        raise SystemExit(f"the comparison's columns are {columns!r}")
    if table.nRows < 5:
        raise SystemExit(f"the comparison has only {table.nRows} rows")
    lines = []
    for r in range(table.nRows):
        row = table.getRowDescription(r)
        if not row:
            raise SystemExit(f"row {r} of the comparison has no name")
        for c in range(table.nColumns):
            cell = table.getAccessibleAt(r, c).name
            if not cell:
                raise SystemExit(f"the comparison's cell {row!r} of {columns[c]!r} is empty")
            lines.append(f"{row}, {columns[c]}: {cell}")
    return lines


class Events:
    """The accessibility events of the given kinds, as (kind, role, name, detail1), heard while
    the GLib main loop runs in wait_for_event."""

    def __init__(self, *kinds):
        self.heard = []
        self.kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.hear, kind)
        self.wait_for_event("nothing", lambda e: False, seconds=1.0, must=False)  # the program learns of us

    def hear(self, event):
        try:
            self.heard.append((event.type, event.source.getRole(), event.source.name, event.detail1))
        except Exception:
            pass

    def wait_for_event(self, what, matches, seconds=10.0, must=True):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            for heard in self.heard:
                if matches(heard):
                    return heard
            time.sleep(0.05)
        if must:
            raise SystemExit(f"not heard: {what}; heard {self.heard[-10:]!r}")
        return None

    def close(self):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self.hear, kind)


def check_scenario_boxes(app):
    """In Loan Scenarios, a figure set into a box over the bus is taken after the pause (the box
    then shows it as the program writes it); a refused one gets its message as an alert, which
    the bus reports as the alert's showing, and as the box's description; mended, both go."""
    boxes = [pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY]
    debts = wait_for("the monthly debts box", lambda: find(app, "Monthly debts", boxes))
    debts.queryEditableText().setTextContents("25000")
    wait_for("the monthly debts taken", lambda: debts if text_of(debts) == "25,000" else None, seconds=5)

    events = Events("object:state-changed:showing")
    rate = wait_for("the rate box", lambda: find(app, "Rate (%)", boxes))
    message = "Rate: 31 is above 30 %"
    rate.queryEditableText().setTextContents("31")
    alert = events.wait_for_event(f"the alert {message!r} showing",
                                  lambda e: e[0] == "object:state-changed:showing" and e[2] == message and e[3] == 1)
    if alert[1] != pyatspi.ROLE_ALERT:
        raise SystemExit(f"the message {message!r} shows with the role {alert[1]!r}, not as an alert")
    wait_for("the rate box's description", lambda: rate if rate.description == message else None, seconds=5)
    rate.queryEditableText().setTextContents("7")
    wait_for("the rate box's description cleared", lambda: rate if rate.description == "" else None, seconds=5)
    if find(app, message, [pyatspi.ROLE_ALERT]) is not None and showing(find(app, message, [pyatspi.ROLE_ALERT])):
        raise SystemExit(f"the mended rate still shows {message!r}")
    events.close()
    print(f"heard the alert {message!r}")


def read_rent_or_buy_year(app):
    """Opens "What if..." on the scenario being edited, types a rent on its Rent or buy page, and
    returns the first year the chart says in words."""
    press(wait_for("the What if button", lambda: find(app, "What if...", [pyatspi.ROLE_PUSH_BUTTON])))
    press(wait_for("the Rent or buy page", lambda: find(app, "Rent or buy", [pyatspi.ROLE_PAGE_TAB])),
          ("press", "click", "activate", "switch"))
    rent = wait_for("the rent box", lambda: find(app, "Rent today a month", [pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY]))
    rent.queryEditableText().setTextContents("1900")
    chart = wait_for("the rent or buy chart", lambda: find(
        app, "Chart of the net worth of buying and of renting at each year-end", [pyatspi.ROLE_CHART,
                                                                                  pyatspi.ROLE_CANVAS,
                                                                                  pyatspi.ROLE_PANEL,
                                                                                  pyatspi.ROLE_FILLER,
                                                                                  pyatspi.ROLE_UNKNOWN]))
    described = wait_for("the chart's years in words", lambda: chart.description or None, seconds=10)
    return described.split(". ")[0]


def main():
    app = wait_for("the application", lambda: find_application(sys.argv[1] if len(sys.argv) > 1 else "VOZORURERAZ"))
    item = pyatspi.ROLE_MENU_ITEM
    press(wait_for("the Mortgage Calculator menu item", lambda: find(app, "Mortgage Calculator", [item])))

    boxes = [pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY]
    sample = wait_for("the Load Sample Data box", lambda: find(app, "Load Sample Data", [pyatspi.ROLE_CHECK_BOX]))
    press(sample, ("toggle",))
    price = wait_for("the house price box", lambda: find(app, "House Price: $", boxes))
    wait_for("the sample house price", lambda: price if text_of(price) == "100000" else None, seconds=10)

    for caption, figure in FIGURES.items():
        box = wait_for(f"the box {caption!r}", lambda: find(app, caption, boxes))
        box.queryEditableText().setTextContents(figure)
        shown = box.queryText().getText(0, -1)
        if shown != figure:
            raise SystemExit(f"{caption!r} shows {shown!r} instead of {figure!r}")
        if caption not in labelled_by(box):
            raise SystemExit(f"the box {caption!r} is labelled by {labelled_by(box)!r}")

    for label, entry in (("Loan Length:", "20 Years"), ("Interest Rate:", "6.00 %"), ("Points Purchased:", "0")):
        check_list(app, label, entry, editable=True)
    # Another rate and length, then back to the sample's: each chosen through its list entry.
    for entry, label in (("7.00 %", "Interest Rate:"), ("30 Years", "Loan Length:"), ("6.00 %", "Interest Rate:"),
                         ("20 Years", "Loan Length:")):
        choose_entry(app, entry, label)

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
    if not text.startswith(AFFORDABLE):
        raise SystemExit(f"the verdict does not start with {AFFORDABLE!r}")
    payment, totals = read_schedule(app)
    print(payment)
    print(totals)
    wanted_payment, wanted_payoff = expected_schedule()
    if payment != wanted_payment:
        raise SystemExit(f"the schedule shows {payment!r} instead of {wanted_payment!r}")
    if not totals.endswith(wanted_payoff):
        raise SystemExit(f"the schedule's totals {totals!r} do not end with {wanted_payoff!r}")
    cell = read_explorer_cell(app)
    print(cell)
    if cell != CELL_VERDICT:
        raise SystemExit(f"the grid's cell reads {cell!r} instead of {CELL_VERDICT!r}")
    for line in read_scenarios_comparison(app):
        print(line)
    check_scenario_boxes(app)
    year = read_rent_or_buy_year(app)
    print(year)
    if not year.startswith("Year 1: buying $"):
        raise SystemExit(f"the rent or buy chart reads {year!r}")
    check_budget(app)
    check_letters_box(app, os.environ.get("QUORVEL_FIRST_CODE_LETTER", "L"))
    press(find(app, "Exit", [item]))


if __name__ == "__main__":
    main()
