# Puts together what the folders declared: the language libraries, pelmo.exe, the program
# folder and the Wine tests (cross build); the resource check (both builds).

get_property(string_fragments GLOBAL PROPERTY PELMO_STRING_FRAGMENTS)
get_property(dialog_fragments GLOBAL PROPERTY PELMO_DIALOG_FRAGMENTS)
get_property(resource_dirs GLOBAL PROPERTY PELMO_RESOURCE_DIRS)
set(lang_dir ${CMAKE_BINARY_DIR}/lang)

# The fragments are UTF-8; the libraries are built from their code-page-1251 copies.
function(pelmo_language_source out_var master fragments)
  set(outputs)
  set(includes "#pragma code_page(1251)\n#include <windows.h>\n#include <commctrl.h>\n")
  foreach(f IN LISTS fragments)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
    string(REPLACE "/" "_" flat ${rel})
    set(out ${lang_dir}/cp1251/${flat})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${lang_dir}/cp1251
      COMMAND iconv -f UTF-8 -t CP1251 ${f} -o ${out}
      DEPENDS ${f} COMMENT "Code page 1251: ${rel}" VERBATIM)
    list(APPEND outputs ${out})
    string(APPEND includes "#include \"${out}\"\n")
  endforeach()
  file(WRITE ${lang_dir}/${master}.new "${includes}")
  configure_file(${lang_dir}/${master}.new ${lang_dir}/${master} COPYONLY)
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

pelmo_language_source(string_sources pmstr07.rc "${string_fragments}")
pelmo_language_source(dialog_sources pmdlg07.rc "${dialog_fragments}")

# The check that every message the code asks for exists and that formats match their callers.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(pelmo_cp1251_strings ALL DEPENDS ${string_sources} ${dialog_sources})
add_test(NAME resource_check
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/lang/check_messages.py
          --source ${PROJECT_SOURCE_DIR} ${string_fragments})
set_tests_properties(resource_check PROPERTIES LABELS native)

if(NOT PELMO_WINDOWS)
  return()
endif()

# ---- cross build ----------------------------------------------------------------------

set(include_flags)
foreach(d IN LISTS resource_dirs)
  list(APPEND include_flags --include-dir=${d})
endforeach()
list(REMOVE_DUPLICATES include_flags)

# Pictures drawn by the folders' scripts (pelmo_pictures): the libraries and the program's
# own resources are compiled after them and again when one changes.
get_property(picture_files GLOBAL PROPERTY PELMO_PICTURE_FILES)
get_property(picture_dirs GLOBAL PROPERTY PELMO_PICTURE_DIRS)
get_property(picture_targets GLOBAL PROPERTY PELMO_PICTURE_TARGETS)
set_source_files_properties(${PROJECT_SOURCE_DIR}/frame/pelmo.rc PROPERTIES
                            OBJECT_DEPENDS "${picture_files}")

function(pelmo_language_library name rc sources)
  set(obj ${lang_dir}/${name}.res.o)
  add_custom_command(OUTPUT ${obj}
    COMMAND ${CMAKE_RC_COMPILER} -c 1251 --include-dir=${PROJECT_SOURCE_DIR} ${include_flags}
            -i ${lang_dir}/${rc} -o ${obj}
    DEPENDS ${lang_dir}/${rc} ${sources} ${picture_files} COMMENT "Resources ${name}" VERBATIM)
  # A resource-only library: no code, no entry point, loadable as a library and as data.
  add_custom_command(OUTPUT ${PELMO_APP_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELMO_APP_DIR}
    COMMAND ${CMAKE_CXX_COMPILER} -shared -nostdlib -Wl,--entry=0 -s ${obj} -o ${PELMO_APP_DIR}/${name}
    DEPENDS ${obj} COMMENT "Language library ${name}" VERBATIM)
  add_custom_target(${name}_lib ALL DEPENDS ${PELMO_APP_DIR}/${name})
  if(picture_targets)
    add_dependencies(${name}_lib ${picture_targets})
  endif()
endfunction()

pelmo_language_library(pmstr07.DLL pmstr07.rc "${string_sources}")
pelmo_language_library(pmdlg07.DLL pmdlg07.rc "${dialog_sources}")
set(language_targets pmstr07.DLL_lib pmdlg07.DLL_lib)

