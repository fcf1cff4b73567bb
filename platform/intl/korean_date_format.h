#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace quillory::intl {

// The locale every screen formats dates in.
const QLocale& koreanLocale();

// The one-letter Korean weekday: 1 (Monday) "월" ... 7 (Sunday) "일".
QString weekdayLetter(int dayOfWeek);

// Formats with a pattern of Qt's date letters (yyyy, M, MM, d, dd, H, HH, m, mm, ...) in the Korean locale,
// where E stands for the one-letter weekday: "M월 d일 (E)" -> "3월 7일 (토)".
QString formatDate(const QDate& date, QString pattern);
// As formatDate, on the moment's local date and time.
QString formatDateTime(const QDateTime& moment, QString pattern);

}  // namespace quillory::intl
