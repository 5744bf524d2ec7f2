# names_of(<variable> <nm argument>...)
#
# The lines that nm prints for its arguments, one a list item, less the headings of an archive's members. For the
# scripts that read what the core and its users define and take.
function(names_of variable)
    execute_process(COMMAND ${NM} ${ARGN} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" lines "${text}")
    list(FILTER lines EXCLUDE REGEX ":$")
    set(${variable} ${lines} PARENT_SCOPE)
endfunction()
