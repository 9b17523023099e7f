# QuickJS is never committed: scripts/setup unpacks the pinned release sources into .cache/quickjs.
set(NELMO_QUICKJS_DIR "${CMAKE_SOURCE_DIR}/.cache/quickjs" CACHE PATH "Unpacked QuickJS 2021-03-27 sources")
if(NOT EXISTS "${NELMO_QUICKJS_DIR}/quickjs.c")
  message(FATAL_ERROR "QuickJS sources missing in ${NELMO_QUICKJS_DIR}: run scripts/setup first")
endif()
add_library(quickjs STATIC
  ${NELMO_QUICKJS_DIR}/quickjs.c ${NELMO_QUICKJS_DIR}/libregexp.c ${NELMO_QUICKJS_DIR}/libunicode.c
  ${NELMO_QUICKJS_DIR}/cutils.c ${NELMO_QUICKJS_DIR}/libbf.c)
file(READ "${NELMO_QUICKJS_DIR}/VERSION" NELMO_QUICKJS_VERSION)
string(STRIP "${NELMO_QUICKJS_VERSION}" NELMO_QUICKJS_VERSION)
target_compile_definitions(quickjs PRIVATE CONFIG_VERSION="${NELMO_QUICKJS_VERSION}" _GNU_SOURCE CONFIG_BIGNUM)
# Optimised in every build type: some of the engine's own recursion (a chain of proxies asked whether it
# is an array) only stays off the native stack as tail calls, which an unoptimised build does not make.
target_compile_options(quickjs PRIVATE -w -O2)
target_include_directories(quickjs SYSTEM PUBLIC ${NELMO_QUICKJS_DIR})
set_target_properties(quickjs PROPERTIES C_STANDARD 11 POSITION_INDEPENDENT_CODE ON)
target_link_libraries(quickjs PUBLIC m pthread dl)
