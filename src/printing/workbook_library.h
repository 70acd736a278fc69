// The workbook library (libxlsxwriter), loaded when the first workbook is written rather than
// when the program starts: it and what it needs (zlib, minizip, libcrypto) cost about a tenth of
// the program's start-up time and 1.6 MiB of its memory, for a command most runs never use.
#pragma once

#include <xlsxwriter.h>

namespace quorvel {

// The library's calls that the workbooks use, under their own names.
struct WorkbookLibrary {
    decltype(&::workbook_new) workbook_new;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_close) workbook_close;
    decltype(&::lxw_workbook_free) lxw_workbook_free;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_font_size) format_set_font_size;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::format_set_num_format_index) format_set_num_format_index;
    decltype(&::format_set_text_wrap) format_set_text_wrap;
    decltype(&::format_set_align) format_set_align;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::worksheet_write_formula_num) worksheet_write_formula_num;
    decltype(&::worksheet_repeat_rows) worksheet_repeat_rows;
    decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
    decltype(&::worksheet_set_landscape) worksheet_set_landscape;
    decltype(&::worksheet_insert_chart) worksheet_insert_chart;
    decltype(&::workbook_add_chart) workbook_add_chart;
    decltype(&::chart_add_series) chart_add_series;
    decltype(&::chart_series_set_categories) chart_series_set_categories;
    decltype(&::chart_series_set_values) chart_series_set_values;
    decltype(&::chart_series_set_name) chart_series_set_name;
    decltype(&::chart_title_set_name) chart_title_set_name;
    decltype(&::chart_axis_set_name) chart_axis_set_name;
    decltype(&::chart_axis_set_num_format) chart_axis_set_num_format;
};

// The library, loaded on the first call and kept for the rest of the run. Throws AppError 53
// (file not found) when it is not installed or lacks one of the calls.
const WorkbookLibrary &LoadWorkbookLibrary();

}  // namespace quorvel
