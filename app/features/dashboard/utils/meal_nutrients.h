#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace quillory {

using NutrientEntry = QPair<QString, QString>;  // name, value

// The entries of a meal's nutrient text worth showing: "name : value" lines whose name mentions
// carbohydrate, protein, fat, sodium or calcium, in the order of the text.
QList<NutrientEntry> parseNutrients(const QString& text);

// The dishes of the compact meal card in two columns: the first half (rounded up) left, the rest right.
QPair<QStringList, QStringList> splitDishColumns(const QStringList& dishes);

}  // namespace quillory
