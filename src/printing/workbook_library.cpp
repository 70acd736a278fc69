/*
 * Opens the xlsxwriter shared library at run time and hands out a table of its functions, so
 * callers reach it through pointers instead of linking to it. The first request opens the library
 * and looks up every function by name; later requests get the same table. The outcome is all or
 * nothing: if the library does not open or one name is missing, each request raises FileNotFound.
 */
#include "printing/workbook_library.h"

#include <dlfcn.h>

#include "common/app_error.h"

namespace quorvel {

namespace {

// Fills every call from the opened library; false when one is missing.
bool Resolve(void *handle, WorkbookLibrary &library)
{
    bool complete = true;
    // dlsym gives an untyped address, so each is cast to its field's own type; decltype yields a
    // reference here, which must be stripped first. Nothing checks the signature, so field and
    // name must agree.
    auto find = [&](auto &call, const char *name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
        // One null lookup keeps this false, whatever the later ones find.
        complete = complete && call;
    };
    find(library.workbook_new, "workbook_new");
    find(library.workbook_add_format, "workbook_add_format");
    find(library.workbook_add_worksheet, "workbook_add_worksheet");
    find(library.workbook_close, "workbook_close");
    find(library.lxw_workbook_free, "lxw_workbook_free");
    find(library.format_set_bold, "format_set_bold");
    find(library.format_set_font_size, "format_set_font_size");
    find(library.format_set_num_format, "format_set_num_format");
    find(library.format_set_num_format_index, "format_set_num_format_index");
    find(library.format_set_text_wrap, "format_set_text_wrap");
    find(library.format_set_align, "format_set_align");
    find(library.worksheet_write_string, "worksheet_write_string");
    find(library.worksheet_write_number, "worksheet_write_number");
    find(library.worksheet_write_datetime, "worksheet_write_datetime");
    find(library.worksheet_set_column, "worksheet_set_column");
    find(library.worksheet_freeze_panes, "worksheet_freeze_panes");
    find(library.worksheet_write_formula_num, "worksheet_write_formula_num");
    find(library.worksheet_repeat_rows, "worksheet_repeat_rows");
    find(library.worksheet_fit_to_pages, "worksheet_fit_to_pages");
    find(library.worksheet_set_landscape, "worksheet_set_landscape");
    find(library.worksheet_insert_chart, "worksheet_insert_chart");
    find(library.workbook_add_chart, "workbook_add_chart");
    find(library.chart_add_series, "chart_add_series");
    find(library.chart_series_set_categories, "chart_series_set_categories");
    find(library.chart_series_set_values, "chart_series_set_values");
    find(library.chart_series_set_name, "chart_series_set_name");
    find(library.chart_title_set_name, "chart_title_set_name");
    find(library.chart_axis_set_name, "chart_axis_set_name");
    find(library.chart_axis_set_num_format, "chart_axis_set_num_format");
    return complete;
}

// The library once loaded, or nullptr when it cannot be (tried once per run).
const WorkbookLibrary *Loaded()
{
    // A failure is kept as nullptr too. Threads that arrive during the first call wait for its
    // result.
    static const WorkbookLibrary *const loaded = []() -> const WorkbookLibrary * {
        // RTLD_NOW makes unresolved symbols fail here, not in the middle of writing a workbook.
        void *handle = dlopen(QUORVEL_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        // Static, because its address outlives this lambda; the handle stays open so that the
        // pointers remain valid.
        static WorkbookLibrary library {};
        if (!Resolve(handle, library)) {
            // Pointers already filled in dangle after this, so the table is not handed out.
            dlclose(handle);
            return nullptr;
        }
        return &library;
    }();
    return loaded;
}

}  // namespace

const WorkbookLibrary &LoadWorkbookLibrary()
{
    if (const WorkbookLibrary *library = Loaded())
        return *library;
    // Must not return: no value follows.
    RaiseError(ErrorNumber::FileNotFound);
}

}  // namespace quorvel
