#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace quillory::ui {

// Follows a Korean input-method composition in a text editor (a line edit, a plain-text edit): whether a
// syllable is being composed and what it shows. A syllable still being composed when the editor loses
// focus, or when commit() is called, becomes part of the text instead of being dropped.
class CompositionTracker : public QObject {
    Q_OBJECT
public:
    explicit CompositionTracker(QWidget* editor);

    bool isComposing() const { return !preedit_.isEmpty(); }
    // The syllable being composed, shown at the cursor but not yet in the editor's text.
    QString preedit() const { return preedit_; }
    // Ends a composition in progress as the input method would: call before reading the text for an action.
    void commit();

signals:
    // After every input-method step, once the editor has applied the step's committed text.
    void compositionChanged();
    // Once a composition has ended and its committed text has reached the editor.
    void compositionEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* editor_;
    QString preedit_;
};

}  // namespace quillory::ui
