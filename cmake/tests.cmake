# The tests and the benchmarks.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(tovalee_tests ${test_sources})
target_include_directories(tovalee_tests PRIVATE tests)
target_link_libraries(tovalee_tests PRIVATE ${LAYERS} GTest::gmock GTest::gtest_main)
target_precompile_headers(tovalee_tests PRIVATE tests/support/precompiled.h)
if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
    target_compile_definitions(tovalee_tests PRIVATE TOVALEE_EMULATOR="${emulator}")
endif()
# Test bodies gain nothing from optimisation, and it triples their compile time.
# An expectation is an if-else inside, which an unbraced condition around it makes ambiguous to g++ alone.
target_compile_options(tovalee_tests PRIVATE -O0 -Wno-dangling-else)

# Each test gets a process of its own, since the game has static state. Suites named Long... carry the label "long".
# The graphics driver keeps no cache of compiled shaders for tests: a test reads nothing that an earlier run left in
# the user's home, and the thread that would fill the cache as a test exits trips the leak checker's own tracer.
set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set(no_shader_cache MESA_SHADER_CACHE_DISABLE=true)
gtest_discover_tests(tovalee_tests ${discovery} TEST_FILTER "-Long*:WindowTest.*" PROPERTIES TIMEOUT 180
    ENVIRONMENT "${no_shader_cache}")
# A real window brings the graphics driver's threads, among which the leak checker's own tracer now and then crashes
# at exit; what the driver keeps is no leak of ours.
gtest_discover_tests(tovalee_tests ${discovery} TEST_FILTER "WindowTest.*" PROPERTIES TIMEOUT 180
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;${no_shader_cache}")
gtest_discover_tests(tovalee_tests ${discovery} TEST_FILTER "Long*" PROPERTIES TIMEOUT 1200 LABELS long
    ENVIRONMENT "${no_shader_cache}")

file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(tovalee_bench EXCLUDE_FROM_ALL ${bench_sources} tests/support/sandbox.cpp tests/support/allocations.cpp)
target_include_directories(tovalee_bench PRIVATE bench tests)
target_link_libraries(tovalee_bench PRIVATE ${LAYERS} benchmark::benchmark benchmark::benchmark_main)
target_precompile_headers(tovalee_bench PRIVATE src/platform/precompiled.h <benchmark/benchmark.h>)
