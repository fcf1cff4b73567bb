#pragma once

#include <QByteArray>
#include <QVariantMap>

namespace quillory::cloud_native {

// A document's fields as stored: CBOR with integers and doubles kept apart and timestamps as a tagged
// integer of microseconds. The same data always encodes to the same bytes.
QByteArray encodeDocument(const QVariantMap& data);
// The same bytes written into `bytes` in place of what it held, reusing its capacity.
void encodeDocumentInto(const QVariantMap& data, QByteArray& bytes);
// Throws CloudError "data-loss" when the bytes are not a stored document.
QVariantMap decodeDocument(const QByteArray& bytes);

}  // namespace quillory::cloud_native
