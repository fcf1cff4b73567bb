#pragma once

#include "app/shared/widgets/right_sidebar/right_sidebar_rules.h"

#include <QWidget>

#include <optional>

class QStackedLayout;

namespace quillory {

namespace state {
class Consumer;
}

// The right-hand panel of the desktop shell. Its content follows the school settings' state, the teacher
// mode and the page: an offer to retry when the settings failed, nothing while they load, and for a
// homeroom teacher the shell's own panel (class summary, work log, upcoming dates, student search,
// missing papers); beside the homeroom class log its hours panel. The specialist pages' panels come
// with their pages; until then those places are empty.
class RightSidebar : public QWidget {
    Q_OBJECT
public:
    explicit RightSidebar(QWidget* parent = nullptr);

    // The current page's path.
    void setLocation(const QString& path);
    RightSidebarContent content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void showContent(RightSidebarContent content);

    state::Consumer* consumer_;
    QStackedLayout* stack_;
    QString path_;
    RightSidebarContent content_ = RightSidebarContent::empty;
    QWidget* current_ = nullptr;
};

}  // namespace quillory
