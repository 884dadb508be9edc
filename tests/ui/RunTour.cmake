# cmake -DAPP=<ironvale> -DOUT=<folder> [-DSYSTEM_LANG=ru_RU.UTF-8] [-DLANGUAGE=en]
#       [-DEXPECT_LANGUAGE=ru] -P RunTour.cmake
# Runs the tour with its own settings, data and cache folders, so it starts
# like a fresh installation and leaves the user's own files alone. SYSTEM_LANG is
# the system's language (LANG), LANGUAGE the --language option; the tour must then
# speak EXPECT_LANGUAGE, and in a language other than English it fails on every
# text its table lacks.
if(NOT APP OR NOT OUT)
    message(FATAL_ERROR "APP and OUT are required")
endif()
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/home/config" "${OUT}/home/data" "${OUT}/home/cache" "${OUT}/home/runtime")
file(CHMOD "${OUT}/home/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_CONFIG_HOME} "${OUT}/home/config")
set(ENV{XDG_DATA_HOME} "${OUT}/home/data")
set(ENV{XDG_CACHE_HOME} "${OUT}/home/cache")
set(ENV{XDG_RUNTIME_DIR} "${OUT}/home/runtime")
if(NOT DEFINED ENV{QT_QPA_PLATFORM})
    set(ENV{QT_QPA_PLATFORM} offscreen)
endif()
if(SYSTEM_LANG)
    unset(ENV{LANGUAGE})
    unset(ENV{LC_ALL})
    unset(ENV{LC_MESSAGES})
    set(ENV{LANG} "${SYSTEM_LANG}")
endif()
set(language_option "")
if(LANGUAGE)
    set(language_option --language ${LANGUAGE})
endif()

execute_process(
    COMMAND "${APP}" --demo ${language_option} --tour "${OUT}/pictures"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 1700)
message("${output}")
if(NOT result EQUAL 0)
    message("${errors}")
    message(FATAL_ERROR "the tour ended with ${result}")
endif()
if(EXPECT_LANGUAGE AND NOT output MATCHES "tour: language ${EXPECT_LANGUAGE}\n")
    message(FATAL_ERROR "the tour did not speak ${EXPECT_LANGUAGE}")
endif()

file(GLOB pictures "${OUT}/pictures/*.png")
list(LENGTH pictures count)
if(count EQUAL 0)
    message(FATAL_ERROR "the tour wrote no pictures")
endif()
foreach(picture IN LISTS pictures)
    file(SIZE "${picture}" size)
    if(size LESS 1000)
        message(FATAL_ERROR "${picture} is suspiciously small (${size} bytes)")
    endif()
endforeach()
# The throwaway profile holds everything: nothing in the user's own folders.
file(GLOB_RECURSE leftovers LIST_DIRECTORIES false
    "${OUT}/home/config/*" "${OUT}/home/data/*" "${OUT}/home/cache/*")
if(leftovers)
    list(JOIN leftovers "\n" leftovers)
    message(FATAL_ERROR "the tour wrote into the user's folders:\n${leftovers}")
endif()
message("the tour wrote ${count} pictures into ${OUT}/pictures")
