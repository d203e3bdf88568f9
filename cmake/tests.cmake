enable_testing()

# Tests pay for GoogleTest's headers once, in a precompiled header of their own.
ostrevan_sources(support_sources tests/support)
add_library(test_support OBJECT ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC GTest::gmock)
get_target_property(precompiled ostrevan_precompiled PRECOMPILE_HEADERS)
target_precompile_headers(test_support PRIVATE ${precompiled} <gtest/gtest.h> <gmock/gmock.h>)

# tests/<folder> becomes <folder>_tests, run from the build folder in a few shards side by side. A test that waits
# on the machine's clock for minutes is named in `${folder}_alone` and runs as a ctest test of its own beside the shards.
function(ostrevan_tests folder shards)
    ostrevan_sources(sources tests/${folder})
    add_executable(${folder}_tests ${sources})
    target_precompile_headers(${folder}_tests REUSE_FROM test_support)
    target_link_libraries(${folder}_tests PRIVATE test_support GTest::gtest_main ${ARGN})
    set(filter)
    foreach(alone IN LISTS ${folder}_alone)
        add_test(NAME ${folder}/${alone} COMMAND ${folder}_tests --gtest_brief=1 --gtest_filter=${alone})
        list(APPEND filter ${alone})
    endforeach()
    if(filter)
        list(JOIN filter ":" filter)
        set(filter "--gtest_filter=-${filter}")
    endif()
    foreach(shard RANGE 1 ${shards})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${folder}/${shard} COMMAND ${folder}_tests --gtest_brief=1 ${filter})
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
ostrevan_tests(mapeditor 2 ostrevan_game)
ostrevan_tests(tools 1 ostrevan_bake ostrevan_drive)
# The longest app tests run on their own, beside the shards, so that no shard runs out of time under the sanitizers.
set(app_alone
    SprintRivals.TheThirdRacesTheFirstTwoAndSeesThePointsAndTheTier
    Battles/AtEveryFrameRate.RunsTheSame/sprint1
    Battles/AtEveryFrameRate.RunsTheSame/stage10)
ostrevan_tests(app 16 ostrevan_drive PkgConfig::SERVER)
# The sprint rivals meet on the game server's own program.
add_dependencies(app_tests ostrevan ostrevan-server)

# A journey is a drive script; files whose names begin with an underscore are shared steps. A first line such
# as "# options: --stage stage:1" gives the program its options. A line "# after: NAME" plays on in the data folder
# that journey NAME left, once that has passed; the first journey of such a chain starts from an empty folder.
file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/[a-z]*.drive)
foreach(journey IN LISTS journeys)
    cmake_path(GET journey STEM name)
    file(STRINGS ${journey} after LIMIT_COUNT 1 REGEX "^# after:")
    string(REPLACE "# after:" "" after "${after}")
    string(STRIP "${after}" after)
    set(journey_after_${name} ${after})
    if(after)
        set(journey_continued_${after} ON)
    endif()
endforeach()
foreach(journey IN LISTS journeys)
    cmake_path(GET journey STEM name)
    file(STRINGS ${journey} options LIMIT_COUNT 1 REGEX "^# options:")
    string(REPLACE "# options:" "" options "${options}")
    separate_arguments(options)
    set(first ${name})
    while(journey_after_${first})
        set(first ${journey_after_${first}})
    endwhile()
    set(folder ${CMAKE_BINARY_DIR}/journeys/${first})
    if(journey_continued_${name} OR journey_after_${name})
        list(APPEND options --data-dir ${folder})
    endif()
    add_test(NAME journey/${name} COMMAND ostrevan-drive ${options} ${journey})
    # Two journeys that play on after the same one share its folder, which one game at a time may hold.
    if(journey_continued_${name} OR journey_after_${name})
        set_tests_properties(journey/${name} PROPERTIES RESOURCE_LOCK journeys/${first})
    endif()
    # The drive ends a script quietly where the game quits; a journey that it ends so was not walked to its end.
    set_tests_properties(journey/${name} PROPERTIES FAIL_REGULAR_EXPRESSION "the game asked to quit")
    if(journey_continued_${name})
        set_tests_properties(journey/${name} PROPERTIES FIXTURES_SETUP journey_${name})
    endif()
    if(journey_after_${name})
        set_tests_properties(journey/${name} PROPERTIES FIXTURES_REQUIRED journey_${journey_after_${name}})
    elseif(journey_continued_${name})
        add_test(NAME journey/${name}/empty COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder})
        set_tests_properties(journey/${name}/empty PROPERTIES FIXTURES_SETUP journey_${name}_empty)
        set_tests_properties(journey/${name} PROPERTIES FIXTURES_REQUIRED journey_${name}_empty)
    endif()
endforeach()

# A recorded fight plays back with the options of its first line, and fails where the battle parts from the record.
file(GLOB fights CONFIGURE_DEPENDS tests/fights/*.fight)
foreach(fight IN LISTS fights)
    cmake_path(GET fight STEM name)
    file(STRINGS ${fight} options LIMIT_COUNT 1 REGEX "^# options:")
    string(REPLACE "# options:" "" options "${options}")
    separate_arguments(options)
    set(script ${CMAKE_BINARY_DIR}/fights/${name}.drive)
    file(WRITE ${script} "replay ${fight}\n")
    add_test(NAME fight/${name} COMMAND ostrevan-drive ${options} ${script})
endforeach()

# The road: from an empty data folder the bot wins every stage once and climbs the tower, on five seeds side by side.
# With 200 stages and the tower's 100 floors a road takes about 600 s in the release build, five side by side, and
# longer on a loaded machine, so the road has a time-out of its own above the suite's. The
# journeys road_chapter1 to 3 play the first three chapters by taps instead, one after another in one data folder, in
# about 45, 60 and 50 s under the sanitizers.
# With stages 1 to 20 and the tower's 100 floors a road took about 80 s in the release build and 400 s under the
# sanitizers; ten times the stages would take the sanitizers' road past the time-out, so it runs in the release build.
if(NOT OSTREVAN_SANITIZE)
    foreach(seed RANGE 1 5)
        add_test(NAME road/seed_${seed}
                 COMMAND ostrevan-drive --size 640x360 --seed ${seed} ${CMAKE_SOURCE_DIR}/tests/road/road.drive)
        set_tests_properties(road/seed_${seed} PROPERTIES TIMEOUT 1800)
    endforeach()
endif()

ostrevan_sources(bench_sources bench)
add_executable(ostrevan-bench ${bench_sources} tests/support/allocation_counter.cpp)
target_include_directories(ostrevan-bench PRIVATE tests)
target_precompile_headers(ostrevan-bench REUSE_FROM ostrevan_precompiled)
target_link_libraries(ostrevan-bench PRIVATE ostrevan_drive PkgConfig::SERVER benchmark::benchmark_main)
