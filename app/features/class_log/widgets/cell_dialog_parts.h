#pragma once

#include "app/core/theme/pastel_button.h"
#include "app/shared/widgets/failure_message.h"
#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/message_durations.h"
#include "platform/ui/dialog.h"
#include "platform/ui/icons.h"
#include "platform/ui/labelled_field.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace quillory {

// Pieces both class log cell dialogs share.
namespace cell_dialog_parts {

// `field` under the caption `caption`, named by it for screen readers.
inline QWidget* labelled(QWidget* field, const QString& caption, QWidget* parent) {
    auto* holder = new QWidget(parent);
    ui::layOutLabelledField(holder, field, caption, QString());
    return holder;
}

// The dialog's title line: a large `icon` in `color` beside `title`.
inline QHBoxLayout* titleRow(char16_t icon, GlyphLabel::ColorPick color, const QString& title,
                             QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addWidget(new GlyphLabel(icon, 22, color, parent));
    auto* heading = new QLabel(title, parent);
    heading->setTextFormat(Qt::PlainText);
    ui::setTextRole(heading, ui::TextRole::Subtitle);
    row->addWidget(heading, 1);
    return row;
}

// The unit's one-line field, holding `text`.
inline ui::TextField* unitField(const QString& text, QWidget* parent) {
    auto* field = new ui::TextField(QStringLiteral("단원"), QStringLiteral("예: 2단원 덧셈과 뺄셈"), parent);
    field->edit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    field->setText(text);
    return field;
}

// The lesson's four-line field captioned `caption`, holding `text`.
inline ui::TextArea* lessonField(const QString& caption, const QString& text, QWidget* parent) {
    auto* field = new ui::TextArea(caption, QStringLiteral("오늘의 학습 목표 · 활동 · 과제"), parent);
    field->edit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    field->setVisibleLines(4);
    field->setText(text);
    return field;
}

// The pink text look of the button that deletes the record.
inline void styleDeleteButton(QPushButton* button, const AppColorsExtension& colors) {
    button->setIcon(ui::glyphIcon(ui::icons::deleteOutline, colors.pastelPink, 18));
    button->setStyleSheet(QStringLiteral("color: %1;").arg(colors.pastelPink.name()));
}

// The filled look of "저장": the save icon in dark text on the accent pastel.
inline void styleSaveButton(QPushButton* button, const AppColorsExtension& colors) {
    button->setIcon(ui::glyphIcon(ui::icons::save, kDarkOnPastel, 18));
    button->setStyleSheet(pastelButtonSheet(colors.accent, colors));
}

// Awaits the write `start` begins while the caller holds `dialog` busy. When it lands: `release`, then the
// dialog closes; when it fails: `release`, then "<failurePrefix><reason>" over the dialog, everything typed
// kept. Once the dialog is gone nothing more is touched.
inline QCoro::Task<> closeAfterWrite(ui::Dialog* dialog, std::function<QCoro::Task<>()> start,
                                     std::function<void()> release, QString failurePrefix) {
    QPointer<ui::Dialog> self(dialog);
    try {
        auto writing = start();
        co_await writing;
        if (!self)
            co_return;
        release();
        dialog->finish(true);
    } catch (...) {
        if (!self)
            co_return;
        release();
        showCurrentFailure(dialog, failurePrefix, kShortMessageMs);
    }
}

}  // namespace cell_dialog_parts

}  // namespace quillory
