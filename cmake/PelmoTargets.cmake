# Functions that every folder uses to declare its code, resources and tests.

add_library(pelmo_options INTERFACE)
# Headers the build writes (frame/mode_numbers.h from modes/mode_table.inc) lie beside the
# sources' own paths.
set(PELMO_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
target_include_directories(pelmo_options INTERFACE ${PROJECT_SOURCE_DIR} ${PELMO_GENERATED_DIR})
target_compile_options(pelmo_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers
  $<$<CXX_COMPILER_ID:GNU>:-Wno-format-truncation>)  # bounded buffers cut on purpose
if(PELMO_WERROR)
  target_compile_options(pelmo_options INTERFACE -Werror)
endif()
if(PELMO_WINDOWS)
  # ANSI program; C99 formatting so that exponents have two digits as on every other target.
  target_compile_definitions(pelmo_options INTERFACE
    _WIN32_WINNT=0x0601 WINVER=0x0601 __USE_MINGW_ANSI_STDIO=1 STRICT)
  target_link_options(pelmo_options INTERFACE -static -static-libgcc -static-libstdc++)
elseif(PELMO_FUZZ)
  # Every portable library instrumented for the fuzzer; only the targets link its runtime.
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz build needs clang (scripts/build.sh fuzz)")
  endif()
  target_compile_options(pelmo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                 -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(pelmo_options INTERFACE -fsanitize=address,undefined)
elseif(PELMO_SANITIZE)
  target_compile_options(pelmo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(pelmo_options INTERFACE -fsanitize=address,undefined)
endif()

if(PELMO_WINDOWS)
  # GoogleTest from Debian's sources, cross-compiled with the posix thread model.
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(PELMO_GTEST gtest)
  set(PELMO_GTEST_MAIN gtest_main)
elseif(NOT PELMO_FUZZ)
  find_package(GTest REQUIRED)
  set(PELMO_GTEST GTest::gtest)
  set(PELMO_GTEST_MAIN GTest::gtest_main)
  if(PELMO_BENCHMARKS)
    find_package(benchmark REQUIRED)
  endif()
endif()

# The program folder as it ships: pelmo.exe, the libraries, the configuration and data files.
set(PELMO_APP_DIR ${CMAKE_BINARY_DIR}/pelmo)

# pelmo_core(<name> <sources>... [LIBS <libs>...])
# Portable standard C++ without windows.h: built in both configurations.
function(pelmo_core name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PUBLIC pelmo_options ${ARG_LIBS})
endfunction()

# pelmo_win32(<sources>... [LIBS <libs>...])
# Win32 code of the program: cross build only. All of it goes into pelmo.exe and, but for
# the entry point, into every Wine test program, so that tests drive the real windows.
function(pelmo_win32)
  if(NOT PELMO_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  foreach(src IN LISTS ARG_UNPARSED_ARGUMENTS)
    set_property(GLOBAL APPEND PROPERTY PELMO_WIN32_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${src})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PELMO_WIN32_LIBS ${ARG_LIBS})
endfunction()

# pelmo_native_test(<name> <sources>... [LIBS <libs>...])
# A GoogleTest program of the native build, run by CTest.
function(pelmo_native_test name)
  if(PELMO_WINDOWS OR PELMO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE pelmo_options ${ARG_LIBS} ${PELMO_GTEST_MAIN})
  target_compile_definitions(${name} PRIVATE PELMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             PELMO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # The tests read the messages from the build's code-page-1251 copies of the fragments.
  add_dependencies(${name} pelmo_cp1251_strings)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES LABELS native)
endfunction()

# pelmo_fuzz_target(<name> <sources>... [LIBS <libs>...])
# A libFuzzer program of the fuzz build. Its seeds are BUILD/fuzz-seeds/<name>/ (written by
# fuzz/make_seeds.cpp); fuzz/run_fuzzers.sh runs every target listed in BUILD/fuzz-targets.txt.
function(pelmo_fuzz_target name)
  if(NOT PELMO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE pelmo_options ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(${name} PRIVATE PELMO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # The targets read the messages from the build's code-page-1251 copies of the fragments.
  add_dependencies(${name} pelmo_cp1251_strings)
  set_property(GLOBAL APPEND PROPERTY PELMO_FUZZ_TARGETS ${name})
endfunction()

# pelmo_benchmark(<name> <sources>... [LIBS <libs>...])
# A Google Benchmark program of the native build; built, not run by the tests.
function(pelmo_benchmark name)
  if(PELMO_WINDOWS OR PELMO_FUZZ OR NOT PELMO_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS} ${PROJECT_SOURCE_DIR}/cmake/benchmark_main.cpp)
  target_link_libraries(${name} PRIVATE pelmo_options ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE PELMO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # The benchmarks read the messages from the build's code-page-1251 copies of the fragments.
  add_dependencies(${name} pelmo_cp1251_strings)
endfunction()

# pelmo_wine_test(<name> <sources>... [LIBS <libs>...])
# A GoogleTest program of the cross build with the whole Win32 program linked in (not its
# entry point), run under Wine on the build's own display and prefix.
function(pelmo_wine_test name)
  if(NOT PELMO_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY PELMO_WINE_TESTS ${name})
  set_property(GLOBAL PROPERTY PELMO_WINE_TEST_${name}_SOURCES ${ARG_UNPARSED_ARGUMENTS})
  set_property(GLOBAL PROPERTY PELMO_WINE_TEST_${name}_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY PELMO_WINE_TEST_${name}_LIBS ${ARG_LIBS})
endfunction()

# pelmo_resources(STRINGS <file>... DIALOGS <file>...)
# Resource fragments of a folder, in UTF-8, for the Russian language libraries: STRINGTABLE
# blocks go into pmstr07.DLL, dialogs, menus, bitmaps and icons into pmdlg07.DLL.
function(pelmo_resources)
  cmake_parse_arguments(ARG "" "" "STRINGS;DIALOGS" ${ARGN})
  foreach(f IN LISTS ARG_STRINGS)
    set_property(GLOBAL APPEND PROPERTY PELMO_STRING_FRAGMENTS ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  foreach(f IN LISTS ARG_DIALOGS)
    set_property(GLOBAL APPEND PROPERTY PELMO_DIALOG_FRAGMENTS ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PELMO_RESOURCE_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# pelmo_app_file(<file>... [DEST <name>])
# Files shipped in the program folder (configuration, units, data). A file the program has
# changed since (PELMO.INI keeps the window position) is not overwritten by a rebuild.
function(pelmo_app_file)
  foreach(f IN LISTS ARGN)
    get_filename_component(fname ${f} NAME)
    set_property(GLOBAL APPEND PROPERTY PELMO_APP_FILES ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
endfunction()

function(pelmo_finish)
  include(${PROJECT_SOURCE_DIR}/cmake/PelmoFinish.cmake)
endfunction()

# pelmo_entry(<source>): the program's entry point (WinMain), linked into pelmo.exe only.
function(pelmo_entry src)
  if(PELMO_WINDOWS)
    set_property(GLOBAL PROPERTY PELMO_ENTRY_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/${src})
  endif()
endfunction()

# pelmo_module(<name> <sources>... [DEF <file>] [LIBS <libs>...])
# One of our own DLLs (the grid control, the data tips, the reinforcement library), built in
# the cross build and put in the program folder.
function(pelmo_module name)
  if(NOT PELMO_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DEF;OUTPUT_NAME" "LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_UNPARSED_ARGUMENTS})
  if(ARG_DEF)
    target_sources(${name} PRIVATE ${ARG_DEF})
  endif()
  target_link_libraries(${name} PRIVATE pelmo_options ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${PELMO_APP_DIR})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME} SUFFIX "")
  endif()
  set_property(GLOBAL APPEND PROPERTY PELMO_MODULES ${name})
endfunction()

# pelmo_pictures(SCRIPT <script.py>)
# Pictures drawn by a script of the folder (on lang/picture_kit.py) into
# build/pictures/<folder>/, a folder the resource compiler searches for bitmaps and icons.
function(pelmo_pictures)
  if(NOT PELMO_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SCRIPT" "" ${ARGN})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" flat ${folder})
  set(out_dir ${CMAKE_BINARY_DIR}/pictures/${folder})
  set(script ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCRIPT})
  execute_process(COMMAND ${Python3_EXECUTABLE} ${script} --list
                  OUTPUT_VARIABLE names RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${script} --list failed")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  set(outputs)
  foreach(n IN LISTS names)
    list(APPEND outputs ${out_dir}/${n})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${script} ${out_dir}
    DEPENDS ${script} ${PROJECT_SOURCE_DIR}/lang/picture_kit.py
    COMMENT "Pictures of ${folder}" VERBATIM)
  add_custom_target(pictures_${flat} ALL DEPENDS ${outputs})
  set_property(GLOBAL APPEND PROPERTY PELMO_RESOURCE_DIRS ${out_dir})
  set_property(GLOBAL APPEND PROPERTY PELMO_PICTURE_DIRS ${out_dir})
  set_property(GLOBAL APPEND PROPERTY PELMO_PICTURE_FILES ${outputs})
  set_property(GLOBAL APPEND PROPERTY PELMO_PICTURE_TARGETS pictures_${flat})
endfunction()
