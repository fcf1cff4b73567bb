#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace quillory::xlsx {

// Why a workbook could not be written: a stable code and a Korean message for the teacher.
// Codes: "invalid-sheet-name", "duplicate-sheet-name", "invalid-cell", "invalid-number", "text-too-long",
// "invalid-merge", "write-failed".
class WorkbookError : public std::exception {
public:
    WorkbookError(QString code, QString message);

    const QString& code() const { return code_; }
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString code_;
    QString message_;
    QByteArray what_;
};

}  // namespace quillory::xlsx
