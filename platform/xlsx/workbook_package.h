#pragma once

#include <QByteArray>
#include <QList>

namespace quillory::xlsx {

// One file inside a workbook: a workbook file is a zip archive of XML parts ("xl/sharedStrings.xml", ...).
struct PackagePart {
    QByteArray name;
    QByteArray content;

    bool operator==(const PackagePart&) const = default;
};

// Every part of the archive, in its order, each checked against its checksum, and every XML part
// well-formed: the workbook library does not check its own writes, so a full disk can leave it a cut file
// that it still reports as written. Throws WorkbookError ("write-failed") when the archive is not whole.
QList<PackagePart> readPackage(const QByteArray& archive);

// An archive of the parts, compressed, in the given order.
QByteArray writePackage(const QList<PackagePart>& parts);

}  // namespace quillory::xlsx
