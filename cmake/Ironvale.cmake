# Shared build settings for every target of the project.

include(BuildVersion)

add_library(ironvale_options INTERFACE)
target_compile_definitions(ironvale_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    IRONVALE_VERSION="${PROJECT_VERSION}")
# IronvaleBuildVersion.h
target_include_directories(ironvale_options INTERFACE ${IRONVALE_GENERATED_DIR})
target_compile_options(ironvale_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(IRONVALE_SANITIZE)
    list(JOIN IRONVALE_SANITIZE "," _san)
    # Every finding stops the program (the first report is the one that counts).
    target_compile_options(ironvale_options INTERFACE -fsanitize=${_san} -fno-sanitize-recover=all
                           -fno-omit-frame-pointer)
    target_link_options(ironvale_options INTERFACE -fsanitize=${_san})
endif()
# libFuzzer's coverage instrumentation in every target, so the fuzz targets in
# fuzz/ see the branches of the code they drive (clang only).
if(IRONVALE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "IRONVALE_FUZZ needs clang (libFuzzer)")
    endif()
    target_compile_options(ironvale_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# ironvale_add_test(NAME name LABEL label SOURCES ... LIBS ...)
# One QtTest executable, registered with CTest under its area's label.
# The leak suppressions of the tests that open the web engine: the common ones
# and the engine's (LSan reads one file).
if(IRONVALE_SANITIZE)
    set(IRONVALE_WEBENGINE_LSAN ${CMAKE_BINARY_DIR}/lsan-webengine.supp)
    file(READ ${CMAKE_SOURCE_DIR}/cmake/lsan.supp lsan_common)
    file(READ ${CMAKE_SOURCE_DIR}/cmake/lsan-webengine.supp lsan_engine)
    file(WRITE ${IRONVALE_WEBENGINE_LSAN} "${lsan_common}\n${lsan_engine}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${CMAKE_SOURCE_DIR}/cmake/lsan.supp ${CMAKE_SOURCE_DIR}/cmake/lsan-webengine.supp)
endif()

function(ironvale_add_test)
    # LABEL takes several ("faults;integration" arrives as two arguments).
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "LABEL;SOURCES;LIBS" ${ARGN})
    qt_add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ironvale_options Qt6::Test ${T_LIBS})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    # Tests against a live backend run under the secret watch (tests/support/SecretWatch.h).
    if("integration" IN_LIST T_LABEL)
        target_link_libraries(${T_NAME} PRIVATE ironvale_secret_watch)
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;IRONVALE_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
    # The web engine (Chromium, not built with the sanitizers) frees some of its
    # own objects with a sized delete of another size when a page goes: that
    # one check is off for the tests that open the engine.
    # Their leak suppressions add the engine's own (cmake/lsan-webengine.supp).
    # The engine's items come from code built without run-time type
    # information, so the undefined-behaviour sanitizer's type check cannot
    # tell their type and reports any call a test makes on them: these tests
    # are built without that one check.
    if(IRONVALE_SANITIZE AND "Qt6::WebEngineQuick" IN_LIST T_LIBS)
        if("undefined" IN_LIST IRONVALE_SANITIZE)
            # As a source option: it comes after the target's -fsanitize=.
            set_source_files_properties(${T_SOURCES} PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)
        endif()
        set_property(TEST ${T_NAME} PROPERTY ENVIRONMENT_MODIFICATION
                     "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0"
                     "LSAN_OPTIONS=string_append::suppressions=${IRONVALE_WEBENGINE_LSAN}")
    endif()
endfunction()

# ironvale_area(<area> [TOUR <stem>...])
# An area's one descriptor, named once in its CMakeLists.txt: the library
# ironvale_<area>, whose <Area>Screens.h declares `extern const AreaDescriptor
# <area>Area` (its screens and links), its QML module (ironvale_<area>plugin)
# and its tour steps, tour/<stem>.h/.cpp for each stem, the first declaring
# `void add<stem>Steps(Tour &, Services &)`. The application and the tour are
# generated from the areas that call this, so a build notices an area coming
# or going.
function(ironvale_area area)
    cmake_parse_arguments(A "" "" "TOUR" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY IRONVALE_AREAS ${area})
    set_property(GLOBAL PROPERTY IRONVALE_AREA_${area}_TOUR "${A_TOUR}")
endfunction()

# <Area> of <area> ("catalogue" -> "Catalogue").
function(ironvale_area_title area out)
    string(SUBSTRING ${area} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${area} 1 -1 rest)
    set(${out} ${first}${rest} PARENT_SCOPE)
endfunction()
