# Writes the module definition file of DLL from the names its import library IMPORTS imports
# (every __imp_ symbol nm NM lists), for dlltool to make a delay-load library of.
execute_process(COMMAND ${NM} ${IMPORTS} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "I __imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
set(names "")
foreach(import ${imports})
    string(REGEX REPLACE "^I __imp_" "" name "${import}")
    list(APPEND names ${name})
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
string(JOIN "\n" exports ${names})
file(WRITE ${DEF} "LIBRARY ${DLL}\nEXPORTS\n${exports}\n")
