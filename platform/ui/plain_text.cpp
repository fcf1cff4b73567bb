#include "platform/ui/plain_text.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

namespace quillory::ui {

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);  // before the text: markup is never laid out, images never loaded
    label->setText(text);
    return label;
}

QString mnemonicEscaped(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void setPaintedButtonText(QAbstractButton* button, const QString& text) {
    button->setText(text);
    button->setShortcut(QKeySequence());
    button->setAccessibleName(text);
}

void showPlainToolTip(QPoint globalPosition, const QString& text, QWidget* widget, int msecDisplayTime) {
    // Qt's tooltip label guesses the format: text it would take for markup goes to it escaped, as markup
    // that shows the text as typed; any other text it shows as it is.
    const QString shown =
        Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
    QToolTip::showText(globalPosition, shown, widget, QRect(), msecDisplayTime);
}

}  // namespace quillory::ui
