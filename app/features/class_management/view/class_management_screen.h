#pragma once

#include <QWidget>

namespace quillory {

namespace state {
class Consumer;
}
class SetupPage;

// The page at /class-management where a teacher sets up the school year: the homeroom layout "학급구성"
// or, for a specialist teacher, "전담설정". It holds no state: every section reads and writes its own
// data. A change of the teacher mode replaces the layout at once with a freshly built one.
class ClassManagementScreen : public QWidget {
    Q_OBJECT
public:
    explicit ClassManagementScreen(QWidget* parent = nullptr);

    SetupPage* layoutShown() const { return page_; }
    bool showsSpecialistLayout() const { return specialist_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    state::Consumer* consumer_;
    SetupPage* page_ = nullptr;
    bool specialist_ = false;
};

// The two layouts, each built afresh.
SetupPage* buildHomeroomSetupPage();
SetupPage* buildSpecialistSetupPage();

}  // namespace quillory
