# cmake -DNM=<nm> -DLIBRARY=<library> -P NoCopies.cmake <archive>...
#
# Fails if a library defines any name that the archives define strongly: a library that takes those from the core
# must hold no copy of them, or two of each would live in the process. The library's own names are read whatever their
# binding, since the hidden ones are local once it is linked. Names of vague linkage (inline functions, templates, the
# type information of classes) may have a copy in each library and are not counted.

set(archives)
set(collecting FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
    set(argument "${CMAKE_ARGV${index}}")
    if(argument STREQUAL CMAKE_CURRENT_LIST_FILE)
        set(collecting TRUE)
    elseif(collecting)
        list(APPEND archives "${argument}")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/NamesOf.cmake)

names_of(strong --defined-only --extern-only --format=posix ${archives})
list(FILTER strong INCLUDE REGEX " [BDRT] ")
list(TRANSFORM strong REPLACE " .*" "")
foreach(name IN LISTS strong)
    set("strong ${name}" TRUE)
endforeach()

names_of(own --defined-only --format=just-symbols ${LIBRARY})
set(copies)
foreach(name IN LISTS own)
    if(DEFINED "strong ${name}")
        list(APPEND copies ${name})
    endif()
endforeach()
if(copies)
    list(REMOVE_DUPLICATES copies)
    list(LENGTH copies count)
    list(SUBLIST copies 0 20 shown)
    list(JOIN shown "\n  " shown)
    message(FATAL_ERROR "${LIBRARY} holds copies of ${count} names that the core defines:\n  ${shown}")
endif()
