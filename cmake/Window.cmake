find_package(Qt6 6.4 REQUIRED COMPONENTS DBus Gui Qml Quick Svg Widgets)

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# use_moc(<target> <folder>)
#
# Runs Qt's code generator over the headers of a room.
function(use_moc target folder)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # `emit`, `signals` and `slots` stay ordinary words.
    target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)

    # AUTOMOC looks for new headers only when a CMake file has changed, so give it one that does.
    find_sources(headers ${folder} MATCHING "\\.h$")
    file(CONFIGURE OUTPUT ${target}Headers.cmake CONTENT "# ${headers}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${target}Headers.cmake)
endfunction()

# add_qml_room(<target> <uri> <folder> [EXCEPT <regex>] [IMPORTS <uri>...])
#
# A room that is also a QML module: every .qml file below the folder, and every class there that says QML_ELEMENT.
# Link to <target>plugin, which brings the room with it. <target>_qmllint checks the QML.
function(add_qml_room target uri folder)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "EXCEPT" "IMPORTS")
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    # A room of the window module, with the byte code, resources and registration that Qt makes for it: none of their
    # names is seen outside the module, so that loading it binds each of them within, not by a search of every library
    # in the process.
    set(CMAKE_CXX_VISIBILITY_PRESET hidden)
    set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
    add_room(${target} ${folder} EXCEPT "${arg_EXCEPT}")
    use_moc(${target} ${folder})
    target_link_libraries(${target} PUBLIC Qt6::Quick)

    # The generated type registration includes each header by its bare name, from the room's own folder of headers.
    find_sources(headers ${folder} MATCHING "\\.h$" EXCEPT "${arg_EXCEPT}")
    get_target_property(own_headers ${target} HEADER_FOLDER)
    set(header_folders)
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH parent)
        cmake_path(RELATIVE_PATH parent BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src)
        list(APPEND header_folders ${own_headers}/${parent})
    endforeach()
    list(REMOVE_DUPLICATES header_folders)
    string(TOLOWER ${target} stem)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${stem}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.qml)
    if(arg_EXCEPT)
        list(FILTER qml_files EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    list(TRANSFORM qml_files PREPEND ${folder}/)
    # A module is flat, whatever folders its sources are sorted into.
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()

    # The QML is compiled to byte code as the program is built, so that a first opening with an empty cache folder
    # compiles none. Byte code alone, without C++ for the bindings, keeps each file's generated source a plain array.
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml
                      QML_FILES ${qml_files} DEPENDENCIES QtQuick ${arg_IMPORTS})
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # Qt puts the folder of the CMake file on the room's include path, for a registration that here has folders of its
    # own: without it the room sees only what it links.
    get_target_property(folders ${target} INCLUDE_DIRECTORIES)
    get_target_property(here ${target} SOURCE_DIR)
    list(REMOVE_ITEM folders ${here})
    set_target_properties(${target} PROPERTIES INCLUDE_DIRECTORIES "${folders}")
    target_link_libraries(${target}plugin PUBLIC ${target})
endfunction()
