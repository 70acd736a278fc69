#!/usr/bin/env python3
"""Prints what a spreadsheet reader finds in a workbook, as JSON: for each sheet its name, frozen
cell, column widths, how it prints (the rows repeated on every page, the pages it fits to, its
orientation), its charts (their kind, title and series) and every cell's value, type (n number, s
text, d date, f formula, with the value cached for it), number format, bold and wrapping."""
import json
import sys

import openpyxl


def text_of(title):
    """The plain text of a chart's or series' title, whether written out or a cell reference."""
    if title is None:
        return None
    if getattr(title, "strRef", None) is not None:
        return title.strRef.f
    if getattr(title, "v", None) is not None:
        return title.v
    rich = getattr(getattr(title, "tx", None), "rich", None)
    if rich is not None:
        return "".join(run.t for p in rich.p for run in (p.r or []))
    return None


book = openpyxl.load_workbook(sys.argv[1])
cached = openpyxl.load_workbook(sys.argv[1], data_only=True)
sheets = []
for sheet in book.worksheets:
    values = cached[sheet.title]
    rows = []
    for row in sheet.iter_rows():
        cells = []
        for cell in row:
            value = cell.value
            if cell.is_date:
                value = value.date().isoformat()
            cells.append({"v": value, "t": "d" if cell.is_date else cell.data_type, "f": cell.number_format,
                          "b": bool(cell.font.b), "w": bool(cell.alignment.wrap_text),
                          "c": values.cell(row=cell.row, column=cell.column).value if cell.data_type == "f" else None})
        rows.append(cells)
    widths = {key: dim.width for key, dim in sheet.column_dimensions.items() if dim.width}
    setup = sheet.page_setup
    fits = sheet.sheet_properties.pageSetUpPr is not None and bool(sheet.sheet_properties.pageSetUpPr.fitToPage)
    printing = {"repeat": sheet.print_title_rows or "", "fit": fits,
                "wide": int(setup.fitToWidth) if setup.fitToWidth is not None else 1,
                "tall": int(setup.fitToHeight) if setup.fitToHeight is not None else 1,
                "orientation": setup.orientation or ""}
    charts = []
    for chart in sheet._charts:
        series = [{"name": text_of(s.tx), "values": s.val.numRef.f if s.val and s.val.numRef else None,
                   "categories": (s.cat.numRef or s.cat.strRef).f if s.cat else None} for s in chart.series]
        charts.append({"kind": type(chart).__name__, "grouping": getattr(chart, "grouping", None),
                       "title": text_of(chart.title), "series": series})
    sheets.append({"name": sheet.title, "freeze": sheet.freeze_panes, "widths": widths, "rows": rows,
                   "print": printing, "charts": charts})
json.dump(sheets, sys.stdout)
