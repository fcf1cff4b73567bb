/*
 * Saves bytes the program produced to a place the user picks. typeGroupsFor turns the MIME type or
 * the file name into the dialog's file-type filter, and saveFile asks the file selector for a path
 * and writes the bytes there. exportServiceProvider builds the service from the watched file
 * selector.
 */
#include "app/services/export_service.h"

#include "platform/core/whole_file.h"

namespace quillory {
namespace {

const QString kWorkbookMime =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
const QString kPdfMime = QStringLiteral("application/pdf");

// The part after the last "."; none without a ".".
QString extensionOf(const QString& fileName) {
    // "report.v2.pdf" gives "pdf". The match is case-sensitive, so "REPORT.PDF" gives "PDF" and
    // falls through to the all-files group.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

}  // namespace

ExportError::ExportError(QString code, QString message)
    : AppException(code, message, QStringLiteral("ExportError(%1): %2").arg(code, message)) {}

QList<plugins::FileTypeGroup> ExportService::typeGroupsFor(const QString& mimeType, const QString& fileName) {
    const QString extension = extensionOf(fileName);
    // Either hint is enough: an empty MIME type with "grades.xlsx" still gets the workbook group.
    if (mimeType == kWorkbookMime || extension == QLatin1String("xlsx")) {
        return {{QStringLiteral("Excel (xlsx)"), {QStringLiteral("xlsx")}}};
    }
    if (mimeType == kPdfMime || extension == QLatin1String("pdf")) {
        return {{QStringLiteral("PDF"), {QStringLiteral("pdf")}}};
    }
    // An empty extension list, offered for anything that is neither a workbook nor a PDF, such as
    // "notes.txt".
    return {{QStringLiteral("All files"), {}}};
}

QCoro::Task<std::optional<QString>> ExportService::saveFile(QByteArray bytes, QString mimeType,
                                                            QString fileName) const {
    const plugins::SaveLocationRequest request{fileName, typeGroupsFor(mimeType, fileName), QString()};
    std::optional<QString> path;
    try {
        auto choosing = fileSelector_.getSaveLocation(request);
        path = co_await choosing;
    } catch (const engine::ChannelError& error) {
        throw ExportError(QStringLiteral("save-dialog-failed"),
                          QStringLiteral("저장 위치를 고르지 못했어요: %1").arg(error.message()));
    }
    // A cancelled dialog is not an error, and nothing is written.
    if (!path)
        co_return std::nullopt;
    // writeWholeFile reports a failure as its text and returns none on success.
    if (const std::optional<QString> failure = writeWholeFile(*path, bytes)) {
        throw ExportError(QStringLiteral("write-failed"),
                          QStringLiteral("파일을 저장하지 못했어요: %1").arg(*failure));
    }
    co_return path;
}

const state::Provider<ExportService> exportServiceProvider([](state::Ref& ref) {
    return ExportService(ref.watch(fileSelectorProvider));
});

}  // namespace quillory
