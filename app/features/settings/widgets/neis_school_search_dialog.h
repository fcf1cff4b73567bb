#pragma once

#include "app/data/models/neis_school.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QList>
#include <QTimer>

#include <optional>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace quillory {

namespace ui {
class TextField;
}

// Searches the NEIS school register as the teacher types and gives back the school the teacher taps.
// A search starts 400 ms after the last change of the field, and only once the input method has
// finished composing a syllable. Only the latest search counts: a reply to a search that a newer change
// superseded is dropped. The dialog writes nothing.
class NeisSchoolSearchDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 400;

    // The picked school, or none when the dialog is closed without a pick.
    static QCoro::Task<std::optional<NeisSchool>> show(QWidget* context);

    explicit NeisSchoolSearchDialog(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    ui::TextField* searchField() const { return field_; }
    bool isLoading() const { return loading_; }
    // Whether a search waits for the pause after the last change to run out.
    bool isSearchScheduled() const { return debounce_.isActive(); }
    // Searches sent whose reply has not come back yet, superseded ones included.
    int repliesAwaited() const { return repliesAwaited_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onChanged(const QString& text, bool composing);
    QCoro::Task<> search(QString query);
    void showResults();
    void setSchools(const QList<NeisSchool>& schools);

    ui::TextField* field_;
    QStackedWidget* area_;
    QLabel* errorText_;
    QLabel* message_;
    QVBoxLayout* list_;
    QTimer debounce_;
    bool loading_ = false;
    int repliesAwaited_ = 0;
    std::optional<QString> error_;
    QList<NeisSchool> results_;
    // Counts changes of the field: a search whose number is no longer the latest is superseded.
    quint64 generation_ = 0;
};

}  // namespace quillory

Q_DECLARE_METATYPE(quillory::NeisSchool)
