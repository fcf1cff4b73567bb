#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <ostream>

// GoogleTest finds these by argument-dependent lookup, so a failed expectation shows these values as text
// instead of their bytes. Every test translation unit sees them through the tests' precompiled header.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QDate& value, std::ostream* out);
void PrintTo(const QDateTime& value, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
QT_END_NAMESPACE
