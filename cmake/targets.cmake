# Targets are made from folders, so adding a source file needs no edit here.
include_directories(src tools)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")

add_library(ostrevan_precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(ostrevan_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

if(OSTREVAN_SANITIZE)
    add_library(sanitizer_defaults OBJECT tests/sanitizer_defaults.cpp)
    link_libraries(sanitizer_defaults)
endif()

# Every source under `folders` but the programs' main files.
function(ostrevan_sources result folders)
    list(TRANSFORM folders APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    # A floor may lie inside another's folder.
    list(REMOVE_DUPLICATES sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# ostrevan_library(name folders [libraries it stands on...])
function(ostrevan_library name folders)
    ostrevan_sources(sources "${folders}")
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM ostrevan_precompiled)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# ostrevan_program(name main [libraries...])
function(ostrevan_program name main)
    file(GLOB source CONFIGURE_DEPENDS ${main})
    if(source)
        add_executable(${name} ${source})
        target_precompile_headers(${name} REUSE_FROM ostrevan_precompiled)
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()

function(ostrevan_floor_libraries floors_file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${floors_file})
    file(STRINGS ${floors_file} lines REGEX "^[a-z[]")
    foreach(line IN LISTS lines)
        if(line MATCHES "^\\[(.+)\\]$")
            set(group ${CMAKE_MATCH_1})
            list(APPEND groups ${group})
        else()
            # A line may name several folders, which form one floor.
            string(REPLACE " " ";" folders "${line}")
            list(TRANSFORM folders PREPEND src/)
            list(APPEND folders_of_${group} ${folders})
        endif()
    endforeach()
    foreach(group IN LISTS groups)
        ostrevan_library(ostrevan_${group} "${folders_of_${group}}" ${below})
        set(below ostrevan_${group})
    endforeach()
endfunction()
