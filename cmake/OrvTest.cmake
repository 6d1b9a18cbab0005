# orv_add_test(NAME SOURCES src... [LIBS lib...]): one GoogleTest program, its cases known to CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

function(orv_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    # Unit tests of the platform reach its inner classes, not only its public API.
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform)
    target_compile_definitions(${name} PRIVATE ORV_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               ORV_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
    # Cases of a parameterised test are named by their index: their values print as raw bytes.
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
