# ZORIM_UNITY: a library or test program compiles its .cpp files in batches of sixteen (the gate's
# test build: a file costs less than half as much in a batch as alone). A file whose file-local
# names clash with another file of its folder is listed in cmake/unity-alone.txt and compiled alone.
option(ZORIM_UNITY "Compile each library and test program in batches of files" OFF)
if(ZORIM_UNITY)
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/unity-alone.txt _unity_alone REGEX "^[^#]")
  set(ZORIM_UNITY_ALONE ${_unity_alone} CACHE INTERNAL "")
endif()
function(zorim_unity target)
  if(NOT ZORIM_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  foreach(f ${ZORIM_UNITY_ALONE})
    # (a folder's target may take files of its own subfolders)
    string(FIND ${PROJECT_SOURCE_DIR}/${f} ${CMAKE_CURRENT_SOURCE_DIR}/ at)
    if(at EQUAL 0)
      set_source_files_properties(${PROJECT_SOURCE_DIR}/${f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# zorim_library(<folder> [GUI_FREE] [WIDGETS_PRIVATE] [DEPS libs...])
# One static library per subsystem folder; sources are the folder's .cpp files.
# GUI_FREE: the layers below the windows (db, services) build and link with Qt Core alone, so a
# widget header there does not compile. WIDGETS_PRIVATE: the library uses widgets inside but its
# headers name none, so the libraries above it do not get Qt Widgets through it.
function(zorim_library folder)
  cmake_parse_arguments(Z "GUI_FREE;WIDGETS_PRIVATE" "" "DEPS" ${ARGN})
  string(REPLACE "/" "_" name "${folder}")
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(zorim_${name} STATIC ${srcs})
  zorim_unity(zorim_${name})
  target_include_directories(zorim_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(Z_GUI_FREE)
    target_link_libraries(zorim_${name} PUBLIC Qt6::Core ${Z_DEPS})
    target_precompile_headers(zorim_${name} REUSE_FROM zorim_pch_core)
  elseif(Z_WIDGETS_PRIVATE)
    target_link_libraries(zorim_${name} PUBLIC Qt6::Core Qt6::Gui ${Z_DEPS} PRIVATE Qt6::Widgets)
    target_precompile_headers(zorim_${name} REUSE_FROM zorim_pch)
  else()
    target_link_libraries(zorim_${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${Z_DEPS})
    target_precompile_headers(zorim_${name} REUSE_FROM zorim_pch)
  endif()
  set_property(GLOBAL APPEND PROPERTY ZORIM_LIBS zorim_${name})
endfunction()

# A hanging test fails after this many seconds (the slowest takes a few), naming itself.
set(ZORIM_TEST_TIMEOUT 120)
# The same for a whole suite run in one process (cmake/SuiteTests.cmake).
set(ZORIM_SUITE_TIMEOUT 600)

# zorim_suite_tests(<target> <prefix> <gtest filter> <properties>): one ctest test per GoogleTest
# suite of the program whose tests pass the filter, named <prefix><suite>; the suites are listed
# when ctest starts (again after each build of the program).
function(zorim_suite_tests target prefix filter properties)
  string(MD5 key "${prefix}${filter}")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_${key}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(exe [==[$<TARGET_FILE:${target}>]==])
set(prefix [==[${prefix}]==])
set(list_filter [==[${filter}]==])
set(properties [==[${properties}]==])
set(out [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_${key}_suites.cmake]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/SuiteTests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# zorim_test(<folder> [CORE] [LOCK name] [LIBS libs...] [DEPS libs...]) : one GoogleTest program per
# test folder. LIBS: the subsystem libraries the program needs (every one when not given); DEPS:
# others; LOCK: a resource its tests share with each other (ctest runs them one at a time).
# CORE: the program builds and links with Qt Core alone (a QCoreApplication, no widgets, no
# Qt presenter); else it gets a QApplication with the Qt presenter installed and ModalAnswer.
function(zorim_test folder)
  cmake_parse_arguments(Z "CORE" "LOCK" "LIBS;DEPS" ${ARGN})
  string(REPLACE "/" "_" name "${folder}")
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${name} ${srcs})
  zorim_unity(test_${name})
  if(NOT Z_LIBS)
    set(Z_LIBS zorim_all)
  endif()
  if(Z_CORE)
    set(support zorim_testsupport_core)
    set(pch zorim_pch_test_core)
  else()
    set(support zorim_testsupport)
    set(pch zorim_pch_test)
  endif()
  target_link_libraries(test_${name} PRIVATE ${Z_LIBS} ${support} ${Z_DEPS} GTest::gtest Qt6::Test)
  target_compile_options(test_${name} PRIVATE ${ZORIM_TEST_COMPILE_OPTIONS})
  target_precompile_headers(test_${name} REUSE_FROM ${pch})
  # The window-manager tests (suites named ...WmTest, in files named so) run under a real X server
  # with a window manager (label wm: scripts/test.sh runs them with DISPLAY set to the server of
  # scripts/wm-test-server.sh, one at a time); the rest on the offscreen platform.
  file(GLOB wm_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*WmTest.cpp)
  set(offscreen_filter "*")
  if(wm_srcs)
    set(offscreen_filter "-*WmTest.*")
    zorim_suite_tests(test_${name} "${name}." "*WmTest.*"
      "ENVIRONMENT [=[QT_QPA_PLATFORM=xcb]=] LABELS wm RESOURCE_LOCK zorim_wm_display TIMEOUT ${ZORIM_SUITE_TIMEOUT}")
  endif()
  set(lock_property)
  if(Z_LOCK)
    set(lock_property "RESOURCE_LOCK [=[${Z_LOCK}]=]")
  endif()
  zorim_suite_tests(test_${name} "${name}." "${offscreen_filter}"
    "ENVIRONMENT [=[QT_QPA_PLATFORM=offscreen]=] TIMEOUT ${ZORIM_SUITE_TIMEOUT} ${lock_property}")
endfunction()

# Every subsystem library, in the order added (lowest first)
set_property(GLOBAL PROPERTY ZORIM_LIBS "")
