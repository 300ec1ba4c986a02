# One static library per folder of the tree (or per few folders the build order welds together); sources are
# picked up by glob so a new file needs no edit here.

set(DOGFLOW_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12's optimiser reports false positives inside the standard library's string code.
  list(APPEND DOGFLOW_WARNINGS -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()
set(DOGFLOW_CXX_FLAGS -ffp-contract=off -fno-fast-math)
if(DOGFLOW_SANITIZE)
  list(APPEND DOGFLOW_CXX_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(DOGFLOW_FUZZ)
  # Coverage feedback from every library, not only the fuzz harnesses. With coverage sections beside it, clang 14
  # cannot place the function sanitizer's prologue data of coroutine frames ("Cannot represent a difference across
  # sections"): that check is off for the whole fuzz build.
  list(APPEND DOGFLOW_CXX_FLAGS -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# Turns "engine/math" into "dogflow_engine_math".
function(dogflow_target_name out path)
  string(REPLACE "/" "_" name "${path}")
  set(${out} "dogflow_${name}" PARENT_SCOPE)
endfunction()

function(dogflow_apply_flags target)
  target_compile_options(${target} PRIVATE ${DOGFLOW_WARNINGS} ${DOGFLOW_CXX_FLAGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# dogflow_library(name [FOLDERS folder...] [DEPS library...] [SYSTEM target...]): one static library over the
# sources of its folders (the folder named like it unless FOLDERS says otherwise). DEPS lists exactly the
# libraries its files include, each declared before it; scripts/check-layers reads these calls.
function(dogflow_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;SYSTEM" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS "${name}")
  endif()
  dogflow_target_name(target "${name}")
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.hpp")
    list(APPEND sources ${folder_sources})
    set_property(GLOBAL PROPERTY DOGFLOW_OWNER_${folder} "${name}")
  endforeach()
  add_library(${target} STATIC ${sources})
  if(NOT sources)
    # A folder not written yet still links, so dependants can name it.
    file(WRITE "${CMAKE_BINARY_DIR}/empty/${target}.cpp" "")
    target_sources(${target} PRIVATE "${CMAKE_BINARY_DIR}/empty/${target}.cpp")
  endif()
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  dogflow_apply_flags(${target})
  foreach(dep IN LISTS ARG_DEPS)
    dogflow_target_name(dep_target "${dep}")
    target_link_libraries(${target} PUBLIC ${dep_target})
  endforeach()
  target_link_libraries(${target} PUBLIC ${ARG_SYSTEM} Threads::Threads)
endfunction()

# dogflow_link_layers(target library...): a program links those libraries and what they pull in.
function(dogflow_link_layers target)
  foreach(name IN LISTS ARGN)
    dogflow_target_name(link_target "${name}")
    target_link_libraries(${target} PRIVATE ${link_target})
  endforeach()
endfunction()

# The library whose folder is path or holds it ("game/tap" -> game).
function(dogflow_owner out path)
  set(folder "${path}")
  while(folder)
    get_property(name GLOBAL PROPERTY DOGFLOW_OWNER_${folder})
    if(name)
      set(${out} "${name}" PARENT_SCOPE)
      return()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  message(FATAL_ERROR "${path} lies in no library's folder")
endfunction()

# Above the engine, tests and benchmarks drive their layers through the headless harness of engine/app.
function(dogflow_link_layers_with_harness target)
  set(layers ${ARGN})
  foreach(layer IN LISTS ARGN)
    if(NOT layer MATCHES "^engine/")
      list(APPEND layers engine/app)
      break()
    endif()
  endforeach()
  dogflow_link_layers(${target} ${layers})
endfunction()

# dogflow_test_suite(folder [LAYERS library...]): every .cpp under tests/<folder> becomes one GoogleTest program,
# linking the library the folder mirrors unless LAYERS names others.
function(dogflow_test_suite path)
  cmake_parse_arguments(ARG "" "" "LAYERS" ${ARGN})
  if(NOT ARG_LAYERS)
    dogflow_owner(ARG_LAYERS "${path}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${path}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "${path}")
  add_executable(test_${name} ${sources})
  dogflow_apply_flags(test_${name})
  dogflow_link_layers_with_harness(test_${name} ${ARG_LAYERS})
  target_link_libraries(test_${name} PRIVATE dogflow_test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "DOGFLOW_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# dogflow_benchmark(name layer): bench/<name>.cpp as one Google Benchmark program linking the layer it measures.
function(dogflow_benchmark name layer)
  add_executable(bench_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  dogflow_apply_flags(bench_${name})
  dogflow_link_layers_with_harness(bench_${name} ${layer})
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark_main)
endfunction()

# dogflow_link_sanitizer_support(): in a sanitizer build, every executable of every folder links
# cmake/sanitizer_support.cpp (the leak checker's options and suppressions, run-time libraries kept loaded). Called
# once all targets are declared; no library of the product holds it.
function(dogflow_link_sanitizer_support)
  if(NOT DOGFLOW_SANITIZE)
    return()
  endif()
  add_library(dogflow_sanitizer_support OBJECT "${PROJECT_SOURCE_DIR}/cmake/sanitizer_support.cpp")
  dogflow_apply_flags(dogflow_sanitizer_support)
  target_compile_definitions(dogflow_sanitizer_support PRIVATE
                             DOGFLOW_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/scripts/lsan-suppressions.txt")
  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_link_libraries(${target} PRIVATE dogflow_sanitizer_support)
      endif()
    endforeach()
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
