# orv_add_resources(TARGET MODULE NAME RC FILE [KIND PROGRAM|LIBRARY|PLATFORM] [INCLUDE DIR...]):
# compiles the .rc (with the headers and XPM pictures it names) into the module's resource table and
# adds it to TARGET, whose code then finds the resources under the module's instance. The table
# registers itself while the process starts, so TARGET must keep the object (an executable, a shared
# library or an OBJECT library; a static library would let the linker drop it).
function(orv_add_resources target)
    cmake_parse_arguments(ARG "" "MODULE;RC;KIND" "INCLUDE" ${ARGN})
    if(NOT ARG_MODULE OR NOT ARG_RC)
        message(FATAL_ERROR "orv_add_resources(${target}) needs MODULE and RC")
    endif()
    if(NOT ARG_KIND)
        set(ARG_KIND LIBRARY)
    endif()
    string(TOLOWER ${ARG_KIND} kind)
    get_filename_component(rc ${ARG_RC} ABSOLUTE)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_MODULE}_resources.cpp)
    set(includes)
    foreach(dir IN LISTS ARG_INCLUDE)
        get_filename_component(dir ${dir} ABSOLUTE)
        list(APPEND includes -I ${dir})
    endforeach()
    add_custom_command(
        OUTPUT ${output}
        COMMAND orvrc --module ${ARG_MODULE} --kind ${kind} --output ${output}
                --depfile ${output}.d ${includes} ${rc}
        DEPENDS orvrc ${rc}
        DEPFILE ${output}.d
        COMMENT "Compiling the resources of ${ARG_MODULE}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/platform/include)
endfunction()
