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

# Every configuration links the headers again and, once all targets are known, takes away the links and the lists that
# it did not make: a header's link where the header no longer belongs, the list of a target that is gone. A link that
# is already right is left as it is, so that a build under way in the same tree keeps finding its headers.
function(remove_stale_room_files)
    get_property(made GLOBAL PROPERTY ROOM_FILES)
    file(GLOB_RECURSE present LIST_DIRECTORIES false ${PROJECT_BINARY_DIR}/rooms/*)
    foreach(file IN LISTS present)
        if(NOT file IN_LIST made)
            file(REMOVE ${file})
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL remove_stale_room_files)

# expose_headers(<target> <PUBLIC|PRIVATE> <root> <file>...)
#
# The files are the target's own, its sources and headers, and the headers among them are what it and, with PUBLIC, its
# users find of it. Each header is linked into a folder of the target's in the build tree, at its path below <root>,
# so that the lines that include it read as they would with <root> on the include path. No folder of the source tree
# is on any include path: a target finds its own headers and those of the targets it links, directly or through
# others, and an include of any other header is not found. A second call adds files to the first's. Beside the folder
# lies a list of the files and of the folders that the target's sources see, which scripts/rooms reads.
function(expose_headers target scope root)
    cmake_path(ABSOLUTE_PATH root NORMALIZE)
    cmake_path(RELATIVE_PATH root BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE mirror)
    set(base ${PROJECT_BINARY_DIR}/rooms/${target})
    cmake_path(APPEND base ${mirror} OUTPUT_VARIABLE folder)
    cmake_path(NORMAL_PATH folder)
    string(REGEX REPLACE "/$" "" folder "${folder}")
    get_target_property(known ${target} HEADER_FOLDER)
    if(NOT known)
        set_target_properties(${target} PROPERTIES HEADER_FOLDER ${folder})
        # A library of headers alone has no sources of its own to see them: its headers see what its users are given.
        get_target_property(type ${target} TYPE)
        set(seen INCLUDE_DIRECTORIES)
        if(type STREQUAL "INTERFACE_LIBRARY")
            set(seen INTERFACE_INCLUDE_DIRECTORIES)
        endif()
        set_property(GLOBAL APPEND PROPERTY ROOM_FILES ${base}.room)
        file(GENERATE OUTPUT ${base}.room CONTENT "$<JOIN:$<TARGET_PROPERTY:${target},OWN_FILES>,\n>
uses $<JOIN:$<TARGET_PROPERTY:${target},${seen}>,\nuses >\n")
    endif()
    if(NOT known STREQUAL folder)
        file(MAKE_DIRECTORY ${folder})
        target_include_directories(${target} ${scope} ${folder})
    endif()
    foreach(file IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH file NORMALIZE)
        set_property(TARGET ${target} APPEND PROPERTY OWN_FILES "file ${file}")
        if(file MATCHES "\\.h$")
            cmake_path(IS_PREFIX root ${file} NORMALIZE inside)
            if(NOT inside)
                message(FATAL_ERROR "${target}: ${file} lies outside ${root}")
            endif()
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${root} OUTPUT_VARIABLE name)
            cmake_path(GET name PARENT_PATH parent)
            set(link ${folder}/${name})
            set(target_of_link "")
            if(IS_SYMLINK ${link})
                file(READ_SYMLINK ${link} target_of_link)
            endif()
            if(NOT target_of_link STREQUAL file)
                file(MAKE_DIRECTORY ${folder}/${parent})
                file(CREATE_LINK ${file} ${link} SYMBOLIC)
            endif()
            set_property(GLOBAL APPEND PROPERTY ROOM_FILES ${link})
            set_property(TARGET ${target} APPEND PROPERTY OWN_FILES "header ${name} ${file}")
        endif()
    endforeach()
endfunction()

# add_room(<target> <folder> [MATCHING <regex>] [EXCEPT <regex>] [ROOT <folder>])
#
# A static library of everything below a folder. What it may use is what it is linked to. Its headers are included by
# their path below ROOT, by default the top folder of the project that holds the current one (src, tests or tools).
function(add_room target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "MATCHING;EXCEPT;ROOT" "")
    find_sources(sources ${folder} MATCHING "${arg_MATCHING}" EXCEPT "${arg_EXCEPT}")
    add_library(${target} STATIC ${sources} ${CMAKE_CURRENT_LIST_FILE})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    if(NOT arg_ROOT)
        cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE here)
        string(REGEX REPLACE "/.*" "" top "${here}")
        set(arg_ROOT ${PROJECT_SOURCE_DIR}/${top})
    endif()
    expose_headers(${target} PUBLIC ${arg_ROOT} ${sources})
    # A section for each function and datum, so that a library made of rooms can drop those that nobody uses.
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
endfunction()

# link_core_rooms(<room> <core room>...)
#
# A room beside the core links rooms of the core, but a library that links the core itself and says so with
# LINKS_CORE takes them from the core alone: their objects would otherwise fill in whatever the core does not show,
# and the library would carry copies of them.
function(link_core_rooms room)
    target_link_libraries(${room} PUBLIC "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:LINKS_CORE>>>:${ARGN}>")
endfunction()

# show_only_used_names(<shared library> ROOMS <room>... USERS <target>...)
#
# A shared library made of rooms shows only the names that its users take from it, so that the loader has fewer to look
# up and relocate at every start and the linker can drop what nobody calls. The users are targets that link it; what
# they take is read from their objects and from the rooms that they link beside it, as these are built. A user may be
# defined later, or not at all in this build.
function(show_only_used_names library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ROOMS;USERS")
    set(users)
    set(rooms_beside)
    set(generated_beside)
    foreach(user IN LISTS arg_USERS)
        list(APPEND users "$<$<TARGET_EXISTS:${user}>:$<TARGET_OBJECTS:${user}>>")
        if(TARGET ${user})
            static_rooms_of(${user} linked generated)
            list(APPEND rooms_beside ${linked})
            list(APPEND generated_beside ${generated})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES rooms_beside)
    list(REMOVE_ITEM rooms_beside ${arg_ROOMS})
    list(TRANSFORM rooms_beside REPLACE ".+" "$<TARGET_FILE:\\0>")
    # The code that Qt generates beside a room (registration, resources, byte code) is linked as objects.
    list(REMOVE_DUPLICATES generated_beside)
    list(TRANSFORM generated_beside REPLACE ".+" "$<TARGET_OBJECTS:\\0>")
    list(APPEND users ${generated_beside})
    list(TRANSFORM arg_ROOMS REPLACE ".+" "$<TARGET_FILE:\\0>" OUTPUT_VARIABLE archives)

    set(script ${CMAKE_CURRENT_BINARY_DIR}/${library}.names)
    add_custom_command(OUTPUT ${script}
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOUTPUT=${script} -P ${PROJECT_SOURCE_DIR}/cmake/UsedNames.cmake
                ${users} ${rooms_beside} -- ${archives}
        DEPENDS ${users} ${rooms_beside} ${archives} ${PROJECT_SOURCE_DIR}/cmake/UsedNames.cmake
                ${PROJECT_SOURCE_DIR}/cmake/NamesOf.cmake
        COMMENT "Listing the names that the users of ${library} take from it" COMMAND_EXPAND_LISTS VERBATIM)
    # Only the link waits for the list, which waits for the users' objects: the library's own objects do not.
    add_custom_target(${library}Names DEPENDS ${script})
    set_property(TARGET ${library} APPEND PROPERTY LINK_DEPENDS ${script})
    target_link_options(${library} PRIVATE LINKER:--version-script=${script} LINKER:--gc-sections)
endfunction()

# static_rooms_of(<target> <variable> [<objects variable>])
#
# The static libraries that a target links, however deep, and the object libraries among them.
function(static_rooms_of target variable)
    set(found)
    set(objects)
    set(open ${target})
    set(seen)
    while(open)
        list(POP_FRONT open current)
        get_target_property(type ${current} TYPE)
        set(linked)
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            if(NOT type STREQUAL "INTERFACE_LIBRARY" OR property STREQUAL "INTERFACE_LINK_LIBRARIES")
                get_target_property(values ${current} ${property})
                if(values)
                    list(APPEND linked ${values})
                endif()
            endif()
        endforeach()
        list(TRANSFORM linked REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1")
        foreach(item IN LISTS linked)
            if(TARGET ${item} AND NOT item IN_LIST seen)
                list(APPEND seen ${item})
                get_target_property(imported ${item} IMPORTED)
                get_target_property(itemType ${item} TYPE)
                if(NOT imported)
                    list(APPEND open ${item})
                    if(itemType STREQUAL "STATIC_LIBRARY")
                        list(APPEND found ${item})
                    elseif(itemType STREQUAL "OBJECT_LIBRARY")
                        list(APPEND objects ${item})
                    endif()
                endif()
            endif()
        endforeach()
    endwhile()
    set(${variable} ${found} PARENT_SCOPE)
    if(ARGC GREATER 2)
        set(${ARGV2} ${objects} PARENT_SCOPE)
    endif()
endfunction()
