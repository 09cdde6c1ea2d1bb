# Helpers shared by every target: one per target type.

# Faster links and compiler caching where the machine has them.
function(app_setup_toolchain)
    find_program(APP_CCACHE ccache)
    if(APP_CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${APP_CCACHE} PARENT_SCOPE)
    endif()
    find_program(APP_LLD ld.lld)
    if(APP_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
    add_compile_options(-Wall -Wextra -Wno-unused-parameter)
    if(TRVO_WARNINGS_AS_ERRORS)
        add_compile_options(-Werror)
    endif()
    add_compile_definitions(QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
                            QT_DISABLE_DEPRECATED_BEFORE=0x050F00)
endfunction()

# Qt modules that every library and program of the project sees, so that
# they all compile with the same flags and can share one precompiled header.
if(NOT TARGET app_qt)
    add_library(app_qt INTERFACE)
endif()

function(app_link_qt target)
    target_link_libraries(${target} PUBLIC Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Network)
endfunction()

# add_app_library(name DIR dir [DEPENDS libs...] [PUBLIC_DEPENDS libs...])
# A static library from every .cpp under dir; headers are found from dir.
function(add_app_library name)
    cmake_parse_arguments(ARG "" "DIR" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.qrc)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${ARG_DIR})
    app_link_qt(${name})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    app_use_pch(${name})
    app_use_unity_build(${name})
endfunction()

# Grantlee's headers use QString API that Qt 5.15 deprecates, which the
# build otherwise leaves out: the sources that include them get it back, and
# compile on their own (outside unity batches and the precompiled header).
function(app_allow_grantlee_headers)
    set_source_files_properties(${ARGN} PROPERTIES
        SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON
        COMPILE_OPTIONS "-UQT_DISABLE_DEPRECATED_BEFORE;-DQT_DISABLE_DEPRECATED_BEFORE=0x050E00")
endfunction()

# One precompiled header for the libraries and programs, one for the tests.
function(app_use_pch target)
    if(NOT TARGET app_pch)
        add_library(app_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
        app_link_qt(app_pch)
        target_precompile_headers(app_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/app_pch.h)
    endif()
    if(NOT "${target}" STREQUAL "app_pch")
        target_precompile_headers(${target} REUSE_FROM app_pch)
    endif()
endfunction()

function(app_use_test_pch target)
    if(NOT TARGET app_test_pch)
        add_library(app_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
        app_link_qt(app_test_pch)
        target_link_libraries(app_test_pch PUBLIC Qt5::Test)
        target_include_directories(app_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
        target_precompile_headers(app_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/test_pch.h)
    endif()
    target_precompile_headers(${target} REUSE_FROM app_test_pch)
    # The moc file of a test is empty (its moc output is included by the test
    # itself): loading a precompiled header for it would cost more than it saves.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Libraries compile in batches of sources: far fewer compiler runs. Helpers
# local to a .cpp must therefore have names unique in their library.
function(app_use_unity_build target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
endfunction()

# How long a test program may run before it counts as hung: the last of the
# suite's deadlines, written with the others in tests/support/TestDeadlines.h
# (a test function's is set by the test's main).
set(APP_TEST_DEADLINES ${PROJECT_SOURCE_DIR}/tests/support/TestDeadlines.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${APP_TEST_DEADLINES})
file(STRINGS ${APP_TEST_DEADLINES} APP_TEST_TIMEOUT_S REGEX "^constexpr int TEST_PROGRAM_S = [0-9]+;$")
if(NOT APP_TEST_TIMEOUT_S MATCHES "^constexpr int TEST_PROGRAM_S = ([0-9]+)")
    message(FATAL_ERROR "${APP_TEST_DEADLINES} names no TEST_PROGRAM_S")
endif()
set(APP_TEST_TIMEOUT_S ${CMAKE_MATCH_1})

# add_app_test(name SOURCES files... [LINK platform|model|widgets|editor] [LABEL unit|gui|e2e]
#              [DEPENDS libs...])
# A QtTest executable registered in CTest, run offscreen. LINK is the layer the
# test links, with the support and main of that layer (tests/CMakeLists.txt):
# platform (the platform libraries it DEPENDS on), model (the default:
# appmodel, so that a model test reaching the editor fails to link), widgets
# (the widget libraries) or editor (appeditor and everything below it).
function(add_app_test name)
    cmake_parse_arguments(ARG "" "LABEL;LINK" "SOURCES;DEPENDS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    if(NOT ARG_LINK)
        set(ARG_LINK model)
    endif()
    if(NOT ARG_LINK MATCHES "^(platform|model|widgets|editor)$")
        message(FATAL_ERROR "add_app_test(${name}): LINK is platform, model, widgets or editor, not ${ARG_LINK}")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    app_link_qt(${name})
    target_link_libraries(${name} PRIVATE app_testsupport_${ARG_LINK} ${ARG_DEPENDS})
    app_use_test_pch(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${APP_TEST_TIMEOUT_S}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TRVO_SOURCE_DIR=${PROJECT_SOURCE_DIR};TRVO_DATA_DIR=${PROJECT_BINARY_DIR}/data")
endfunction()

# add_app_check(name COMMAND command... [PASS_REGEX regex])
# A check that is a program other than a QtTest executable (tests/layering).
function(add_app_check name)
    cmake_parse_arguments(ARG "" "PASS_REGEX" "COMMAND" ${ARGN})
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT ${APP_TEST_TIMEOUT_S})
    if(ARG_PASS_REGEX)
        set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${ARG_PASS_REGEX}")
    endif()
endfunction()

# add_app_bench(name SOURCES files... [DEPENDS libs...])
function(add_app_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    app_link_qt(${name})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_DEPENDS})
    app_use_pch(${name})
endfunction()
