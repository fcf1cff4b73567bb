#pragma once

#include "platform/cloud/values.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Document values cross the engine's channels as plain values only: timestamps and field-value markers
// travel as tagged maps, every integer as qint64. Both the application's clients and the native store
// use this one codec.
namespace quillory::cloud::wire {

// Throws CloudError "invalid-argument" for a value the store cannot hold.
QVariant encodeValue(const QVariant& value);
QVariantMap encodeMap(const QVariantMap& map);
// Nulls decode as QVariant::fromValue(nullptr).
QVariant decodeValue(const QVariant& wire);
QVariantMap decodeMap(const QVariantMap& wire);

QString sourceName(Source source);
std::optional<Source> parseSource(const QString& name);
QString whereOpName(WhereOp op);
std::optional<WhereOp> parseWhereOp(const QString& name);

}  // namespace quillory::cloud::wire
