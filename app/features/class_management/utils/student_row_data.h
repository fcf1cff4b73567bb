#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// "M" for "M", "남" and "남자", "F" for "F", "여" and "여자" (trimmed, any letter case); none otherwise.
std::optional<QString> parseGender(const QString& text);

// The values of one row of the bulk add, as the teacher typed or pasted them.
struct StudentRowData {
    // Cell positions, used by the keys and the paste.
    enum Cell { number = 0, name = 1, gender = 2, birth = 3, parentPhone = 4 };
    static constexpr int kCells = 5;

    QString numberText;
    QString nameText;
    QString genderText;
    std::optional<QDate> birthDate;
    QString parentPhoneText;

    // A pasted cell: a number only when it is one ("007" shows as 7; anything else leaves the cell), a
    // recognised gender as "남" or "여" (anything else as it came), a birth date as parseBirth reads it.
    void setValue(int position, const QString& text);

    // "2015-03-02", "2015.03.02", "2015/03/02" and "20150302"; with a separator the month and day may have
    // one digit and blanks or a closing point may follow the separators ("2015. 3. 2."). A day that is not
    // in the calendar ("2015-02-30") or any other text gives none.
    static std::optional<QDate> parseBirth(const QString& text);
};

// The texts of a line pasted into the bulk add from `column`: its tab-separated cells. A line without a tab
// pasted from the number cell, as copied from a document ("13 서준우 남"), is split at its blanks when that
// gives a number, a name (of one word or more) and a gender; one the number cell cannot take either way gives
// none.
std::optional<QStringList> pupilLineCells(const QString& line, int column);

}  // namespace quillory
