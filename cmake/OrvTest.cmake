# orv_add_test(NAME SOURCES src... [LIBS lib...]): one GoogleTest program, its cases known to CTest.
# A test of a platform layer links that layer's static library (orv_kernel, orv_gdi, orv_user ...),
# which brings its internal headers and those of the layers below, and nothing above.
find_package(GTest REQUIRED)
include(GoogleTest)

function(orv_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE ORV_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               ORV_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
    # Cases of a parameterised test are named by their index: their values print as raw bytes.
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
