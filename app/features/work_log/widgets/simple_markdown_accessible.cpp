/*
 * Registers an accessibility factory that wraps each SimpleMarkdown in a read-only document
 * interface. The text queries forward to the view's plainText, characterRect and offsetAt, mapping
 * between widget and screen coordinates. Selection and caret queries report nothing, and attempts
 * to change them are ignored. announceTextChange sends one update carrying the old and new plain
 * text, and only when accessibility is active and the text differs.
 */
#include "app/features/work_log/widgets/simple_markdown_accessible.h"

#include "app/features/work_log/widgets/simple_markdown.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quillory {

namespace {

class AccessibleMarkdown : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleMarkdown(SimpleMarkdown* view) : QAccessibleWidget(view, QAccessible::Document) {}

    // Screen readers ask for the text interface through this cast; every other interface type
    // falls back to the widget's.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // Nothing is selected and there is no caret: the text is only read.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
    QString text(int startOffset, int endOffset) const override {
        // Offsets index plainText, the same string that characterRect and offsetAt count through,
        // so the three queries agree.
        return view()->plainText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(view()->plainText().size()); }
    QRect characterRect(int offset) const override {
        const QRect local = view()->characterRect(offset);
        // A null local rect, returned for an offset past the text, stays null instead of becoming
        // an empty rect at the widget's screen position.
        return local.isNull() ? QRect() : QRect(view()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return view()->offsetAt(view()->mapFromGlobal(point));
    }
    // One run of text with no attributes of its own.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The static cast holds because accessibleMarkdown builds this interface only for
    // SimpleMarkdown objects.
    SimpleMarkdown* view() const { return static_cast<SimpleMarkdown*>(widget()); }
};

QAccessibleInterface* accessibleMarkdown(const QString&, QObject* object) {
    // Returning null for any other object leaves it to Qt's other factories.
    if (auto* view = qobject_cast<SimpleMarkdown*>(object))
        return new AccessibleMarkdown(view);
    return nullptr;
}

}  // namespace

void installSimpleMarkdownAccessible() {
    // The function-local static runs installFactory only once, however many views call this.
    static const bool installed = (QAccessible::installFactory(&accessibleMarkdown), true);
    Q_UNUSED(installed);
}

void announceTextChange(SimpleMarkdown* view, const QString& before) {
    if (!QAccessible::isActive() || view->plainText() == before)
        return;
    // Position 0 with the whole old and new text makes the update cover the entire body.
    QAccessibleTextUpdateEvent event(view, 0, before, view->plainText());
    QAccessible::updateAccessibility(&event);
}

}  // namespace quillory
