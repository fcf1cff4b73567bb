#pragma once

#include <QLatin1String>

// The address of every page, typed once: the page table, the redirect and every link to a page use these.
namespace quillory::page_paths {

inline constexpr QLatin1String login{"/login"};
inline constexpr QLatin1String signup{"/signup"};
inline constexpr QLatin1String imeTest{"/ime-test"};
inline constexpr QLatin1String dashboard{"/dashboard"};
inline constexpr QLatin1String calendar{"/calendar"};
inline constexpr QLatin1String classManagement{"/class-management"};
inline constexpr QLatin1String attendance{"/attendance"};
inline constexpr QLatin1String classLog{"/class-log"};
inline constexpr QLatin1String evaluation{"/evaluation"};
inline constexpr QLatin1String anecdotalRecord{"/anecdotal-record"};
inline constexpr QLatin1String workLog{"/work-log"};
inline constexpr QLatin1String submission{"/submission"};
inline constexpr QLatin1String semesterTasks{"/semester-tasks"};
inline constexpr QLatin1String settings{"/settings"};

}  // namespace quillory::page_paths