# Files shipped in the program folder. Copied when the source changes; a file the program
# wrote since (PELMO.INI keeps the window position) is newer and stays.
get_property(app_files GLOBAL PROPERTY PELMO_APP_FILES)
set(app_outputs)
foreach(f IN LISTS app_files)
  get_filename_component(fname ${f} NAME)
  add_custom_command(OUTPUT ${PELMO_APP_DIR}/${fname}
    COMMAND ${CMAKE_COMMAND} -E copy ${f} ${PELMO_APP_DIR}/${fname}
    DEPENDS ${f} VERBATIM)
  list(APPEND app_outputs ${PELMO_APP_DIR}/${fname})
endforeach()
add_custom_target(pelmo_app_files ALL DEPENDS ${app_outputs})
string(REPLACE ";" "\n" app_list "${app_files}")
file(WRITE ${CMAKE_BINARY_DIR}/app-files.txt "${app_list}\n")

# The Win32 code, compiled once for the program and its tests.
get_property(win32_sources GLOBAL PROPERTY PELMO_WIN32_SOURCES)
get_property(win32_libs GLOBAL PROPERTY PELMO_WIN32_LIBS)
get_property(entry_source GLOBAL PROPERTY PELMO_ENTRY_SOURCE)
get_property(modules GLOBAL PROPERTY PELMO_MODULES)
set(system_libs comctl32 comdlg32 gdi32 user32 shell32 ole32 oleaut32 uuid winspool msimg32)

add_library(pelmo_win32 OBJECT ${win32_sources})
target_link_libraries(pelmo_win32 PUBLIC pelmo_options ${win32_libs})

add_executable(pelmo WIN32 ${entry_source} $<TARGET_OBJECTS:pelmo_win32>
               ${PROJECT_SOURCE_DIR}/frame/pelmo.rc)
target_link_libraries(pelmo PRIVATE pelmo_options ${win32_libs} ${modules} ${system_libs})
set_target_properties(pelmo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PELMO_APP_DIR})
target_include_directories(pelmo PRIVATE ${picture_dirs})
add_dependencies(pelmo ${language_targets} pelmo_app_files ${picture_targets})

# Wine: a prefix and a virtual display of the build's own, started once for all Wine tests.
set(PELMO_WINE_ENV ${PROJECT_SOURCE_DIR}/cmake/wine-env.sh)
add_test(NAME wine_start COMMAND ${PELMO_WINE_ENV} start ${CMAKE_BINARY_DIR})
add_test(NAME wine_stop COMMAND ${PELMO_WINE_ENV} stop ${CMAKE_BINARY_DIR})
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine LABELS wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine LABELS wine)

get_property(wine_tests GLOBAL PROPERTY PELMO_WINE_TESTS)
foreach(t IN LISTS wine_tests)
  get_property(srcs GLOBAL PROPERTY PELMO_WINE_TEST_${t}_SOURCES)
  get_property(dir GLOBAL PROPERTY PELMO_WINE_TEST_${t}_DIR)
  get_property(libs GLOBAL PROPERTY PELMO_WINE_TEST_${t}_LIBS)
  set(abs)
  foreach(s IN LISTS srcs)
    list(APPEND abs ${dir}/${s})
  endforeach()
  add_executable(${t} ${abs} $<TARGET_OBJECTS:pelmo_win32> ${PROJECT_SOURCE_DIR}/frame/pelmo.rc)
  target_link_libraries(${t} PRIVATE pelmo_options ${win32_libs} ${libs} ${modules} ${system_libs}
                                     ${PELMO_GTEST_MAIN})
  target_compile_definitions(${t} PRIVATE PELMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_include_directories(${t} PRIVATE ${picture_dirs})
  # Tests run from BUILD/testapp, a fresh copy of the program folder (cmake/wine-env.sh).
  set_target_properties(${t} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/wine-tests)
  add_dependencies(${t} pelmo ${language_targets} pelmo_app_files ${picture_targets})
  add_test(NAME ${t} COMMAND ${PELMO_WINE_ENV} run ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/wine-tests/${t}.exe
                             --gtest_brief=1)
  set_tests_properties(${t} PROPERTIES FIXTURES_REQUIRED wine LABELS wine RESOURCE_LOCK wine_display)
endforeach()

# The benchmark program under Wine, built by hand (scripts/wine_benchmarks.sh).
if(PELMO_WINE_BENCHMARKS)
  include(${PROJECT_SOURCE_DIR}/bench/wine_benchmarks.cmake)
endif()
