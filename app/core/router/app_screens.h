#pragma once

#include <QString>

class QWidget;

namespace quillory {

// The screen of a route, made anew each time its page opens; a page whose screen is not built yet
// shows a plain "준비 중" page with the page's name.
QWidget* createScreen(const QString& path);

// The name a page goes by ("대시보드" for "/dashboard").
QString pageTitle(const QString& path);

}  // namespace quillory
