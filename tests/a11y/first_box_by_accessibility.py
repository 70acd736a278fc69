#!/usr/bin/env python3
"""A screen reader user opens windows from the menus through the accessibility bus, with or without
a window manager, and types at once: each window opened must have the keyboard focus in its first
box, so that the keys typed on the display's keyboard (xdotool) go into it. Opens "Mortgage
Calculator" (its first box is House Price) and "Loan Scenarios", types a digit into the box of the
new window that has the focus and reads it back; then opens What If by its button and finds its rate
list focused; leaves through "E&xit". Exits 0 only when
every step holds."""
import subprocess
import sys
import time

import pyatspi

from mortgage_by_accessibility import find, find_application, labelled_by, press, text_of, wait_for, walk

BOXES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
WINDOWS = (pyatspi.ROLE_INTERNAL_FRAME, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG,
           pyatspi.ROLE_PANEL)


def window_named(app, title):
    """The child window with that title."""
    for node in walk(app):
        try:
            if node.name == title and node.getRole() in WINDOWS:
                return node
        except Exception:
            continue
    return None


def focused_box(window, roles=BOXES):
    """The box of the window that has the keyboard focus, or None."""
    for node in walk(window):
        try:
            if node.getRole() in roles and node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            continue
    return None


def open_and_type(app, menu_item, title, digit):
    """Opens a window by its menu item's action and types a digit on the keyboard; returns the
    window's focused box, which must show the digit."""
    press(wait_for(f"the {menu_item} menu item", lambda: find(app, menu_item, [pyatspi.ROLE_MENU_ITEM])))
    window = wait_for(f"the window {title!r}", lambda: window_named(app, title), seconds=10)
    box = wait_for(f"a focused box in {title!r}", lambda: focused_box(window), seconds=10)
    time.sleep(0.3)
    subprocess.run(["xdotool", "type", "--delay", "50", digit], check=True)
    wait_for(f"the typed {digit} in the first box of {menu_item}",
             lambda: box if digit in text_of(box) else None, seconds=10)
    return box


def main():
    app = wait_for("the application", lambda: find_application(sys.argv[1] if len(sys.argv) > 1 else "VOZORURERAZ"))
    price = open_and_type(app, "Mortgage Calculator", "QUORVEL's Mortgage Calulator", "7")
    if price.name != "House Price: $" and "House Price: $" not in labelled_by(price):
        raise SystemExit(f"the Mortgage Calculator opened with the focus in {price.name!r}")
    open_and_type(app, "Loan Scenarios", "Loan Scenarios", "8")
    # What If by its button: it opens on its first page's rate list.
    press(wait_for("the What if button", lambda: find(app, "What if...", [pyatspi.ROLE_PUSH_BUTTON])))
    what_if = wait_for("the What If window", lambda: window_named(app, "What If"), seconds=10)
    rate = wait_for("the focused rate list", lambda: focused_box(what_if, [pyatspi.ROLE_COMBO_BOX]), seconds=10)
    if rate.name != "Rate" and "Rate" not in labelled_by(rate):
        raise SystemExit(f"What If opened with the focus in {rate.name!r}")
    print("every window opened with the focus in its first box")
    press(find(app, "Exit", [pyatspi.ROLE_MENU_ITEM]))


if __name__ == "__main__":
    main()
