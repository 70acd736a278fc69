#!/usr/bin/env python3
"""Prints what a spreadsheet reader finds in a workbook, as JSON: for each sheet its name, frozen
cell, column widths and every cell's value, type (n number, s text, d date), number format, bold
and wrapping."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    rows = []
    for row in sheet.iter_rows():
        cells = []
        for cell in row:
            value = cell.value
            if cell.is_date:
                value = value.date().isoformat()
            cells.append({"v": value, "t": "d" if cell.is_date else cell.data_type, "f": cell.number_format,
                          "b": bool(cell.font.b), "w": bool(cell.alignment.wrap_text)})
        rows.append(cells)
    widths = {key: dim.width for key, dim in sheet.column_dimensions.items() if dim.width}
    sheets.append({"name": sheet.title, "freeze": sheet.freeze_panes, "widths": widths, "rows": rows})
json.dump(sheets, sys.stdout)
