#!/usr/bin/env python3
"""A screen reader user with the keyboard, over the accessibility bus, with or without a window
manager. Windows opened from the menus through the bus have the keyboard focus in their first box,
so that keys typed on the display's keyboard (xdotool) go into it: "Mortgage Calculator" (House
Price) and "Loan Scenarios" each get a digit typed and read back. The Loan Scenarios window's
access keys, as the bus tells them, have one owner each, Alt+S being its Scenario menu's. What If,
opened by its button, has its rate list focused; Shift+Tab goes to the page tabs and Tab back to
the list. Leaves through "E&xit". Exits 0 only when every step holds."""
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


def key_bindings(window):
    """The access keys of the window's buttons, check boxes and menus, as the bus tells them:
    (key in lower case, the control's name)."""
    keys = []
    for node in walk(window):
        try:
            role = node.getRole()
            if role == pyatspi.ROLE_MENU_ITEM and node.parent.getRole() != pyatspi.ROLE_MENU_BAR:
                continue  # a menu's items have keys of their own, within the menu
            if role not in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_MENU_ITEM):
                continue
            action = node.queryAction()
            for i in range(action.nActions):
                binding = action.getKeyBinding(i)
                if binding.startswith("Alt+"):
                    keys.append((binding.lower(), node.name))
                    break
        except Exception:
            continue
    return keys


def check_access_keys(window):
    keys = key_bindings(window)
    owners = {}
    for key, name in keys:
        owners.setdefault(key, set()).add(name)
    shared = {key: names for key, names in owners.items() if len(names) > 1}
    if shared:
        raise SystemExit(f"access keys with more than one owner in Loan Scenarios: {shared}")
    if owners.get("alt+s") != {"Scenario"}:
        raise SystemExit(f"Alt+S in Loan Scenarios belongs to {owners.get('alt+s')!r}, not the Scenario menu")


def focused(window, role):
    """The object of that role in the window that has the focus, or None."""
    return focused_box(window, [role])


def check_what_if_tabs(what_if):
    """Shift+Tab from the first page's first control reaches the page tabs, and Tab comes back."""
    subprocess.run(["xdotool", "key", "shift+Tab"], check=True)
    wait_for("the page tabs focused after Shift+Tab",
             lambda: True if focused(what_if, pyatspi.ROLE_PAGE_TAB_LIST) and not focused(
                 what_if, pyatspi.ROLE_COMBO_BOX) else None, seconds=10)
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for("the rate list focused after Tab", lambda: focused(what_if, pyatspi.ROLE_COMBO_BOX), seconds=10)


def main():
    app = wait_for("the application", lambda: find_application(sys.argv[1] if len(sys.argv) > 1 else "VOZORURERAZ"))
    price = open_and_type(app, "Mortgage Calculator", "QUORVEL's Mortgage Calulator", "7")
    if price.name != "House Price: $" and "House Price: $" not in labelled_by(price):
        raise SystemExit(f"the Mortgage Calculator opened with the focus in {price.name!r}")
    open_and_type(app, "Loan Scenarios", "Loan Scenarios", "8")
    check_access_keys(window_named(app, "Loan Scenarios"))
    # What If by its button: it opens on its first page's rate list.
    press(wait_for("the What if button", lambda: find(app, "What if...", [pyatspi.ROLE_PUSH_BUTTON])))
    what_if = wait_for("the What If window", lambda: window_named(app, "What If"), seconds=10)
    rate = wait_for("the focused rate list", lambda: focused_box(what_if, [pyatspi.ROLE_COMBO_BOX]), seconds=10)
    if rate.name != "Rate" and "Rate" not in labelled_by(rate):
        raise SystemExit(f"What If opened with the focus in {rate.name!r}")
    check_what_if_tabs(what_if)
    print("every window opened with the focus in its first box; the access keys and the Tab order hold")
    press(find(app, "Exit", [pyatspi.ROLE_MENU_ITEM]))


if __name__ == "__main__":
    main()
