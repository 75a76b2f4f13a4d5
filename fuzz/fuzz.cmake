# libFuzzer targets for the font table readers and the whole-font check. They
# need clang's fuzzer and sanitizer run-times, so a build with any other
# compiler skips them.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  return()
endif()

set(VEXA_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -g)

# The readers, the check and only what they use, instrumented.
add_library(vexa_font_readers_fuzz OBJECT
  ${CMAKE_SOURCE_DIR}/fonts/AnsiText.cpp
  ${CMAKE_SOURCE_DIR}/fonts/FontCheck.cpp
  ${CMAKE_SOURCE_DIR}/fonts/FontImage.cpp
  ${CMAKE_SOURCE_DIR}/fonts/FontTables.cpp
  ${CMAKE_SOURCE_DIR}/fonts/FontNameTable.cpp
  ${CMAKE_SOURCE_DIR}/fonts/FontOS2Table.cpp
  ${CMAKE_SOURCE_DIR}/fuzz/FuzzInput.cpp)
set_target_properties(vexa_font_readers_fuzz PROPERTIES AUTOMOC OFF)
target_include_directories(vexa_font_readers_fuzz PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(vexa_font_readers_fuzz PUBLIC ${VEXA_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_libraries(vexa_font_readers_fuzz PUBLIC Qt6::Core)

foreach(target font_name font_os2 font_check)
  add_executable(fuzz_${target} ${CMAKE_SOURCE_DIR}/fuzz/fuzz_${target}.cpp)
  set_target_properties(fuzz_${target} PROPERTIES AUTOMOC OFF)
  target_link_libraries(fuzz_${target} PRIVATE vexa_font_readers_fuzz)
  target_link_options(fuzz_${target} PRIVATE ${VEXA_FUZZ_FLAGS} -fsanitize=fuzzer)
endforeach()
