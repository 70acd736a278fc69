#!/usr/bin/env python3
"""Opens a file in LibreOffice Calc (headless) as a user of a locale does, and prints what Calc made of
it as JSON: for each sheet its name and every cell's value and type as Calc stores it (n number, s text,
f formula, d date) and its text as Calc shows it.

Usage: read_with_calc.py FILE LOCALE [SEPARATOR]
  FILE       a workbook (.xlsx), or a text file (a CSV, pasted text) read with SEPARATOR (",", ";"
             or "tab"), double quotes around text and UTF-8, as Calc's text import offers them
  LOCALE     the user's locale, "en_US" or "de_DE": Calc reads and shows numbers in its own
Exits with 77 and one line when Calc is not installed."""
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile

import openpyxl

SEPARATORS = {",": 44, ";": 59, "tab": 9}


def convert(soffice, source, target_filter, out, profile, locale, infilter=None):
    env = dict(os.environ, LC_ALL=locale + ".UTF-8", LANG=locale + ".UTF-8", LANGUAGE="")
    command = [soffice, "-env:UserInstallation=file://" + profile, "--headless", "--norestore"]
    if infilter:
        command.append("--infilter=" + infilter)
    command += ["--convert-to", target_filter, "--outdir", out, source]
    subprocess.run(command, env=env, check=True, timeout=120, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    path, locale = sys.argv[1], sys.argv[2]
    soffice = shutil.which("soffice")
    if not soffice:
        print("LibreOffice Calc (libreoffice-calc-nogui) is not installed: the Calc stage is skipped")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as work:
        profile = os.path.join(work, "profile")
        stored, shown = os.path.join(work, "stored"), os.path.join(work, "shown")
        # Calc's text import takes any text file by this name, pasted text included.
        source = os.path.join(work, "in.xlsx" if path.endswith(".xlsx") else "in.csv")
        shutil.copyfile(path, source)
        infilter = None
        separator = 44
        if not path.endswith(".xlsx"):
            separator = SEPARATORS[sys.argv[3] if len(sys.argv) > 3 else ","]
            infilter = "CSV:%d,34,76,1" % separator
        # What Calc stores: through a workbook of its own, which openpyxl reads.
        convert(soffice, source, "xlsx", stored, profile, locale, infilter)
        # What Calc shows: every sheet as text "as shown".
        convert(soffice, source, "csv:Text - txt - csv (StarCalc):%d,34,76,1,,0,false,true,true,false,false,-1"
                % separator, shown, profile, locale, infilter)
        book = openpyxl.load_workbook(os.path.join(stored, "in.xlsx"))
        sheets = []
        for sheet in book.worksheets:
            name = os.path.join(shown, "in-%s.csv" % sheet.title)
            if not os.path.exists(name):
                name = os.path.join(shown, "in.csv")
            with open(name, newline="", encoding="utf-8") as text:
                shown_rows = list(csv.reader(text, delimiter=chr(separator)))
            rows = []
            for r, row in enumerate(sheet.iter_rows()):
                cells = []
                for c, cell in enumerate(row):
                    value = cell.value
                    if cell.is_date:
                        value = value.date().isoformat()
                    seen = shown_rows[r][c] if r < len(shown_rows) and c < len(shown_rows[r]) else ""
                    cells.append({"v": value, "t": "d" if cell.is_date else cell.data_type, "shown": seen})
                rows.append(cells)
            sheets.append({"name": sheet.title, "rows": rows})
    json.dump(sheets, sys.stdout)


main()
