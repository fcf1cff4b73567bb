#include "platform/intl/korean_date_format.h"

namespace quillory::intl {

namespace {

// Korean short weekday names are the single letters; Qt spells them "ddd".
QString withQtWeekday(QString pattern) {
    return pattern.replace(u'E', QStringLiteral("ddd"));
}

}  // namespace

const QLocale& koreanLocale() {
    static const QLocale locale(QLocale::Korean, QLocale::SouthKorea);
    return locale;
}

QString weekdayLetter(int dayOfWeek) {
    return koreanLocale().dayName(dayOfWeek, QLocale::NarrowFormat);
}

QString formatDate(const QDate& date, QString pattern) {
    return koreanLocale().toString(date, withQtWeekday(std::move(pattern)));
}

QString formatDateTime(const QDateTime& moment, QString pattern) {
    return koreanLocale().toString(moment.toLocalTime(), withQtWeekday(std::move(pattern)));
}

}  // namespace quillory::intl
