# Shared build settings for every Quillory target.

if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "")
  find_program(CCACHE_PROGRAM ccache)
  if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  endif()
endif()

if(QUILLORY_STRICT)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Common Qt and standard headers, precompiled once per target.
set(QUILLORY_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QVariant> <QtCore/QList> <QtCore/QHash>
  <QtCore/QMap> <QtCore/QDateTime> <QtCore/QTimer> <functional> <memory> <optional> <vector> <QCoroTask>)

function(quillory_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(QUILLORY_STRICT)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_precompile_headers(${target} PRIVATE ${QUILLORY_PCH_HEADERS})
endfunction()

# quillory_library(<name> [SHARED] SOURCES ... [LIBS ...])
function(quillory_library name)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  quillory_target_defaults(${name})
endfunction()

# quillory_test(<name> SOURCES ... LIBS ...): one GoogleTest program per module.
function(quillory_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quillory_test_support ${ARG_LIBS})
  quillory_target_defaults(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    # Discovery flattens a list value into separate properties, so each property here carries one variable
    # (test_main.cpp defaults QT_QPA_PLATFORM to offscreen).
    PROPERTIES ENVIRONMENT "TZ=Asia/Seoul"
               ENVIRONMENT_MODIFICATION "QUILLORY_BUNDLE_DIR=set:${QUILLORY_BUNDLE_DIR}"
               TIMEOUT 120)
endfunction()
