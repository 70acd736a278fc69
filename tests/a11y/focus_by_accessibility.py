#!/usr/bin/env python3
"""Where a screen reader hears the keyboard: after a Calculate, the payment schedule and the
affordability explorer open, a click on the explorer's chosen cell (6.00 % over 20 years) is heard
as the one focused item. Then with the loan scenarios (two of them, one chosen in the list) and the
What If window's pages open, no table cell, list row or page tab says it is focused unless its own
table, list or tab bar has the keyboard. Each state is read afresh from the program, not from the
client's cache.
Leaves through "E&xit"; exits 0 only when every step holds. Runs under a window manager (the
keyboard goes to the active window)."""
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mortgage_by_accessibility import (CELL, TABLES, find, find_application, press, read_explorer_cell,  # noqa: E402
                                       read_schedule, wait_for, walk)

ITEMS = (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TREE_ITEM)
CONTAINERS = TABLES + (pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_LIST_BOX)
# Rows of each table looked at: the first ones, where the current cells of these tables are.
ROWS = 30


def focused(node):
    try:
        node.clear_cache()
    except Exception:
        pass
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def items_of(container):
    """The cells of a table's first rows (and the explorer's chosen cell), or a list's rows or a tab
    bar's tabs."""
    if container.getRole() in TABLES:
        table = container.queryTable()
        cells = [table.getAccessibleAt(r, c) for r in range(min(ROWS, table.nRows)) for c in range(table.nColumns)]
        if ROWS <= CELL[0] < table.nRows and table.nColumns > CELL[1]:
            cells.append(table.getAccessibleAt(*CELL))
        return [cell for cell in cells if cell is not None]
    return [container.getChildAtIndex(i) for i in range(min(container.childCount, 200))]


def heard_focused(app):
    """Each focused item, named with its container, and whether the container has the keyboard."""
    heard = []
    for container in walk(app):
        try:
            if container.getRole() not in CONTAINERS:
                continue
        except Exception:
            continue
        for item in items_of(container):
            if item.getRole() in ITEMS and focused(item):
                heard.append((container.name, item.name, focused(container)))
    return heard


def main():
    app = wait_for("the application", lambda: find_application(sys.argv[1] if len(sys.argv) > 1 else "VOZORURERAZ"))
    press(wait_for("the Mortgage Calculator menu item", lambda: find(app, "Mortgage Calculator",
                                                                     [pyatspi.ROLE_MENU_ITEM])))
    press(wait_for("the Load Sample Data box", lambda: find(app, "Load Sample Data", [pyatspi.ROLE_CHECK_BOX])),
          ("toggle",))
    press(wait_for("the Calculate button", lambda: find(app, "Calculate", [pyatspi.ROLE_PUSH_BUTTON])))
    read_schedule(app)
    read_explorer_cell(app)

    # A click on the explorer's chosen cell, as a person goes into the grid.
    grid = find(app, "Affordability by rate and loan length", [pyatspi.ROLE_TABLE])
    box = grid.queryTable().getAccessibleAt(*CELL).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"],
                   check=True)
    wait_for("the keyboard in the grid", lambda: grid if focused(grid) else None, seconds=10)
    chosen = grid.queryTable().getAccessibleAt(*CELL).name
    heard = heard_focused(app)
    if heard != [(grid.name, chosen, True)]:
        raise SystemExit(f"with the keyboard in the grid, focused: {heard!r}")
    print(f"focused: {chosen}")

    # The keyboard goes on to the loan scenarios and the What If window: the grid's cell, the
    # scenarios list's row and the pages' tab are no longer heard focused.
    press(wait_for("the Loan Scenarios menu item", lambda: find(app, "Loan Scenarios", [pyatspi.ROLE_MENU_ITEM])))
    press(wait_for("the From the last Calculate button",
                   lambda: find(app, "From the last Calculate", [pyatspi.ROLE_PUSH_BUTTON])))
    press(wait_for("the What if button", lambda: find(app, "What if...", [pyatspi.ROLE_PUSH_BUTTON])))
    wait_for("the What If window's pages", lambda: find(app, "Rent or buy", [pyatspi.ROLE_PAGE_TAB]))
    wait_for("the keyboard away from the grid", lambda: None if focused(grid) else grid, seconds=10)
    astray = [(table, item) for table, item, has_keyboard in heard_focused(app) if not has_keyboard]
    if astray:
        raise SystemExit(f"focused, though the keyboard is elsewhere: {astray!r}")
    press(find(app, "Exit", [pyatspi.ROLE_MENU_ITEM]))


if __name__ == "__main__":
    main()
