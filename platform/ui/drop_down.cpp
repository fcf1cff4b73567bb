#include "platform/ui/drop_down.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWheelEvent>

namespace quillory::ui {
namespace {

// Qt's own combo-box interface gives the current item as the name on Linux, so a screen reader says
// "2026" where it should say "학년도": the name here is the field's own (or its label's), the item its value.
class AccessibleDropDown : public QAccessibleWidget {
public:
    explicit AccessibleDropDown(DropDown* dropDown) : QAccessibleWidget(dropDown, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return dropDown()->currentText();
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(dropDown()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == dropDown()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = dropDown()->view()->isVisible();
        return state;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            dropDown()->showPopup();
    }

private:
    DropDown* dropDown() const { return static_cast<DropDown*>(widget()); }
};

QAccessibleInterface* accessibleDropDown(const QString& className, QObject* object) {
    if (className == QLatin1String(DropDown::staticMetaObject.className()))
        return new AccessibleDropDown(static_cast<DropDown*>(object));
    return nullptr;
}

}  // namespace

DropDown::DropDown(QWidget* parent) : QComboBox(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(&accessibleDropDown), true);
    Q_UNUSED(factoryInstalled);
    setMaxVisibleItems(kMaxVisibleItems);
}

void DropDown::showPopup() {
    QComboBox::showPopup();
    // The list is a window of its own: it takes neither the page's palette nor the page's bounds by itself.
    QWidget* popup = view()->window();
    popup->setPalette(palette());
    const QRect inside(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    popup->setGeometry(popupInsideWindow(popup->geometry(), inside));
}

void DropDown::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

QRect popupInsideWindow(const QRect& popup, const QRect& window) {
    QRect fitted = popup;
    fitted.setHeight(qMin(popup.height(), window.height()));
    if (fitted.bottom() > window.bottom())
        fitted.moveBottom(window.bottom());
    if (fitted.top() < window.top())
        fitted.moveTop(window.top());
    return fitted;
}

}  // namespace quillory::ui
