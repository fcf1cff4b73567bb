#include "platform/ui/plain_text.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QTextDocument>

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

QString plainToolTip(const QString& text) {
    // Text Qt would not take for markup stays as it is, so its accessible description reads the same.
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void setPlainToolTip(QWidget* widget, const QString& text) {
    widget->setToolTip(plainToolTip(text));
    widget->setAccessibleDescription(text);
}

}  // namespace quillory::ui
