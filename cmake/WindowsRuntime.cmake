# The Windows build's run-time files: the DLLs and Qt plugins that the program and the tests need
# are copied beside them in the build tree (so that they run under Wine as they are), and beside
# the installed program.
set(TAVOLUX_WINDOWS_RUNTIME_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CopyWindowsRuntime.cmake)
find_program(TAVOLUX_MINGW_OBJDUMP ${TAVOLUX_MINGW_TRIPLET}-objdump REQUIRED)
# The compiler's own runtime (libstdc++, libgcc, winpthread).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE compiler_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(compiler_runtime_dir ${compiler_runtime} DIRECTORY)
set(TAVOLUX_WINDOWS_RUNTIME_SEARCH
    ${compiler_runtime_dir} /usr/${TAVOLUX_MINGW_TRIPLET}/lib)

# Cross-built programs that run during the build (the picture stores' cutter) and the tests run
# under Wine, finding the SDK's and the compiler's DLLs through WINEPATH.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(TAVOLUX_WINE wine REQUIRED)
    set(wine_path "${TAVOLUX_MINGW_SDK}/bin;${TAVOLUX_WINDOWS_RUNTIME_SEARCH}")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
endif()

# Every executable and module target of the project, so that the copy runs once all are built.
function(tavolux_binary_targets directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    set(binaries)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
            list(APPEND binaries ${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        tavolux_binary_targets(${subdirectory} more)
        list(APPEND binaries ${more})
    endforeach()
    set(${result} ${binaries} PARENT_SCOPE)
endfunction()

function(tavolux_copy_windows_runtime)
    tavolux_binary_targets(${PROJECT_SOURCE_DIR} binaries)
    add_custom_target(windows_runtime ALL
        COMMAND ${CMAKE_COMMAND} -DDESTINATION=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
            -DSDK=${TAVOLUX_MINGW_SDK} -DOBJDUMP=${TAVOLUX_MINGW_OBJDUMP}
            "-DSEARCH=${TAVOLUX_WINDOWS_RUNTIME_SEARCH}"
            -DMODULES=$<TARGET_FILE:tavolux_magick>
            -P ${TAVOLUX_WINDOWS_RUNTIME_SCRIPT}
        COMMENT "Copying the DLLs and Qt plugins beside the Windows programs"
        VERBATIM)
    add_dependencies(windows_runtime ${binaries})
endfunction()
