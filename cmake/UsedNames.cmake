# cmake -DNM=<nm> -DOUTPUT=<version script> -P UsedNames.cmake <object or archive>... -- <archive>...
#
# Writes a version script that keeps global only those names that the files before `--` take from the archives after
# it: the names they leave undefined, and the data of vague linkage that they define too, whose copies must stay one
# across the libraries. The file is written only when its text changes, so that the library is not linked again for
# nothing.

# The files follow this script's own path on the command line.
set(users)
set(archives)
set(list)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
    set(argument "${CMAKE_ARGV${index}}")
    if(argument STREQUAL CMAKE_CURRENT_LIST_FILE)
        set(list users)
    elseif(list AND argument STREQUAL "--")
        set(list archives)
    elseif(list)
        list(APPEND ${list} "${argument}")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/NamesOf.cmake)

names_of(offered --defined-only --extern-only --format=just-symbols ${archives})
foreach(name IN LISTS offered)
    set("offered ${name}" TRUE)
endforeach()

names_of(taken --undefined-only --format=just-symbols ${users})
names_of(defined --defined-only --format=posix ${users})
list(FILTER defined INCLUDE REGEX " [uVv] ")
list(TRANSFORM defined REPLACE " .*" "")
list(APPEND taken ${defined})
list(REMOVE_DUPLICATES taken)
list(SORT taken)

set(script "{\n  global:\n")
foreach(name IN LISTS taken)
    if(DEFINED "offered ${name}")
        string(APPEND script "    ${name};\n")
    endif()
endforeach()
string(APPEND script "  local: *;\n};\n")
file(WRITE ${OUTPUT}.new "${script}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
