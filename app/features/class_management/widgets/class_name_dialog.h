#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>

class QLabel;

namespace quillory {

namespace ui {
class TextField;
}

// The name of a custom class, for its creation or a new name: at most 20 characters, no sign that a name
// may not hold, and none of `existingLabels` (compared without white space, ignoring letter case). Ends
// with the name trimmed and with single blanks, or with nothing. Once the text differs from the one it
// opened with, a tap beside the dialog no longer closes it.
class ClassNameDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kNameLimit = 20;

    ClassNameDialog(QString initialName, QStringList existingLabels, const QString& title,
                    const QString& confirmLabel);

    ui::TextField* nameField() const { return field_; }
    QLabel* errorLabel() const { return error_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void submit();

    QString initialName_;
    QStringList existingLabels_;
    ui::TextField* field_;
    QLabel* error_;
    QLabel* counter_;
};

// Opens the dialog over `context`; the normalised name, or none when it was cancelled.
QCoro::Task<std::optional<QString>> askClassName(QWidget* context, QString initialName,
                                                 QStringList existingLabels, QString title,
                                                 QString confirmLabel);

}  // namespace quillory
