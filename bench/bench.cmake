# Benchmarks: built with everything else, run by hand (see bench/README.md).
find_package(benchmark QUIET)
if(NOT benchmark_FOUND)
  message(STATUS "Google Benchmark not found: benchmarks are not built")
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Test)

set(VEXA_BENCH_OUT ${CMAKE_BINARY_DIR}/bench)

add_library(vexabench_home STATIC ${CMAKE_SOURCE_DIR}/bench/FirstRunHome.cpp ${CMAKE_SOURCE_DIR}/bench/FirstRunHome.h)
target_include_directories(vexabench_home PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vexabench_home PUBLIC Qt6::Core)

function(vexa_bench name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE vexabench_home)
  target_compile_definitions(${name} PRIVATE VEXA_BUNDLE_DIR="${VEXA_BUNDLE}")
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VEXA_BENCH_OUT})
endfunction()

# Start-up: the program's own, and the floor of an empty Qt main window.
vexa_bench(vexa_startup ${CMAKE_SOURCE_DIR}/bench/startup_program.cpp ${CMAKE_SOURCE_DIR}/bench/QuitWhenIdle.h)
target_link_libraries(vexa_startup PRIVATE vexacore)
vexa_bench(vexa_startup_baseline ${CMAKE_SOURCE_DIR}/bench/startup_baseline.cpp ${CMAKE_SOURCE_DIR}/bench/QuitWhenIdle.h)
target_link_libraries(vexa_startup_baseline PRIVATE Qt6::Widgets)

vexa_bench(vexa_bench_window
  ${CMAKE_SOURCE_DIR}/bench/window_bench.cpp
  ${CMAKE_SOURCE_DIR}/bench/WindowSession.cpp ${CMAKE_SOURCE_DIR}/bench/WindowSession.h
  ${CMAKE_SOURCE_DIR}/bench/EventClock.h)
target_link_libraries(vexa_bench_window PRIVATE vexacore benchmark::benchmark Qt6::Test)

# The font readers come with fonts/; until then this benchmark waits.
find_package(Freetype QUIET)
if(EXISTS ${CMAKE_SOURCE_DIR}/fonts/FontTables.h AND Freetype_FOUND)
  vexa_bench(vexa_bench_fonts ${CMAKE_SOURCE_DIR}/bench/font_tables_bench.cpp)
  target_link_libraries(vexa_bench_fonts PRIVATE vexacore benchmark::benchmark Freetype::Freetype)
endif()
