#pragma once

#include "app/data/models/student.h"
#include "app/features/class_management/utils/student_numbers.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

class QPushButton;

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class BusyIndicator;
class IconButton;
class TextField;
}  // namespace ui
class ChoiceChip;

// Adds one homeroom pupil (no pupil given) or changes a stored one, warning first when the number is taken.
// While anything was changed, or while it saves, a tap beside it does not close it.
class StudentEditDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 460;

    StudentEditDialog(std::optional<Student> student, int grade, int classNumber,
                      std::optional<int> suggestedNumber, state::ProviderContainer& container);

    ui::TextField* numberField() const { return number_; }
    ui::TextField* nameField() const { return name_; }
    ui::TextField* parentPhoneField() const { return phone_; }
    const std::optional<QString>& gender() const { return gender_; }
    const std::optional<QDate>& birthDate() const { return birthDate_; }
    QSize sizeHint() const override;

signals:
    // The pupil as written, just before the dialog closes with true.
    void saved(const Student& student);

private:
    void chooseGender(const QString& gender);
    void showBirthDate();
    void setSaving(bool saving);
    void updateClosing();
    bool changed() const;
    void showMessage(const QString& text);
    QCoro::Task<> pickBirth();
    QCoro::Task<> save();

    std::optional<Student> student_;
    int grade_;
    int classNumber_;
    state::ProviderContainer& container_;
    ui::TextField* number_;
    ui::TextField* name_;
    ui::TextField* phone_;
    ChoiceChip* male_;
    ChoiceChip* female_;
    QPushButton* birthBox_;
    ui::IconButton* clearBirth_;
    QPushButton* cancel_;
    QPushButton* save_;
    ui::BusyIndicator* busy_;
    std::optional<QString> gender_;
    std::optional<QDate> birthDate_;
    QString startNumber_;
    std::optional<QString> startGender_;
    std::optional<QDate> startBirthDate_;
    bool saving_ = false;
};

// Asks whether to save despite a taken number (or one that may be taken); true only for "그래도 저장".
QCoro::Task<bool> confirmDuplicateStudentNumber(QWidget* context, QString clashText,
                                                QString title = QStringLiteral("같은 번호가 있어요"));

// Opens the dialog over `context`; the pupil written, or none when nothing was saved.
QCoro::Task<std::optional<Student>> showStudentEditDialog(QWidget* context, std::optional<Student> student,
                                                          int grade, int classNumber,
                                                          std::optional<int> suggestedNumber);

}  // namespace quillory
