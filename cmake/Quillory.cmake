# Shared build settings for every Quillory target.

# ccache refuses every call that uses a precompiled header unless it may trust the header's macros and time
# stamps; the base directory makes paths relative, so a fresh clone or a wiped build tree hits the same cache.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(CCACHE_PROGRAM ccache)
  if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true CCACHE_DEPEND=true ${CCACHE_PROGRAM})
  endif()
endif()

# An editing tree (-DQUILLORY_SHARED_LIBS=ON) builds every library shared, all of them, so that no library's
# globals exist twice, and a library's new contents do not relink the programs and libraries that use it: after
# a one-file change only its own library is linked again instead of every test program.
if(QUILLORY_SHARED_LIBS)
  if(WIN32 OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "QUILLORY_SHARED_LIBS is for Linux trees built with GCC or Clang")
  endif()
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
endif()

# lld links the large sanitizer test programs about three times faster than the system linker. An editing
# tree relinks the whole application library after every change, which mold links in about half lld's time.
find_program(LLD_LINKER ld.lld)
find_program(MOLD_LINKER mold)
if(QUILLORY_SHARED_LIBS AND MOLD_LINKER)
  add_link_options(-fuse-ld=mold)
elseif(LLD_LINKER AND NOT WIN32)
  add_link_options(-fuse-ld=lld)
endif()

# Debug information stays in .dwo files beside the objects, so the linker no longer copies it into every one of
# the sanitizer test programs: relinking them after a one-file change was most of an incremental build's time.
if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()

if(QUILLORY_STRICT)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every target compiles with the same warnings, so they can share one precompiled header.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(QUILLORY_STRICT)
  add_compile_options(-Werror)
endif()

# One precompiled header of Qt Core and the standard library, built once and reused by every target
# (it only sees QtCore's define, which every target also has).
set(QUILLORY_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QVariant> <QtCore/QList> <QtCore/QHash>
  <QtCore/QMap> <QtCore/QDateTime> <QtCore/QTimer> <functional> <memory> <optional> <vector> <QCoroTask>)
add_library(quillory_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch_anchor.cpp)
target_link_libraries(quillory_pch PUBLIC Qt6::Core QCoro6::Core)
target_precompile_headers(quillory_pch PRIVATE ${QUILLORY_PCH_HEADERS})

# The version header (quillory_version.h), for the program's code and its Windows resources alike.
configure_file(${CMAKE_CURRENT_LIST_DIR}/quillory_version.h.in ${PROJECT_BINARY_DIR}/generated/quillory_version.h
  @ONLY)
add_library(quillory_version INTERFACE)
target_include_directories(quillory_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

function(quillory_target_defaults target)
  target_precompile_headers(${target} REUSE_FROM quillory_pch)
endfunction()

# quillory_library(<name> [SHARED | STATIC] SOURCES ... [LIBS ...] [PCH <target to reuse the precompiled header of>])
# SHARED: shared in every tree; STATIC: static in every tree (the test libraries, which carry the static
# GoogleTest that each test program must hold once); otherwise as QUILLORY_SHARED_LIBS says.
function(quillory_library name)
  cmake_parse_arguments(ARG "SHARED;STATIC" "PCH" "SOURCES;LIBS" ${ARGN})
  if(ARG_SHARED OR (QUILLORY_SHARED_LIBS AND NOT ARG_STATIC))
    add_library(${name} SHARED ${ARG_SOURCES})
    # The program and data/app.so find every shared library in the bundle's lib/. No source uses the
    # <target>_EXPORTS macro, and without it a library compiles with the same command shared or static, so
    # editing and CI trees share the compiler cache.
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QUILLORY_BUNDLE_DIR}/lib DEFINE_SYMBOL "")
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
    # Code linked into app.so exports only the entry: its tens of thousands of symbols would otherwise each
    # be looked up through every loaded library when the program loads it.
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(QUILLORY_UNITY_BUILD)
    # In a batch every source is an included file, so GCC takes its internal types for a header's.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ARG_PCH)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
  else()
    quillory_target_defaults(${name})
  endif()
endfunction()

# CTest runs a test program's cases in groups of about six per process, with GoogleTest's own sharding:
# starting a sanitized program that holds the whole application costs about 0.2 s, and a process per case
# made that a third of the suite's time. The number of groups follows the cases its sources define; a failing
# group's output names the failing cases.
function(quillory_add_test_shards name)
  set(cases 0)
  foreach(source IN LISTS ARGN)
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(STRINGS "${source}" definitions REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    list(LENGTH definitions count)
    math(EXPR cases "${cases} + ${count}")
  endforeach()
  math(EXPR last "(${cases} + 5) / 6 - 1")
  if(last LESS 0)
    set(last 0)
  endif()
  math(EXPR shards "${last} + 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}/${index} COMMAND ${name})
    # test_main.cpp defaults QT_QPA_PLATFORM to offscreen.
    set_tests_properties(${name}/${index} PROPERTIES
      ENVIRONMENT "TZ=Asia/Seoul;QUILLORY_BUNDLE_DIR=${QUILLORY_BUNDLE_DIR};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      TIMEOUT 300)
  endforeach()
endfunction()

# quillory_test(<name> SOURCES ... LIBS ...): one GoogleTest program per module.
function(quillory_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quillory_test_support ${ARG_LIBS})
  # The sanitizers' static data gives a test program millions of pointers that a position-independent program
  # relocates at every start; ctest starts a program for every few cases, so a fixed address saves most of a
  # second each time.
  if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_link_options(${name} PRIVATE -no-pie)
  endif()
  target_precompile_headers(${name} REUSE_FROM quillory_test_pch)
  quillory_add_test_shards(${name} ${ARG_SOURCES})
endfunction()
