# find_sources(<variable> <folder> [MATCHING <regex>] [EXCEPT <regex>])
#
# The C++ files below a folder. The expressions see each path from that folder on.
function(find_sources variable folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "MATCHING;EXCEPT" "")
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp ${folder}/*.h)
    if(arg_MATCHING)
        list(FILTER files INCLUDE REGEX "${arg_MATCHING}")
    endif()
    if(arg_EXCEPT)
        list(FILTER files EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    list(TRANSFORM files PREPEND ${folder}/)
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# add_room(<target> <folder> [EXCEPT <regex>])
#
# A static library of everything below a folder. What it may use is what it is linked to.
function(add_room target folder)
    find_sources(sources ${folder} ${ARGN})
    add_library(${target} STATIC ${sources} ${CMAKE_CURRENT_LIST_FILE})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
