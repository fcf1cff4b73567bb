/*
 * Widget factories and a pill-backed label that the right sidebar's sections build their rows
 * from, plus clear, which a section calls at the start of each refresh to delete its previous rows
 * before adding new ones. Every factory returns a new widget parented to the caller's widget, so
 * Qt's parent tree owns it. The collapse header hands the toggle to a coroutine that swallows and
 * logs a failed store.
 */
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/home/providers/shell_state_providers.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/spinner.h"
#include "platform/ui/theme.h"

#include <QCoroTask>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>

namespace quillory::sidebar_parts {

PillLabel::PillLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    ui::setTextRole(this, ui::TextRole::Caption);
}

void PillLabel::paintEvent(QPaintEvent* event) {
    QColor fill = AppColorsContext::colors(this).pastelLavender;
    // A quarter alpha keeps the lavender faint behind the caption text.
    fill.setAlphaF(0.25);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // A radius of half the height rounds the ends fully; at a square size, such as the 24×24 pupil
    // number, the pill becomes a circle.
    painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    // Ended first because QLabel::paintEvent opens its own painter on this widget, and a paint
    // device takes only one active painter at a time.
    painter.end();
    QLabel::paintEvent(event);
}

QWidget* heading(char16_t icon, GlyphLabel::ColorPick color, const QString& title, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new GlyphLabel(icon, 16, color, row));
    auto* text = new QLabel(title, row);
    ui::setTextRole(text, ui::TextRole::LabelStrong);
    // Stretch 1 lets the title take the spare width, so a widget added to this row later, such as
    // the work log's add button, sits at the right end.
    layout->addWidget(text, 1);
    return row;
}

QLabel* note(const QString& text, QWidget* parent) {
    auto* label = ui::plainLabel(text, parent);
    label->setWordWrap(true);
    ui::setTextRole(label, ui::TextRole::BodySmall);
    ui::setTextColor(label, ui::TextColor::Tertiary);
    return label;
}

namespace {

// Started without being awaited by the click handler, so any exception from the toggle is caught
// here instead of leaving the coroutine unobserved.
QCoro::Task<> collapse(state::ProviderContainer* container) {
    try {
        auto toggled = container->read(rightSidebarCollapsedProvider.notifier).toggle();
        co_await toggled;
    } catch (const std::exception& error) {
        // The panel collapses for this run either way; only remembering it failed.
        qDebug() << "[RightSidebar] could not store the collapsed state:" << error.what();
    }
}

}  // namespace

QWidget* collapseHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(8, 0, 8, 0);
    row->addStretch(1);
    auto* button =
        new ui::IconButton(ui::icons::chevronRight, QStringLiteral("오른쪽 사이드바 접기"), header);
    button->setGlyphSize(20);
    // The container is taken from the scope once, when the header is built, and is captured as a
    // pointer for every later click.
    state::ProviderContainer* container = &state::ProviderScope::container();
    // The returned task is dropped; collapse handles its own failure.
    QObject::connect(button, &QToolButton::clicked, header, [container] { collapse(container); });
    row->addWidget(button);
    return header;
}

QWidget* progress(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(new ui::Spinner(16, box));
    layout->addStretch(1);
    return box;
}

void clear(QLayout* layout, int from) {
    // Always takes index `from`, because each takeAt moves the later items down by one.
    while (layout->count() > from) {
        QLayoutItem* item = layout->takeAt(from);
        // An item with a widget has the widget deleted. A nested layout is emptied from index 0
        // before its item is deleted. Spacers only lose their item.
        if (QWidget* widget = item->widget())
            delete widget;
        else if (QLayout* inner = item->layout())
            clear(inner);
        delete item;
    }
}

}  // namespace quillory::sidebar_parts
