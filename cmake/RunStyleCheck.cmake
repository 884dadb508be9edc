# cmake -DTOOL=<program> -DARGS=<arguments> -DWHAT=<name> -P RunStyleCheck.cmake
# Runs a style tool and fails on any finding it prints (a warning or an
# error), showing them, or when the tool is missing or fails.
if(NOT TOOL OR NOT EXISTS "${TOOL}")
    message(FATAL_ERROR "${WHAT} is not installed: scripts/setup installs it")
endif()
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
string(REGEX MATCHALL "[^\n]*(warning|error): [^\n]*" findings "${out}\n${err}")
list(LENGTH findings count)
if(count GREATER 0 OR NOT result EQUAL 0)
    message("${out}\n${err}")
    message(FATAL_ERROR "${WHAT}: ${count} findings (exit code ${result})")
endif()
message(STATUS "${WHAT}: no findings")
