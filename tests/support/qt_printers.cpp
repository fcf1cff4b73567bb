/*
 * Gives GoogleTest printers for Qt values, declared in Qt's namespace so argument-dependent lookup
 * finds them beside the types. The QVariant printer dispatches on the held type to the string and
 * date printers, or to printList and printMap. Those call it back for each element, so nested
 * lists and maps print recursively. Any other type falls back to QDebug's text.
 */
#include "tests/support/qt_printers.h"

#include <QDebug>

QT_BEGIN_NAMESPACE

void PrintTo(const QString& value, std::ostream* out) {
    // A null string prints differently from an empty one, which prints as a pair of quotes.
    if (value.isNull()) {
        *out << "null QString";
        return;
    }
    *out << '"' << value.toStdString() << '"';
}

void PrintTo(const QDate& value, std::ostream* out) {
    *out << (value.isValid() ? value.toString(Qt::ISODate).toStdString() : std::string("invalid QDate"));
}

void PrintTo(const QDateTime& value, std::ostream* out) {
    *out << (value.isValid() ? value.toString(Qt::ISODateWithMs).toStdString()
                             : std::string("invalid QDateTime"));
}

namespace {

void printList(const QVariantList& list, std::ostream* out) {
    *out << '[';
    // The separator goes before every element but the first, so an empty list prints as [].
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            *out << ", ";
        PrintTo(list.at(i), out);
    }
    *out << ']';
}

void printMap(const QVariantMap& map, std::ostream* out) {
    *out << '{';
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // QVariantMap is ordered by key, so the output is the same whatever order the keys were
        // inserted in.
        if (it != map.cbegin())
            *out << ", ";
        *out << it.key().toStdString() << ": ";
        PrintTo(it.value(), out);
    }
    *out << '}';
}

}  // namespace

// Strings, dates, lists and maps print as their text (a map's keys in order); other types as Qt's debug text.
void PrintTo(const QVariant& value, std::ostream* out) {
    if (!value.isValid()) {
        *out << "QVariant()";
        return;
    }
    switch (value.typeId()) {
        case QMetaType::QString:
            PrintTo(value.toString(), out);
            return;
        case QMetaType::QDate:
            PrintTo(value.toDate(), out);
            return;
        case QMetaType::QDateTime:
            PrintTo(value.toDateTime(), out);
            return;
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
            // A QStringList is converted to a list of QVariant strings, so each item prints
            // quoted.
            printList(value.toList(), out);
            return;
        case QMetaType::QVariantMap:
            printMap(value.toMap(), out);
            return;
        case QMetaType::Nullptr:
            *out << "null";
            return;
        default:
            break;
    }
    QString text;
    // nospace() drops QDebug's automatic spaces; for example, QVariant(3) prints as QVariant(int,
    // 3).
    QDebug(&text).nospace() << value;
    *out << text.toStdString();
}

QT_END_NAMESPACE
