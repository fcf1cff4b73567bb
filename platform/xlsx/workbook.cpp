/*
 * Builds an xlsx file in memory through the xlsxwriter library. A Workbook creates the library's
 * workbook inside a private temporary folder and hands out Sheets that write cells, merges and
 * sizes; each distinct CellStyle gets one shared library format. Every Sheet call first checks
 * that the workbook is still open, then checks cell bounds, and turns library error codes into
 * WorkbookError. finish closes the library workbook, reads the file back, deletes the folder and
 * parses the package. Empty texts, written as a random marker, then become empty strings in the
 * shared strings before the package is rewritten.
 */
#include "platform/xlsx/workbook.h"

#include "platform/xlsx/workbook_package.h"
#include "platform/xlsx/xlsxwriter_library.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

namespace quillory::xlsx {
namespace {

// The library writes to this name inside the temporary folder, and finish reads it back from the
// same path.
const QString kFileName = QStringLiteral("workbook.xlsx");
const QByteArray kSharedStrings = QByteArrayLiteral("xl/sharedStrings.xml");

// The message counts from one: row 0, column 2 reads as row 1, column 3.
WorkbookError invalidCell(int row, int column) {
    return WorkbookError(
        QStringLiteral("invalid-cell"),
        QStringLiteral("엑셀 시트에 없는 칸이에요 (%1행 %2열).").arg(row + 1).arg(column + 1));
}

void checkCell(int row, int column) {
    // Indices are zero-based, so a row equal to LXW_ROW_MAX is already outside the sheet.
    if (row < 0 || row >= LXW_ROW_MAX || column < 0 || column >= LXW_COL_MAX)
        throw invalidCell(row, column);
}

void checkFinite(double value) {
    // NaN and infinities are refused before the library sees them.
    if (!std::isfinite(value)) {
        throw WorkbookError(QStringLiteral("invalid-number"),
                            QStringLiteral("숫자가 아닌 값은 엑셀 칸에 쓸 수 없어요."));
    }
}

WorkbookError invalidMerge(const QString& why) {
    return WorkbookError(QStringLiteral("invalid-merge"),
                         QStringLiteral("셀을 병합할 수 없어요: %1").arg(why));
}

// Passes on what the library refused; the checks above catch nearly everything before it gets there.
void check(lxw_error error) {
    switch (error) {
        case LXW_NO_ERROR:
            return;
        case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
            throw WorkbookError(QStringLiteral("text-too-long"),
                                QStringLiteral("한 칸에 쓸 수 있는 글자 수(32,767자)를 넘었어요."));
        case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
            throw WorkbookError(QStringLiteral("invalid-cell"), QStringLiteral("엑셀 시트에 없는 칸이에요."));
        // Each known library code maps to its own error code so callers can tell them apart; every
        // other code becomes write-failed.
        default:
            throw WorkbookError(QStringLiteral("write-failed"),
                                QStringLiteral("엑셀 파일을 만들지 못했어요."));
    }
}

lxw_color_t colorOf(const QColor& color) {
    // Only the red, green and blue bytes are kept; the alpha byte of QColor::rgb is masked off.
    const lxw_color_t rgb = color.rgb() & LXW_COLOR_MASK;
    return rgb == 0 ? lxw_color_t{LXW_COLOR_BLACK} : rgb;  // the library reads 0 as "no colour"
}

uint8_t horizontalOf(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::general:
            return LXW_ALIGN_NONE;
        case HorizontalAlignment::left:
            return LXW_ALIGN_LEFT;
        case HorizontalAlignment::center:
            return LXW_ALIGN_CENTER;
        case HorizontalAlignment::right:
            return LXW_ALIGN_RIGHT;
    }
    return LXW_ALIGN_NONE;
}

uint8_t verticalOf(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::bottom:
            return LXW_ALIGN_VERTICAL_BOTTOM;
        case VerticalAlignment::center:
            return LXW_ALIGN_VERTICAL_CENTER;
        case VerticalAlignment::top:
            return LXW_ALIGN_VERTICAL_TOP;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

uint8_t borderOf(Border border) {
    switch (border) {
        case Border::none:
            return LXW_BORDER_NONE;
        case Border::thin:
            return LXW_BORDER_THIN;
        case Border::medium:
            return LXW_BORDER_MEDIUM;
        case Border::thick:
            return LXW_BORDER_THICK;
    }
    return LXW_BORDER_NONE;
}

// Only settings that differ from CellStyle's defaults touch the format, so a field left at its
// default adds nothing.
void apply(const CellStyle& style, lxw_format* format) {
    if (style.fill) {
        xlsxWriter().format_set_pattern(format, LXW_PATTERN_SOLID);
        xlsxWriter().format_set_bg_color(format, colorOf(*style.fill));
    }
    if (style.fontColor)
        xlsxWriter().format_set_font_color(format, colorOf(*style.fontColor));
    if (style.bold)
        xlsxWriter().format_set_bold(format);
    if (style.horizontal != HorizontalAlignment::general)
        xlsxWriter().format_set_align(format, horizontalOf(style.horizontal));
    if (style.vertical != VerticalAlignment::bottom)
        xlsxWriter().format_set_align(format, verticalOf(style.vertical));
    if (style.border != Border::none)
        xlsxWriter().format_set_border(format, borderOf(style.border));
    if (style.wrap)
        xlsxWriter().format_set_text_wrap(format);
}

}  // namespace

// Bounds are inclusive on both axes, so ranges sharing one edge cell overlap: rows 0–2 and rows
// 2–4 do.
bool CellRange::overlaps(const CellRange& other) const {
    return firstRow <= other.lastRow && other.firstRow <= lastRow && firstColumn <= other.lastColumn &&
           other.firstColumn <= lastColumn;
}

Sheet::Sheet(Workbook& workbook, lxw_worksheet* sheet, QString name)
    : workbook_(workbook), sheet_(sheet), name_(std::move(name)) {}

// Every Sheet operation goes through here, so any use after Workbook::finish throws logic_error.
lxw_worksheet* Sheet::open() const {
    workbook_.open();
    return sheet_;
}

void Sheet::writeText(int row, int column, const QString& text, const CellStyle& style) {
    lxw_worksheet* sheet = open();
    // open runs before checkCell, so use after finish reports that, not a cell error.
    checkCell(row, column);
    // An empty string becomes the workbook's random marker; asking for it flags the workbook so
    // finish turns it back into an empty string.
    const QByteArray utf8 = text.isEmpty() ? workbook_.emptyTextStandIn() : text.toUtf8();
    // formatFor gives null for a default style and otherwise one format shared by all equal
    // styles.
    check(xlsxWriter().worksheet_write_string(sheet, row, column, utf8.constData(),
                                              workbook_.formatFor(style)));
}

void Sheet::writeNumber(int row, int column, double value, const CellStyle& style) {
    lxw_worksheet* sheet = open();
    checkCell(row, column);
    checkFinite(value);
    check(xlsxWriter().worksheet_write_number(sheet, row, column, value, workbook_.formatFor(style)));
}

void Sheet::merge(const CellRange& range, const QString& text, const CellStyle& style) {
    lxw_worksheet* sheet = open();
    // Both corners are bounds-checked before their order, so a corner outside the sheet reports
    // the cell rather than the order.
    checkCell(range.firstRow, range.firstColumn);
    checkCell(range.lastRow, range.lastColumn);
    if (range.lastRow < range.firstRow || range.lastColumn < range.firstColumn)
        throw invalidMerge(QStringLiteral("범위의 끝이 시작보다 앞에 있어요."));
    // A single cell is refused: a merge must cover at least two cells.
    if (range.lastRow == range.firstRow && range.lastColumn == range.firstColumn)
        throw invalidMerge(QStringLiteral("두 칸 이상이어야 해요."));
    // Each new range is compared with every earlier merge on this sheet.
    for (const CellRange& earlier : merges_) {
        if (earlier.overlaps(range))
            throw invalidMerge(QStringLiteral("이미 병합한 칸과 겹쳐요."));
    }
    check(xlsxWriter().worksheet_merge_range(sheet, range.firstRow, range.firstColumn, range.lastRow,
                                             range.lastColumn, text.toUtf8().constData(),
                                             workbook_.formatFor(style)));
    // The range is recorded only after the library accepts it, so a refused merge does not block a
    // later one.
    merges_.push_back(range);
}

void Sheet::setColumnWidth(int column, double width) {
    lxw_worksheet* sheet = open();
    // Only the column matters here, so row 0 is passed to bounds-check the column alone.
    checkCell(0, column);
    checkFinite(width);
    // The same column is given as first and last, so only that column's width changes.
    check(xlsxWriter().worksheet_set_column(sheet, column, column, width, nullptr));
}

void Sheet::setRowHeight(int row, double height) {
    lxw_worksheet* sheet = open();
    checkCell(row, 0);
    checkFinite(height);
    check(xlsxWriter().worksheet_set_row(sheet, row, height, nullptr));
}

void Sheet::freezePanes(int rows, int columns) {
    lxw_worksheet* sheet = open();
    // The frozen row and column counts are checked as a cell, so each must be below its sheet
    // limit; zero for both passes.
    checkCell(rows, columns);
    xlsxWriter().worksheet_freeze_panes(sheet, rows, columns);
}

// The marker joins two random 64-bit numbers in hexadecimal, so ordinary cell text is practically
// never equal to it.
Workbook::Workbook()
    : folder_(std::make_unique<QTemporaryDir>(QDir::tempPath() + "/quillory-xlsx-XXXXXX")),
      emptyTextStandIn_("quillory-empty-text-" +
                        QByteArray::number(QRandomGenerator::global()->generate64(), 16) +
                        QByteArray::number(QRandomGenerator::global()->generate64(), 16)) {
    if (!folder_->isValid()) {
        throw WorkbookError(QStringLiteral("write-failed"),
                            QStringLiteral("엑셀 파일을 만들 임시 폴더를 만들지 못했어요."));
    }
    // The options hold only a pointer into folderPath_, a member, so the path bytes outlive this
    // constructor.
    folderPath_ = QFile::encodeName(folder_->path());
    lxw_workbook_options options{};
    // The library's scratch files go into the same private folder that finish deletes.
    options.tmpdir = folderPath_.data();
    book_ =
        xlsxWriter().workbook_new_opt(QFile::encodeName(folder_->filePath(kFileName)).constData(), &options);
    if (book_ == nullptr)
        throw WorkbookError(QStringLiteral("write-failed"), QStringLiteral("엑셀 파일을 시작하지 못했어요."));
}

Workbook::~Workbook() {
    // book_ is null after finish, which already handed it to workbook_close; otherwise the
    // unfinished workbook is freed here without being written.
    if (book_ != nullptr)
        xlsxWriter().lxw_workbook_free(book_);
}

lxw_workbook* Workbook::open() const {
    if (book_ == nullptr)
        throw std::logic_error("the workbook was already finished");
    return book_;
}

Sheet& Workbook::addSheet(const QString& name) {
    lxw_workbook* book = open();
    for (const auto& sheet : sheets_) {
        // Names are compared ignoring case, so "Data" and "data" clash.
        if (sheet->name().compare(name, Qt::CaseInsensitive) == 0) {
            throw WorkbookError(QStringLiteral("duplicate-sheet-name"),
                                QStringLiteral("같은 이름의 시트가 이미 있어요: %1").arg(name));
        }
    }
    const QByteArray utf8 = name.toUtf8();
    // An empty name is refused here, before the library's own validation.
    if (name.isEmpty() || xlsxWriter().workbook_validate_sheet_name(book, utf8.constData()) != LXW_NO_ERROR) {
        throw WorkbookError(
            QStringLiteral("invalid-sheet-name"),
            QStringLiteral("\"%1\"은(는) 시트 이름으로 쓸 수 없어요. 31자 이내로, [ ] : * ? / \\ 없이 "
                           "적어 주세요.")
                .arg(name));
    }
    lxw_worksheet* sheet = xlsxWriter().workbook_add_worksheet(book, utf8.constData());
    if (sheet == nullptr)
        throw WorkbookError(QStringLiteral("write-failed"),
                            QStringLiteral("시트를 만들지 못했어요: %1").arg(name));
    // Each Sheet lives behind a unique_ptr, so the reference returned stays valid as the vector
    // grows.
    sheets_.push_back(std::unique_ptr<Sheet>(new Sheet(*this, sheet, name)));
    return *sheets_.back();
}

// Handing out the marker is what records that the file holds an empty text, so finish rewrites the
// package only when some cell used it.
QByteArray Workbook::emptyTextStandIn() {
    holdsEmptyText_ = true;
    return emptyTextStandIn_;
}

lxw_format* Workbook::formatFor(const CellStyle& style) {
    // The default style needs no format; two cells with only bold set both get the format made for
    // the first of them.
    if (style == CellStyle{})
        return nullptr;
    // A linear search, since CellStyle has equality but no hash or ordering.
    for (const auto& [known, format] : formats_) {
        if (known == style)
            return format;
    }
    lxw_format* format = xlsxWriter().workbook_add_format(open());
    if (format == nullptr)
        throw WorkbookError(QStringLiteral("write-failed"), QStringLiteral("셀 서식을 만들지 못했어요."));
    apply(style, format);
    formats_.emplace_back(style, format);
    return format;
}

QByteArray Workbook::finish() {
    lxw_workbook* book = open();
    // book_ is cleared before closing, so a second finish or any later write throws even when
    // closing fails.
    book_ = nullptr;
    const lxw_error closed = xlsxWriter().workbook_close(book);  // frees the workbook, written or not
    QByteArray bytes;
    if (closed == LXW_NO_ERROR) {
        QFile file(folder_->filePath(kFileName));
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    // The folder and the file in it are removed before any error is thrown, so a failure leaves no
    // temporary files.
    folder_.reset();
    check(closed);
    if (bytes.isEmpty())
        throw WorkbookError(QStringLiteral("write-failed"), QStringLiteral("엑셀 파일을 읽지 못했어요."));
    // Read back part by part: the library does not check its own writes.
    QList<PackagePart> parts = readPackage(bytes);
    // Without an empty text the bytes read from disk are returned as they are, though the package
    // has still been parsed.
    if (!holdsEmptyText_)
        return bytes;
    // The shared strings hold the stand-in once, however many cells refer to it.
    const QByteArray standIn = "<t>" + emptyTextStandIn_ + "</t>";
    for (PackagePart& part : parts) {
        if (part.name == kSharedStrings && part.content.contains(standIn)) {
            // Every occurrence in the part is replaced, then the package is written anew from the
            // parsed parts.
            part.content.replace(standIn, QByteArrayLiteral("<t/>"));
            return writePackage(parts);
        }
    }
    // Reached when a cell asked for the marker yet the shared strings do not hold it.
    throw WorkbookError(QStringLiteral("write-failed"), QStringLiteral("엑셀 파일을 만들지 못했어요."));
}

}  // namespace quillory::xlsx
