/*
 * Reads, restricts and checks pupils' numbers for the roster and its bulk add, and words the clash
 * warning; parseStudentNumber is the reader the other checks build on.
 */
#include "app/features/class_management/utils/student_numbers.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace quillory {

std::optional<int> parseStudentNumber(const QString& text) {
    // Anchored to the whole trimmed text. Nine digits at most keep the value below 2^31, so toInt
    // cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toInt();
}

void acceptStudentNumberOnly(QLineEdit* cell) {
    // Unanchored, because the validator matches the whole text itself. Zero digits are allowed so
    // the cell can be emptied. The validator is parented to the cell and is destroyed with it.
    static const QRegularExpression digits(QStringLiteral("[0-9]{0,9}"));
    cell->setValidator(new QRegularExpressionValidator(digits, cell));
    cell->setInputMethodHints(Qt::ImhDigitsOnly);
}

std::optional<Student> findStudentNumberConflict(const QList<Student>& students, int number,
                                                 const std::optional<QString>& id) {
    for (const Student& student : students) {
        // With an id, the pupil being edited does not conflict with its own number.
        if (student.number == number && (!id || student.id != *id))
            return student;
    }
    return std::nullopt;
}

QSet<int> bulkAddDuplicateNumbers(const QStringList& numberTexts, int fallback, const QSet<int>& stored) {
    QSet<int> clashes;
    QSet<int> seen;
    for (const QString& text : numberTexts) {
        // Every unreadable text takes the same fallback, so two of them clash with each other. For
        // "3", "", "3" with fallback 5 and stored {5}, the empty text clashes with the store and
        // the second 3 with the first, giving {3, 5}.
        const int number = parseStudentNumber(text).value_or(fallback);
        if (stored.contains(number) || seen.contains(number))
            clashes.insert(number);
        seen.insert(number);
    }
    return clashes;
}

QString bulkAddClashText(const QSet<int>& numbers, int unreadablePupils) {
    QStringList lines;
    if (!numbers.isEmpty()) {
        QList<int> ascending(numbers.begin(), numbers.end());
        // QSet has no order, so the numbers are sorted for the message.
        std::sort(ascending.begin(), ascending.end());
        QStringList texts;
        for (const int number : ascending)
            texts.append(QString::number(number));
        lines.append(texts.join(QStringLiteral(", ")) + QStringLiteral("번은 이미 있거나 표 안에서 겹쳐요."));
    }
    if (unreadablePupils > 0) {
        lines.append(QStringLiteral("읽을 수 없는 학생 기록이 %1건 있어요. 그 학생들의 번호를 알 수 없어 새 "
                                    "번호와 겹칠 수 있어요.")
                         .arg(unreadablePupils));
    }
    // Empty when there is neither a clash nor an unreadable pupil.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace quillory
