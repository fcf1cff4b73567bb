#pragma once

#include <xlsxwriter.h>

namespace quillory::xlsx {

// The workbook library's functions that the workbooks call.
#define QUILLORY_XLSXWRITER_FUNCTIONS(X) \
    X(workbook_new_opt)                  \
    X(workbook_add_worksheet)            \
    X(workbook_add_format)               \
    X(workbook_validate_sheet_name)      \
    X(workbook_close)                    \
    X(lxw_workbook_free)                 \
    X(worksheet_write_string)            \
    X(worksheet_write_number)            \
    X(worksheet_merge_range)             \
    X(worksheet_set_column)              \
    X(worksheet_set_row)                 \
    X(worksheet_freeze_panes)            \
    X(format_set_pattern)                \
    X(format_set_bg_color)               \
    X(format_set_font_color)             \
    X(format_set_bold)                   \
    X(format_set_align)                  \
    X(format_set_border)                 \
    X(format_set_text_wrap)

struct XlsxWriter {
#define QUILLORY_XLSXWRITER_MEMBER(name) decltype(&::name) name = nullptr;
    QUILLORY_XLSXWRITER_FUNCTIONS(QUILLORY_XLSXWRITER_MEMBER)
#undef QUILLORY_XLSXWRITER_MEMBER
};

// The workbook library, loaded with the first workbook rather than with the program: it brings OpenSSL's
// crypto library with it, and loading the two cost every start several milliseconds for exports it may
// never make. Throws WorkbookError when the library cannot be loaded.
const XlsxWriter& xlsxWriter();

}  // namespace quillory::xlsx
