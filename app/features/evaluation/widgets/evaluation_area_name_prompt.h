#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class QLabel;

namespace quillory {

namespace ui {
class TextField;
}

// Asks for an area's name: "저장" gives the trimmed name, an empty one is refused in place. While the field
// holds a name a tap beside the dialog keeps it open, so a typed name is not lost by a stray tap.
class EvaluationAreaNamePromptDialog : public ui::Dialog {
    Q_OBJECT
public:
    EvaluationAreaNamePromptDialog(const QString& title, const QString& initialName,
                                   QWidget* parent = nullptr);

    ui::TextField* field() const { return field_; }
    QString errorText() const;

private:
    void submit();
    void onEdited();

    ui::TextField* field_;
    QLabel* error_;
};

// The trimmed name, or none when the prompt was cancelled or dismissed.
QCoro::Task<std::optional<QString>> promptEvaluationAreaName(QWidget* context, QString initialName,
                                                             QString title);

}  // namespace quillory
