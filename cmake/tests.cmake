enable_testing()

# Tests pay for GoogleTest's headers once, in a precompiled header of their own.
ostrevan_sources(support_sources tests/support)
add_library(test_support OBJECT ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC GTest::gmock)
get_target_property(precompiled ostrevan_precompiled PRECOMPILE_HEADERS)
target_precompile_headers(test_support PRIVATE ${precompiled} <gtest/gtest.h> <gmock/gmock.h>)

# tests/<folder> becomes <folder>_tests, run from the build folder in a few shards side by side.
function(ostrevan_tests folder shards)
    ostrevan_sources(sources tests/${folder})
    add_executable(${folder}_tests ${sources})
    target_precompile_headers(${folder}_tests REUSE_FROM test_support)
    target_link_libraries(${folder}_tests PRIVATE test_support GTest::gtest_main ${ARGN})
    foreach(shard RANGE 1 ${shards})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${folder}/${shard} COMMAND ${folder}_tests --gtest_brief=1)
        set_tests_properties(${folder}/${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

ostrevan_tests(engine 2 ostrevan_engine PkgConfig::SERVER)
ostrevan_tests(core 1 ostrevan_core)
ostrevan_tests(player 2 ostrevan_server PkgConfig::SERVER)
ostrevan_tests(server 1 ostrevan_server PkgConfig::SERVER)
ostrevan_tests(battle 4 ostrevan_game)
ostrevan_tests(outgame 1 ostrevan_game)
ostrevan_tests(tools 1 ostrevan_bake ostrevan_drive)
ostrevan_tests(app 4 ostrevan_drive)
add_dependencies(app_tests ostrevan)

# A journey is a drive script; files whose names begin with an underscore are shared steps. A first line such
# as "# options: --stage stage:1" gives the program its options.
file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/[a-z]*.drive)
foreach(journey IN LISTS journeys)
    cmake_path(GET journey STEM name)
    file(STRINGS ${journey} options LIMIT_COUNT 1 REGEX "^# options:")
    string(REPLACE "# options:" "" options "${options}")
    separate_arguments(options)
    add_test(NAME journey/${name} COMMAND ostrevan-drive ${options} ${journey})
endforeach()

ostrevan_sources(bench_sources bench)
add_executable(ostrevan-bench ${bench_sources} tests/support/allocation_counter.cpp)
target_include_directories(ostrevan-bench PRIVATE tests)
target_precompile_headers(ostrevan-bench REUSE_FROM ostrevan_precompiled)
target_link_libraries(ostrevan-bench PRIVATE ostrevan_drive PkgConfig::SERVER benchmark::benchmark_main)
