# cmake -DCMAKE_DIR=<repo>/cmake -DPROBE=<probe project> -DOUT=<folder> -P BuildVersionTest.cmake
# Configures one build folder again and again, as a developer would, and checks
# that the generated header always holds the version as configured now: a new
# project version or build number must never leave the previous one in place
# (the first-run flag would then not change, and nothing would be wiped).
if(NOT CMAKE_DIR OR NOT PROBE OR NOT OUT)
    message(FATAL_ERROR "CMAKE_DIR, PROBE and OUT are required")
endif()
file(REMOVE_RECURSE "${OUT}")

function(configure_and_expect expected)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${PROBE} -B ${OUT} -DIRONVALE_CMAKE_DIR=${CMAKE_DIR} ${ARGN}
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "configure failed: ${errors}")
    endif()
    file(READ "${OUT}/generated/IronvaleBuildVersion.h" header)
    string(FIND "${header}" "#define IRONVALE_BUILD_VERSION \"${expected}\"" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "expected build version ${expected} (${ARGN}), the header says:\n${header}")
    endif()
endfunction()

configure_and_expect(1.0.0.1 -DPROBE_VERSION=1.0.0)
configure_and_expect(1.1.0.1 -DPROBE_VERSION=1.1.0)
configure_and_expect(1.1.0.7 -DPROBE_VERSION=1.1.0 -DIRONVALE_BUILD_NUMBER=7)
configure_and_expect(2.0.0.7 -DPROBE_VERSION=2.0.0)
# A build folder of before, with a fixed version in its cache, follows too.
configure_and_expect(2.0.0.7 -DPROBE_VERSION=2.0.0 -DIRONVALE_BUILD_VERSION=1.0.0.1)
configure_and_expect(2.0.0.7 -DPROBE_VERSION=2.0.0)
message("the build version follows every configure")
