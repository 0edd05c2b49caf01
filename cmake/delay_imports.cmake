# kestrune_delay_imports(TARGET DLL...): TARGET's programs load those system DLLs the first
# time one of their functions is called, not before their first line runs. Kestrune.exe needs
# the common dialogs only when a dialog opens and the multimedia calls only once the volume or
# a track is touched, while loading them at start-up costs a fifth of its start under Wine.
# Each delay-load import library is made from the system import library's own list of names.
function(kestrune_delay_imports target)
    find_program(KESTRUNE_DLLTOOL NAMES ${CMAKE_DLLTOOL} x86_64-w64-mingw32-dlltool dlltool REQUIRED)
    set(libraries "")
    foreach(dll ${ARGN})
        find_library(KESTRUNE_IMPORT_${dll} NAMES ${dll} REQUIRED)
        set(def ${CMAKE_CURRENT_BINARY_DIR}/${dll}_delay.def)
        set(library ${CMAKE_CURRENT_BINARY_DIR}/lib${dll}_delay.a)
        add_custom_command(
            OUTPUT ${library}
            COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DIMPORTS=${KESTRUNE_IMPORT_${dll}} -DDLL=${dll}.dll
                    -DDEF=${def} -P ${KESTRUNE_CMAKE_DIR}/delay_def.cmake
            COMMAND ${KESTRUNE_DLLTOOL} --input-def ${def} --output-delaylib ${library} --dllname ${dll}.dll
            DEPENDS ${KESTRUNE_IMPORT_${dll}} ${KESTRUNE_CMAKE_DIR}/delay_def.cmake
            COMMENT "Delay-load import library for ${dll}.dll"
            VERBATIM)
        list(APPEND libraries ${library})
    endforeach()
    add_custom_target(${target}_delay_imports DEPENDS ${libraries})
    add_dependencies(${target} ${target}_delay_imports)
    target_link_libraries(${target} PUBLIC ${libraries} delayimp)
endfunction()
