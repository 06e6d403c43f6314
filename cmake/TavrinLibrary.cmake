# tavrin_add_folder(DIR): adds DIR (relative to the current source folder) when it has a
# CMakeLists.txt and TAVRIN_ONLY is empty or names it.
function(tavrin_add_folder dir)
  get_filename_component(leaf ${dir} NAME)
  if(TAVRIN_ONLY AND NOT leaf IN_LIST TAVRIN_ONLY)
    return()
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# add_tavrin_library(NAME [SHARED] SOURCES ... DEPENDS ...)
# One library per code folder; DEPENDS names exactly what it may use, so a folder cannot reach
# another that it does not declare.
function(add_tavrin_library name)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(ARG_SHARED OR TAVRIN_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
  if(ARG_PRIVATE_DEPENDS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TAVRIN_LAYER_LIBRARIES ${name})
endfunction()

# tavrin_write_layers(FILE): writes each project library's sources and declared links, for the
# test that checks every include of another library's header against the declared links.
function(tavrin_write_layers file)
  get_property(libs GLOBAL PROPERTY TAVRIN_LAYER_LIBRARIES)
  set(out "set(TAVRIN_LAYER_LIBRARIES \"${libs}\")\n")
  foreach(lib ${libs})
    get_target_property(dir ${lib} SOURCE_DIR)
    get_target_property(type ${lib} TYPE)
    set(sources)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(raw ${lib} SOURCES)
      foreach(s ${raw})
        if(NOT IS_ABSOLUTE ${s})
          set(s ${dir}/${s})
        endif()
        if(s MATCHES "\\.(cpp|h)$" AND EXISTS ${s})
          list(APPEND sources ${s})
        endif()
      endforeach()
      get_target_property(links ${lib} LINK_LIBRARIES)
    else()
      set(links)
    endif()
    get_target_property(ilinks ${lib} INTERFACE_LINK_LIBRARIES)
    set(all)
    foreach(l ${links} ${ilinks})
      if(l AND NOT l MATCHES "-NOTFOUND$" AND NOT l MATCHES "^\\$<")
        list(APPEND all ${l})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES all)
    string(APPEND out "set(LIB_${lib}_DIR \"${dir}\")\n")
    string(APPEND out "set(LIB_${lib}_SOURCES \"${sources}\")\n")
    string(APPEND out "set(LIB_${lib}_LINKS \"${all}\")\n")
  endforeach()
  file(WRITE ${file} "${out}")
endfunction()

# tavrin_test_extra(VAR): the sources every test and demo program adds in this build (the
# sanitizers' options in a sanitizer build).
function(tavrin_test_extra var)
  set(extra)
  if(TAVRIN_SANITIZE)
    set(extra ${CMAKE_SOURCE_DIR}/cmake/asan_options.cpp)
  endif()
  set(${var} ${extra} PARENT_SCOPE)
endfunction()

# add_tavrin_test(NAME [GUI] [SERVER] [FULL_RUN FILTER] SOURCES ... DEPENDS ...): a GoogleTest program run by ctest,
# headless. FULL_RUN: the cases FILTER selects (the long property runs) also run with all their
# documents (TAVRIN_PROPERTY_FULL=1, on each engine the program runs on), only in the
# configuration Full: ctest -C Full -L full. SERVER runs its cases a second time on the test server (names "server:..."), with
# TAVRIN_ENGINE=server (TAVRIN_SERVER_EVERY=ON: every program, to see which meet a difference). Sanitizer builds link cmake/asan_options.cpp (stack-use-after-return on;
# GUI tests without leak checks).
function(add_tavrin_test name)
  cmake_parse_arguments(ARG "GUI;SERVER" "FULL_RUN" "SOURCES;DEPENDS" ${ARGN})
  tavrin_test_extra(extra)
  add_executable(${name} ${ARG_SOURCES} ${extra})
  if(ARG_FULL_RUN)
    add_test(NAME full:${name} CONFIGURATIONS Full COMMAND ${name} --gtest_filter=${ARG_FULL_RUN})
    set_tests_properties(full:${name} PROPERTIES LABELS full
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVRIN_PROPERTY_FULL=1")
    if((ARG_SERVER OR TAVRIN_SERVER_EVERY) AND TAVRIN_SERVER_TESTS)
      add_test(NAME server-full:${name} CONFIGURATIONS Full COMMAND ${name} --gtest_filter=${ARG_FULL_RUN})
      set_tests_properties(server-full:${name} PROPERTIES LABELS full FIXTURES_REQUIRED pgserver
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVRIN_PROPERTY_FULL=1;TAVRIN_ENGINE=server")
    endif()
  endif()
  if(ARG_GUI)
    target_compile_definitions(${name} PRIVATE TAVRIN_GUI_TEST)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    TAVRIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TAVRIN_STAGE_DIR="${TAVRIN_STAGE_DIR}")
  set_target_properties(${name} PROPERTIES BUILD_RPATH "${TAVRIN_STAGE_DIR}")
  # One value per property: this CMake's test discovery splits a list given as a property value.
  # The server copy names its engine alone; the test support knows the server's state file.
  # With the server tests, the file tests record their statements for the server's check of them.
  if(TAVRIN_SERVER_TESTS)
    gtest_discover_tests(${name}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 ENVIRONMENT_MODIFICATION "TAVRIN_SQL_RECORD=set:${TAVRIN_SQL_RECORD_DIR}"
                 FIXTURES_REQUIRED sqltexts
      DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${name}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  endif()
  if((ARG_SERVER OR TAVRIN_SERVER_EVERY) AND TAVRIN_SERVER_TESTS)
    gtest_discover_tests(${name}
      TEST_PREFIX "server:"
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 ENVIRONMENT_MODIFICATION "TAVRIN_ENGINE=set:server"
                 FIXTURES_REQUIRED pgserver
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
