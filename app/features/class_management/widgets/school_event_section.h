#pragma once

#include "platform/ui/collapsible_card.h"

class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
class GroupHeader;

// "행사 설정 & 공휴일 지정": the active school year's school events and school holidays, each list by
// date and following its live query, with adding, editing and deleting through the quick event actions
// (only failures are told here: the lists show the rest).
class SchoolEventSection : public ui::CollapsibleCard {
    Q_OBJECT
public:
    explicit SchoolEventSection(QWidget* parent = nullptr);

private:
    void refresh();

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    GroupHeader* eventsHeader_;
    QVBoxLayout* events_;
    GroupHeader* holidaysHeader_;
    QVBoxLayout* holidays_;
};

}  // namespace quillory
