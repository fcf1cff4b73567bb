/*
 * Pulls selected nutrient lines out of meal text and splits a dish list into two columns.
 */
#include "app/features/dashboard/utils/meal_nutrients.h"

#include <QRegularExpression>

namespace quillory {

QList<NutrientEntry> parseNutrients(const QString& text) {
    // Splits on <br>, <br/>, <br /> or a newline.
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>|\\n"));
    // The lazy name stops at the first colon. For example, "단백질(g) : 25.3" gives "단백질(g)" and
    // "25.3".
    static const QRegularExpression entry(QStringLiteral("^(.+?)\\s*:\\s*(.+)$"));
    static const QStringList kept{QStringLiteral("탄수화물"), QStringLiteral("단백질"),
                                  QStringLiteral("지방"), QStringLiteral("나트륨"), QStringLiteral("칼슘")};
    QList<NutrientEntry> entries;
    for (const QString& raw : text.split(lineBreak)) {
        const QString piece = raw.trimmed();
        const QRegularExpressionMatch match = entry.match(piece);
        if (piece.isEmpty() || !match.hasMatch())
            continue;
        const QString name = match.captured(1).trimmed();
        // Matches by substring, so names carrying units still count.
        const bool wanted = std::any_of(kept.begin(), kept.end(),
                                        [&name](const QString& word) { return name.contains(word); });
        if (wanted)
            entries.append({name, match.captured(2).trimmed()});
    }
    return entries;
}

QPair<QStringList, QStringList> splitDishColumns(const QStringList& dishes) {
    // Five dishes give 3 on the left and 2 on the right. An empty list gives two empty columns.
    const qsizetype left = (dishes.size() + 1) / 2;
    return {dishes.mid(0, left), dishes.mid(left)};
}

}  // namespace quillory
