# cmake -DBUILD=<build folder> -DOUT=<folder> -DVERSION=<x.y.z> -DAPP_ID=<desktop id> -P InstallTest.cmake
# Installs the build into a fresh prefix as `cmake --install` would on a user's
# machine, checks that every file lands in its standard place, validates the desktop
# entry and the AppStream metadata with the ecosystem's own validators, and starts
# the installed program and demo server.
foreach(var BUILD OUT VERSION APP_ID)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is required")
    endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(desktop ${OUT}/share/applications/${APP_ID}.desktop)
set(metainfo ${OUT}/share/metainfo/${APP_ID}.metainfo.xml)
set(expected bin/ironvale bin/ironvale-demo-server
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${OUT}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The browser's page guard, loaded from the program's folder at run time.
file(GLOB_RECURSE guard ${OUT}/lib*/libironvale_pageguard.so)
if(NOT guard MATCHES "/ironvale/libironvale_pageguard.so")
    message(FATAL_ERROR "not installed: <libdir>/ironvale/libironvale_pageguard.so")
endif()

# The desktop entry names the icon and the program that were installed.
file(READ ${desktop} entry)
foreach(line "Icon=${APP_ID}" "Exec=ironvale %u" "MimeType=x-scheme-handler/ironvale;")
    string(FIND "${entry}" "${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${desktop} lacks the line ${line}")
    endif()
endforeach()
file(READ ${OUT}/share/icons/hicolor/scalable/apps/${APP_ID}.svg svg)
if(NOT svg MATCHES "<svg" OR NOT svg MATCHES "<path")
    message(FATAL_ERROR "the scalable icon holds no drawing")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    message(FATAL_ERROR "desktop-file-validate and appstreamcli are needed (run scripts/setup)")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "desktop-file-validate: ${result} ${output}")
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate refuses ${desktop}:\n${output}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${metainfo}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "appstreamcli validate: ${result}\n${output}")
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EWI]:")
    message(FATAL_ERROR "appstreamcli refuses ${metainfo}:\n${output}")
endif()

# The installed programs start (no display needed for these answers).
execute_process(COMMAND ${OUT}/bin/ironvale --version
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT output MATCHES "${VERSION}")
    message(FATAL_ERROR "the installed ironvale --version answered ${result}: ${output}${errors}")
endif()
execute_process(COMMAND ${OUT}/bin/ironvale-demo-server --help
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT output MATCHES "port")
    message(FATAL_ERROR "the installed ironvale-demo-server --help answered ${result}: ${output}${errors}")
endif()
file(REMOVE_RECURSE "${OUT}")
