/*
 * Turns workbook bytes into plain structures for tests. readWorkbook writes the bytes to a
 * temporary file, runs the read_workbook.py script under the interpreter named by
 * QUILLORY_PYTHON3, and parses the JSON the script prints. sheetFrom and cellFrom then map each
 * JSON object onto the header's structs. Every failure goes through fail as a std::runtime_error.
 */
#include "tests/support/workbook_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace quillory::test {
namespace {

[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(("workbook reader: " + why).toStdString());
}

QString textOf(const QJsonValue& value) {
    return value.isString() ? value.toString() : QString();
}

WorkbookCell cellFrom(const QJsonObject& json) {
    WorkbookCell cell;
    // A missing or JSON-null value becomes a null QVariant; JSON numbers come back as double and
    // strings as QString.
    cell.value = json.value("value").toVariant();
    cell.kind = json.value("kind").toString();
    cell.fill = textOf(json.value("fill"));
    cell.fontColor = textOf(json.value("fontColor"));
    cell.bold = json.value("bold").toBool();
    cell.horizontal = json.value("horizontal").toString();
    cell.vertical = json.value("vertical").toString();
    const QJsonObject borders = json.value("borders").toObject();
    // The brace order follows CellBorders' fields: left, right, top, bottom.
    cell.borders = {borders.value("left").toString(), borders.value("right").toString(),
                    borders.value("top").toString(), borders.value("bottom").toString()};
    cell.wrap = json.value("wrap").toBool();
    return cell;
}

WorkbookSheet sheetFrom(const QJsonObject& json) {
    WorkbookSheet sheet;
    sheet.name = json.value("name").toString();
    const QJsonObject cells = json.value("cells").toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it)
        sheet.cells.insert(it.key(), cellFrom(it.value().toObject()));
    for (const QJsonValue& merge : json.value("merges").toArray())
        sheet.merges.append(merge.toString());
    const QJsonObject widths = json.value("columnWidths").toObject();
    for (auto it = widths.begin(); it != widths.end(); ++it)
        sheet.columnWidths.insert(it.key(), it.value().toDouble());
    const QJsonObject heights = json.value("rowHeights").toObject();
    for (auto it = heights.begin(); it != heights.end(); ++it)
        sheet.rowHeights.insert(it.key().toInt(), it.value().toDouble());
    sheet.frozenPane = json.value("frozenPane").toString();
    return sheet;
}

}  // namespace

QStringList WorkbookContents::sheetNames() const {
    QStringList names;
    for (const WorkbookSheet& sheet : sheets)
        names.append(sheet.name);
    return names;
}

const WorkbookSheet& WorkbookContents::sheet(const QString& name) const {
    for (const WorkbookSheet& sheet : sheets) {
        if (sheet.name == name)
            return sheet;
    }
    // fail never returns, so no return is needed after the loop; the message lists the existing
    // names, e.g. "among Sheet1, Sheet2".
    fail("no sheet named " + name + " among " + sheetNames().join(", "));
}

WorkbookContents readWorkbook(const QByteArray& bytes) {
    QTemporaryDir folder;
    QFile file(folder.filePath("workbook.xlsx"));
    // A short write counts as failure, so the reader never sees a truncated file.
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail("cannot write the temporary file");
    // Closing flushes the file before the script opens it by name.
    file.close();

    QProcess reader;
    reader.start(QStringLiteral(QUILLORY_PYTHON3),
                 {QStringLiteral(QUILLORY_SOURCE_DIR "/tests/support/read_workbook.py"), file.fileName()});
    // A process that fails to start also makes waitForFinished return false, and errorString then
    // gives the reason.
    if (!reader.waitForFinished(60'000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0)
        fail(QString::fromUtf8(reader.readAllStandardError()) + reader.errorString());

    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(reader.readAllStandardOutput(), &error);
    if (json.isNull())
        fail(error.errorString());
    WorkbookContents contents;
    // Valid JSON without a "sheets" array yields no sheets rather than an error.
    for (const QJsonValue& sheet : json.object().value("sheets").toArray())
        contents.sheets.append(sheetFrom(sheet.toObject()));
    return contents;
}

}  // namespace quillory::test
