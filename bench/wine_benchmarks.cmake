# The benchmark program of the cross build (PELMO_WINE_BENCHMARKS), run by hand under Wine by
# scripts/wine_benchmarks.sh: the native benchmarks of the calculations that need nothing of
# the native test folders, those of this folder, and the detailing sheets repainted through
# GDI. Linked as the Wine tests are, with the whole Win32 program but its entry point, and
# run from the copy of the program folder, so that the calculations call armdll.dll.
find_package(benchmark REQUIRED)
add_executable(wine_benchmarks
  ${PROJECT_SOURCE_DIR}/beam/abeam_benchmark.cpp
  ${PROJECT_SOURCE_DIR}/beam/ebeam_benchmark.cpp
  ${PROJECT_SOURCE_DIR}/beam/defl_benchmark.cpp
  ${PROJECT_SOURCE_DIR}/column/column_benchmark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/single_span_benchmark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_benchmark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_benchmark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_repaint_benchmark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/results_page_benchmark.cpp
  ${PROJECT_SOURCE_DIR}/frame/wine_harness_win32.cpp
  ${PROJECT_SOURCE_DIR}/cmake/benchmark_main.cpp
  $<TARGET_OBJECTS:pelmo_win32>
  ${PROJECT_SOURCE_DIR}/frame/pelmo.rc)
target_link_libraries(wine_benchmarks PRIVATE pelmo_options ${win32_libs}
  abeam_core ebeam_core defl_core psbeam_core column_calc resistance_core local_core
  detailing_core frame_test_support ${modules} ${system_libs} benchmark::benchmark
  ${PELMO_GTEST})  # the shared case builders' headers include the test kit's
# The messages are read from the build's code-page-1251 copies, through Wine's drive Z:.
target_compile_definitions(wine_benchmarks PRIVATE PELMO_BINARY_DIR="Z:${CMAKE_BINARY_DIR}")
target_include_directories(wine_benchmarks PRIVATE ${picture_dirs})
set_target_properties(wine_benchmarks PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/wine-bench)
add_dependencies(wine_benchmarks pelmo ${language_targets} pelmo_app_files pelmo_cp1251_strings
                 ${picture_targets})
