/*
 * Turns pasted or typed bulk-add text into row values. It offers a gender reader, a splitter that
 * lets a blank-separated line pasted into the number cell fill three cells, and a setter that
 * cleans each cell through the number, gender and birth readers.
 */
#include "app/features/class_management/utils/student_row_data.h"

#include "app/features/class_management/utils/pasted_rows.h"
#include "app/features/class_management/utils/student_numbers.h"

#include <QRegularExpression>

namespace quillory {

std::optional<QString> parseGender(const QString& text) {
    // toUpper only changes the Latin letters, so "m" and "f" match while the Korean words compare
    // as written.
    const QString key = text.trimmed().toUpper();
    if (key == QLatin1String("M") || key == QStringLiteral("남") || key == QStringLiteral("남자"))
        return QStringLiteral("M");
    if (key == QLatin1String("F") || key == QStringLiteral("여") || key == QStringLiteral("여자"))
        return QStringLiteral("F");
    return std::nullopt;
}

std::optional<QStringList> pupilLineCells(const QString& line, int column) {
    const QString text = line.trimmed();
    // Tab splitting handles lines that hold a tab, pastes into any other column, blank lines and a
    // lone number.
    if (line.contains(QLatin1Char('\t')) || column != StudentRowData::number || text.isEmpty() ||
        parseStudentNumber(text))
        return tabSeparatedCells(line, column);
    // Any run of blanks, no-break and ideographic spaces included, as one.
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    // A line needs at least three words, with a number first and a gender last. Everything between
    // them is the name, so "13 A B 여" gives "13", "A B", "여".
    if (words.size() < 3 || !parseStudentNumber(words.first()) || !parseGender(words.last()))
        return std::nullopt;
    return QStringList{words.first(), words.mid(1, words.size() - 2).join(QLatin1Char(' ')), words.last()};
}

void StudentRowData::setValue(int position, const QString& text) {
    switch (position) {
        case number:
            // An unreadable number leaves the earlier text in place; a readable one is rewritten
            // without leading zeros.
            if (const std::optional<int> read = parseStudentNumber(text))
                numberText = QString::number(*read);
            break;
        case name:
            nameText = text;
            break;
        case gender: {
            const std::optional<QString> read = parseGender(text);
            // An unrecognised gender keeps the raw text, so the cell still shows what was pasted.
            genderText = !read                         ? text
                         : *read == QLatin1String("M") ? QStringLiteral("남")
                                                       : QStringLiteral("여");
            break;
        }
        case birth:
            // Unlike the number, an unreadable date clears the earlier one.
            birthDate = parseBirth(text);
            break;
        case parentPhone:
            parentPhoneText = text;
            break;
        default:
            break;
    }
}

std::optional<QDate> StudentRowData::parseBirth(const QString& text) {
    // The backreference \2 makes both separators the same, so "2015-03/02" is refused.
    static const QRegularExpression separated(
        QStringLiteral("^([0-9]{4})\\s*([-./])\\s*([0-9]{1,2})\\s*\\2\\s*([0-9]{1,2})\\s*\\.?$"));
    static const QRegularExpression compact(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    int year = 0;
    int month = 0;
    int day = 0;
    if (const QRegularExpressionMatch match = separated.match(trimmed); match.hasMatch()) {
        year = match.captured(1).toInt();
        month = match.captured(3).toInt();
        day = match.captured(4).toInt();
    } else if (const QRegularExpressionMatch digits = compact.match(trimmed); digits.hasMatch()) {
        year = digits.captured(1).toInt();
        month = digits.captured(2).toInt();
        day = digits.captured(3).toInt();
    } else {
        return std::nullopt;
    }
    // QDate treats an impossible day or month, such as 2015-02-30, as invalid rather than rolling
    // it over.
    const QDate date(year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

}  // namespace quillory
