# orv_add_help_file(NAME PROJECT): compiles the help project PROJECT (with the files it includes) into
# bin/NAME, beside the programs that open it, whenever a source changes.
function(orv_add_help_file name project)
    get_filename_component(project ${project} ABSOLUTE)
    set(output ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
    add_custom_command(
        OUTPUT ${output}
        COMMAND orvhelpc --output ${output} --depfile ${CMAKE_CURRENT_BINARY_DIR}/${name}.d ${project}
        DEPENDS orvhelpc ${project}
        DEPFILE ${CMAKE_CURRENT_BINARY_DIR}/${name}.d
        COMMENT "Compiling the help file ${name}"
        VERBATIM)
    add_custom_target(${name}_help ALL DEPENDS ${output})
endfunction()
