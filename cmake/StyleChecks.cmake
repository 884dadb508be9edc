# The style gates, as CTest tests (label "style"): with IRONVALE_TIDY_CHECK,
# clang-tidy with the project's .clang-tidy over every translation unit of the
# program's folders, and, with IRONVALE_FORMAT_CHECK, clang-format with the project's .clang-format over
# every C++ file. The tests, benchmarks and fuzz targets are not yet held to
# clang-tidy. scripts/setup installs both tools. They run in the plain
# builds only: a sanitizer build compiles the same code.

option(IRONVALE_FORMAT_CHECK "Test that every C++ file is formatted by .clang-format" OFF)
# Off until the last findings in the program's folders are mended.
option(IRONVALE_TIDY_CHECK "Test the program's folders with clang-tidy (.clang-tidy)" OFF)

# The program's folders (clang-tidy also reads the headers they include);
# clang-format also reads the tests, benchmarks and fuzz targets.
set(IRONVALE_PROGRAM_FOLDERS app core demo shell catalogue vehicle board players clans achievements
    feeds tour resources)
set(IRONVALE_STYLE_FOLDERS ${IRONVALE_PROGRAM_FOLDERS} tests bench fuzz)

if(IRONVALE_TIDY_CHECK AND NOT IRONVALE_SANITIZE)
    find_program(IRONVALE_CLANG_TIDY NAMES clang-tidy-14 clang-tidy)
    find_program(IRONVALE_RUN_CLANG_TIDY NAMES run-clang-tidy-14 run-clang-tidy)
    list(JOIN IRONVALE_PROGRAM_FOLDERS "|" _folders)
    add_test(NAME clang_tidy COMMAND ${CMAKE_COMMAND}
        -DTOOL=${IRONVALE_RUN_CLANG_TIDY}
        "-DARGS=-clang-tidy-binary;${IRONVALE_CLANG_TIDY};-quiet;-j;6;-p;${CMAKE_BINARY_DIR};^${CMAKE_SOURCE_DIR}/(${_folders})/"
        -DWHAT=clang-tidy
        -P ${CMAKE_CURRENT_LIST_DIR}/RunStyleCheck.cmake)
    # It reads the compile commands and the generated sources of a finished build.
    set_tests_properties(clang_tidy PROPERTIES LABELS "style" TIMEOUT 1200)
endif()

if(IRONVALE_FORMAT_CHECK AND NOT IRONVALE_SANITIZE)
    find_program(IRONVALE_CLANG_FORMAT NAMES clang-format-14 clang-format)
    set(_files "")
    foreach(folder ${IRONVALE_STYLE_FOLDERS})
        file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h
             ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND _files ${_found})
    endforeach()
    add_test(NAME clang_format COMMAND ${CMAKE_COMMAND}
        -DTOOL=${IRONVALE_CLANG_FORMAT} "-DARGS=--dry-run;--Werror;${_files}" -DWHAT=clang-format
        -P ${CMAKE_CURRENT_LIST_DIR}/RunStyleCheck.cmake)
    set_tests_properties(clang_format PROPERTIES LABELS "style" TIMEOUT 600)
endif()
