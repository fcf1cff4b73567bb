"""Prints an XLSX workbook as JSON for the tests' workbook reader: read_workbook.py <file>.

Per sheet, in order: its cells (value, kind and style), merged ranges, column widths, row heights and frozen pane.
Colours are "#RRGGBB", column widths in characters as the spreadsheet shows them. Like the spreadsheet, openpyxl
keeps the style of a merged block's first cell and only the outer borders of its other cells.
"""
import json
import sys

import openpyxl


def colour(value):
    if value is None or value.type != "rgb" or not isinstance(value.rgb, str):
        return None
    return "#" + value.rgb[-6:].upper()


def borders(cell):
    sides = {"left": cell.border.left, "right": cell.border.right, "top": cell.border.top,
             "bottom": cell.border.bottom}
    return {name: side.style or "" for name, side in sides.items()}


def shown_width(stored):
    """The width in characters as the spreadsheet shows it: the file adds the default font's 5-pixel padding
    (its digits are 7 pixels wide)."""
    return round(max(stored * 7 - 5, 0) / 7, 2)


def cell_of(cell):
    fill = colour(cell.fill.fgColor) if cell.fill is not None and cell.fill.fill_type == "solid" else None
    return {
        "value": cell.value,
        "kind": {"s": "text", "n": "number"}.get(cell.data_type, "other") if cell.value is not None else "empty",
        "fill": fill,
        "fontColor": colour(cell.font.color) if cell.font is not None else None,
        "bold": bool(cell.font is not None and cell.font.b),
        "horizontal": cell.alignment.horizontal or "",
        "vertical": cell.alignment.vertical or "",
        "borders": borders(cell),
        "wrap": bool(cell.alignment.wrap_text),
    }


def sheet_of(sheet):
    return {
        "name": sheet.title,
        "cells": {cell.coordinate: cell_of(cell) for row in sheet.iter_rows() for cell in row if cell.has_style
                  or cell.value is not None},
        "merges": sorted(str(merged) for merged in sheet.merged_cells.ranges),
        "columnWidths": {letter: shown_width(dimension.width) for letter, dimension in
                         sheet.column_dimensions.items() if dimension.customWidth},
        "rowHeights": {str(row): dimension.height for row, dimension in sheet.row_dimensions.items()
                       if dimension.height is not None},
        "frozenPane": sheet.freeze_panes or "",
    }


def main():
    workbook = openpyxl.load_workbook(sys.argv[1])
    json.dump({"sheets": [sheet_of(sheet) for sheet in workbook.worksheets]}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
