#pragma once

#include "app/core/theme/app_theme_mode.h"
#include "app/data/models/teacher_mode.h"

#include <QCoroTask>
#include <QWidget>

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
class AccountInfo;
class AutoStartPanel;
class LinkStatusBadge;
class SchoolPanel;
class TeacherModePanel;
class ThemeAndYearRow;

// The page at /settings: the account with sign-out, the theme and the school year, the teacher mode,
// start at log-in, the school from the NEIS search and the application's name and version. It keeps no
// state of its own: it shows what the providers hold and changes it through their owners.
class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit SettingsScreen(QWidget* parent = nullptr);

    AccountInfo* accountInfo() const { return account_; }
    ThemeAndYearRow* themeAndYearRow() const { return themeAndYear_; }
    TeacherModePanel* teacherModePanel() const { return teacherMode_; }
    AutoStartPanel* autoStartPanel() const { return autoStart_; }
    LinkStatusBadge* linkStatusBadge() const { return linkBadge_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QCoro::Task<> setThemeMode(AppThemeMode mode);
    QCoro::Task<> updateYear(int year);
    QCoro::Task<> updateTeacherMode(TeacherMode mode);
    QCoro::Task<> selectSchool();
    QCoro::Task<> toggleAutoStart(bool on);
    QCoro::Task<> signOut();
    void showSnack(const QString& text, const QColor& background);
    void showFailure(const QString& text);

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    AccountInfo* account_;
    ThemeAndYearRow* themeAndYear_;
    QWidget* teacherModeBody_;
    TeacherModePanel* teacherMode_;
    AutoStartPanel* autoStart_;
    LinkStatusBadge* linkBadge_;
    SchoolPanel* school_;
};

}  // namespace quillory
