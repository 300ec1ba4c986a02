# One static library per folder of the tree; sources are picked up by glob so a new file needs no edit here.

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

set(DOGFLOW_LIBRARIES "" CACHE INTERNAL "")

# Turns "engine/math" into "dogflow_engine_math".
function(dogflow_target_name out path)
  string(REPLACE "/" "_" name "${path}")
  set(${out} "dogflow_${name}" PARENT_SCOPE)
endfunction()

function(dogflow_apply_flags target)
  target_compile_options(${target} PRIVATE ${DOGFLOW_WARNINGS} ${DOGFLOW_CXX_FLAGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# dogflow_library(folder [DEPS folder...] [SYSTEM target...])
function(dogflow_library path)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM" ${ARGN})
  dogflow_target_name(target "${path}")
  file(GLOB sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/${path}/*.cpp" "${PROJECT_SOURCE_DIR}/${path}/*.hpp")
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
  set(DOGFLOW_LIBRARIES ${DOGFLOW_LIBRARIES} ${target} CACHE INTERNAL "")
endfunction()

# The toolkit and the mesh library reach back into the game at a few fixed points; every library links as one
# rescanned group so those references resolve whatever the order. Programs link dogflow_all.
function(dogflow_link_cycle)
  list(JOIN DOGFLOW_LIBRARIES "," members)
  add_library(dogflow_all INTERFACE)
  target_link_libraries(dogflow_all INTERFACE "$<LINK_GROUP:RESCAN,${members}>")
endfunction()

# dogflow_test_suite(folder): every .cpp under tests/<folder> becomes one GoogleTest program.
function(dogflow_test_suite path)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${path}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "${path}")
  add_executable(test_${name} ${sources})
  dogflow_apply_flags(test_${name})
  target_link_libraries(test_${name} PRIVATE dogflow_all dogflow_test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "DOGFLOW_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# dogflow_benchmark(name file.cpp): one Google Benchmark program under bench/.
function(dogflow_benchmark name)
  add_executable(bench_${name} ${ARGN})
  dogflow_apply_flags(bench_${name})
  target_link_libraries(bench_${name} PRIVATE dogflow_all benchmark::benchmark_main)
endfunction()
