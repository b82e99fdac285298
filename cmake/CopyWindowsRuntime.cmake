# Puts beside the Windows program what it needs at run time: Qt's plugins that it loads (the
# platforms, the style, the picture readers), and every DLL that the program, its module, the
# tests and those plugins import, followed from their import tables through the SDK and the
# compiler's runtime. Windows' own DLLs stay out.
#
# cmake -DDESTINATION=<folder> -DSDK=<prefix> -DOBJDUMP=<objdump> -DSEARCH=<folders;...>
#       -DMODULES=<files;...> [-DPLATFORMS=<plugin names;...>] -P CopyWindowsRuntime.cmake
# The executables are those in DESTINATION. PLATFORMS narrows the platform plugins (all of them
# otherwise: the tests use the offscreen one).
cmake_minimum_required(VERSION 3.25)

foreach(variable DESTINATION SDK OBJDUMP)
    if(NOT ${variable})
        message(FATAL_ERROR "CopyWindowsRuntime.cmake needs ${variable}")
    endif()
endforeach()

set(plugins)
foreach(kind platforms styles imageformats)
    file(GLOB kind_plugins ${SDK}/plugins/${kind}/*.dll)
    if(kind STREQUAL "platforms" AND PLATFORMS)
        list(TRANSFORM PLATFORMS REPLACE "(.+)" "${SDK}/plugins/platforms/\\1.dll"
            OUTPUT_VARIABLE kind_plugins)
    endif()
    file(MAKE_DIRECTORY ${DESTINATION}/${kind})
    foreach(plugin IN LISTS kind_plugins)
        file(COPY ${plugin} DESTINATION ${DESTINATION}/${kind})
        get_filename_component(name ${plugin} NAME)
        list(APPEND plugins ${DESTINATION}/${kind}/${name})
    endforeach()
endforeach()

# Windows finds DLLs whatever the case of their names, and CMake looks for them by their names in
# lower case; a folder of lower-case links to the SDK's DLLs lets it find the mixed-case ones.
set(lower_case_dir ${CMAKE_CURRENT_BINARY_DIR}/windows-runtime-names)
file(REMOVE_RECURSE ${lower_case_dir})
file(MAKE_DIRECTORY ${lower_case_dir})
file(GLOB sdk_dlls ${SDK}/bin/*.dll)
foreach(dll IN LISTS sdk_dlls)
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} lower_name)
    file(CREATE_LINK ${dll} ${lower_case_dir}/${lower_name} SYMBOLIC)
endforeach()

file(GLOB executables ${DESTINATION}/*.exe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${executables}
    MODULES ${MODULES} ${plugins}
    DIRECTORIES ${lower_case_dir} ${SEARCH}
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved
    CONFLICTING_DEPENDENCIES_PREFIX conflicting
    # Windows' own libraries and its API sets are on every Windows.
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
)
# A DLL copied by an earlier run lies beside the programs too; the copy is made again from the SDK.
foreach(name IN LISTS conflicting_FILENAMES)
    foreach(dll IN LISTS conflicting_${name})
        get_filename_component(folder ${dll} DIRECTORY)
        if(NOT folder STREQUAL DESTINATION)
            list(APPEND resolved ${dll})
        endif()
    endforeach()
endforeach()
foreach(dll IN LISTS resolved)
    file(REAL_PATH ${dll} file)
    file(COPY ${file} DESTINATION ${DESTINATION})
endforeach()
file(REMOVE_RECURSE ${lower_case_dir})

# What was not found must be Windows' own; anything else would be missing on the player's machine.
set(windows_own
    advapi32 authz bcrypt comctl32 comdlg32 crypt32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 gdiplus
    imm32 kernel32 msvcrt mpr netapi32 ntdll ole32 oleaut32 rpcrt4 setupapi shcore shell32
    shlwapi user32 userenv uxtheme version winmm winspool ws2_32 wtsapi32)
foreach(dll IN LISTS unresolved)
    string(TOLOWER ${dll} name)
    string(REGEX REPLACE "\\.dll$" "" name ${name})
    if(NOT name IN_LIST windows_own)
        message(FATAL_ERROR "${dll}, which the program needs, is neither in the SDK nor Windows' own")
    endif()
endforeach()
list(LENGTH resolved count)
message(STATUS "Copied ${count} DLLs and the Qt plugins into ${DESTINATION}")
