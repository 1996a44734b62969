# lernwerk_add_test(tst_name SOURCES a.cpp ... [LIBS lib ...] [SCREENS WxH ...])
# One Qt Test executable per topic, registered with CTest and run offscreen. With SCREENS
# the test runs once per screen size, on an offscreen screen of that size (as
# tst_name@WxH); without, on the offscreen platform's default screen.
# A test of the windows (LIBS has lernwerk_ui) shares the precompiled header of
# lernwerk_testpch_widgets, a test of the core that of lernwerk_testsupport: their compile
# flags are the same, so each header is built once for all of them.
function(lernwerk_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;SCREENS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE lernwerk_options Qt6::Test ${ARG_LIBS})
  target_compile_options(${name} PRIVATE ${LERNWERK_TEST_COMPILE_OPTIONS})
  if(lernwerk_ui IN_LIST ARG_LIBS)
    target_precompile_headers(${name} REUSE_FROM lernwerk_testpch_widgets)
  elseif(lernwerk_testsupport IN_LIST ARG_LIBS OR lernwerk_core IN_LIST ARG_LIBS)
    target_precompile_headers(${name} REUSE_FROM lernwerk_testsupport)
  endif()
  # Most tests include their moc output themselves, which leaves the file AUTOMOC adds
  # empty or nearly so; with the precompiled header it would still take seconds.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  if(NOT ARG_SCREENS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
      TIMEOUT 300)
    return()
  endif()
  foreach(screen IN LISTS ARG_SCREENS)
    string(REPLACE "x" ";" extent "${screen}")
    list(GET extent 0 width)
    list(GET extent 1 height)
    set(config "${CMAKE_BINARY_DIR}/screens/${screen}.json")
    file(WRITE "${config}" "{\"screens\": [{\"name\": \"Bildschirm\", \"x\": 0, \"y\": 0, \
\"width\": ${width}, \"height\": ${height}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \
\"dpr\": 1}]}\n")
    add_test(NAME ${name}@${screen} COMMAND ${name})
    set_tests_properties(${name}@${screen} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${config};LC_ALL=C.UTF-8"
      TIMEOUT 300)
  endforeach()
endfunction()
