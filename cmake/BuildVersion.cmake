# The build version, the key of the first-run flag: "<project version>.<build number>".
# It is worked out again at every configure, so a new project version in an
# existing build folder takes effect at once, and it is written into a generated
# header (rewritten only when it changes), so only what uses it is rebuilt.
set(IRONVALE_BUILD_NUMBER "1" CACHE STRING
    "Build number, the last part of the build version; a new one makes the next start wipe settings and caches once")
# Older build folders cached a fixed build version that a new project version never changed.
unset(IRONVALE_BUILD_VERSION CACHE)
set(IRONVALE_BUILD_VERSION "${PROJECT_VERSION}.${IRONVALE_BUILD_NUMBER}")
set(IRONVALE_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/IronvaleBuildVersion.h.in"
               "${IRONVALE_GENERATED_DIR}/IronvaleBuildVersion.h" @ONLY)
