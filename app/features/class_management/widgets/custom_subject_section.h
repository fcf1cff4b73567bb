#pragma once

#include "app/features/class_management/widgets/setup_card.h"
#include "platform/ui/message_bar.h"

#include <QCoroTask>

class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class FlowLayout;
class TextField;
}  // namespace ui

// "과목 생성": the teacher's own subjects (at most 20, for every school year), added from the field and
// removed from their chips after a confirmation. The chips follow the stored list; the field is never
// touched by a list update, so typing goes on undisturbed. The specialist form checks a new name
// against the own subjects only, the homeroom form also against the built-in subjects of the class.
class CustomSubjectSection : public SetupCard {
    Q_OBJECT
public:
    static constexpr int kMaxSubjects = 20;

    explicit CustomSubjectSection(bool specialist, QWidget* parent = nullptr);

    ui::TextField* inputField() const { return input_; }
    QLabel* countLabel() const { return count_; }

private:
    void refresh();
    QCoro::Task<> add();
    QCoro::Task<> remove(QString name);
    void snack(const QString& text, ui::MessageKind kind = ui::MessageKind::Failure);

    bool specialist_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QLabel* count_;
    ui::TextField* input_;
    QWidget* chips_;
    ui::FlowLayout* chipFlow_;
    QLabel* empty_;
    QStringList shown_;
};

}  // namespace quillory
