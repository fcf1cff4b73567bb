#pragma once

#include "app/data/models/custom_holiday.h"
#include "app/data/models/school_event.h"

#include <QCoroTask>
#include <QDate>

class QWidget;

namespace quillory {

namespace state {
class ProviderContainer;
}

// Adding, editing and deleting school events and holidays from wherever the teacher is: each flow opens
// its dialog over `context`, asks the demo guard, checks the days, writes, and reports in the message
// bar. A flow whose view has gone ends silently (a write already started still completes). A new event
// never replaces a stored one of the same day and title.
class QuickEventAddActions {
public:
    // The set-up page's events section reports failures only; everywhere else successes are told too.
    enum class Report { failuresOnly, everything };

    static QCoro::Task<> openAddEvent(QWidget* context, state::ProviderContainer& ref, QDate date,
                                      Report report = Report::everything);
    static QCoro::Task<> openAddHoliday(QWidget* context, state::ProviderContainer& ref, QDate date,
                                        Report report = Report::everything);
    static QCoro::Task<> openEditEvent(QWidget* context, state::ProviderContainer& ref, SchoolEvent event,
                                       Report report = Report::everything);
    static QCoro::Task<> deleteEvent(QWidget* context, state::ProviderContainer& ref, SchoolEvent event,
                                     Report report = Report::everything);
    static QCoro::Task<> deleteHoliday(QWidget* context, state::ProviderContainer& ref, CustomHoliday holiday,
                                       Report report = Report::everything);

    // The day a dialog opens on: brought into the date pickers' range.
    static QDate clampToPickerRange(QDate date);
    // Until the first lists of school events and holidays have come (or failed).
    static QCoro::Task<> ensureConflictDataLoaded(state::ProviderContainer& ref);

private:
    // A confirmed deletion of one record: the question's title and text, the message when it is done.
    struct Removal {
        QString title;
        QString question;
        QString done;
        bool holiday;
        QString id;
    };

    static QCoro::Task<> confirmAndRemove(QWidget* context, state::ProviderContainer& ref, Removal removal,
                                          Report report);
    static QCoro::Task<> saveEvent(QWidget* context, state::ProviderContainer& ref, SchoolEvent event,
                                   bool isNew, Report report);
    static QCoro::Task<bool> confirmDelete(QWidget* context, QString text, QString title);
};

}  // namespace quillory
