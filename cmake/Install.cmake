# `cmake --install build` puts the application in the user's home: the bundle, Lumaquintrel.app, with the program, its
# libraries and its resources, and beside it the desktop entry and the icon that menus and task bars look for. The
# bundle needs nothing of the build tree: the rooms are linked into the libraries, which the program finds in the
# bundle's own lib folder, and the QML, fonts and drawings are resources of them.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Where to install, by default the user's own" FORCE)
endif()

set(LUMAQUINTREL_IDENTIFIER com.quelvarin.Lumaquintrel)
set(bundle lib/Lumaquintrel.app)

install(TARGETS lumaquintrel RUNTIME DESTINATION ${bundle}/bin)
install(TARGETS LumaquintrelCore LumaquintrelWindows LumaquintrelNetwork LIBRARY DESTINATION ${bundle}/lib NAMELINK_SKIP)
install(DIRECTORY ${PROJECT_BINARY_DIR}/Lumaquintrel.app/Resources DESTINATION ${bundle})
install(FILES ${PROJECT_SOURCE_DIR}/resources/brand/AppIconBlack.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${LUMAQUINTREL_IDENTIFIER}.svg)

# The entry names the program where it was installed, which is known only now. Its quoting is that of the login item:
# a reader unescapes the line twice, as a value and then as an argument.
install(CODE [[
    set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    set(program "${CMAKE_INSTALL_PREFIX}/lib/Lumaquintrel.app/bin/lumaquintrel")
    string(REPLACE "\\" "\\\\\\\\" quoted "${program}")
    foreach(special "\"" "`" "$")
        string(REPLACE "${special}" "\\\\${special}" quoted "${quoted}")
    endforeach()
    string(REPLACE "%" "%%" quoted "${quoted}")
    if(quoted MATCHES "%")
        set(quoted "env \"${quoted}\"")
    else()
        set(quoted "\"${quoted}\"")
    endif()
    set(entry "${prefix}/share/applications/com.quelvarin.Lumaquintrel.desktop")
    message(STATUS "Installing: ${entry}")
    file(WRITE "${entry}" "[Desktop Entry]
Type=Application
Name=Lumaquintrel
GenericName=Equalizer
Comment=Equalize everything the computer plays, and give each app its own volume
Exec=${quoted}
Icon=com.quelvarin.Lumaquintrel
Categories=AudioVideo;Audio;Mixer;
StartupWMClass=lumaquintrel
")
    file(MAKE_DIRECTORY "${prefix}/bin")
    file(CREATE_LINK "${program}" "${prefix}/bin/lumaquintrel" SYMBOLIC)

    # Only this step writes the manifest, so the application can tell an installation it may remove from a build tree
    # or a copy. The program finds itself with links resolved, and so the prefix is written.
    file(REAL_PATH "${prefix}" resolved)
    set(manifest "${prefix}/lib/Lumaquintrel.app/install-manifest")
    message(STATUS "Installing: ${manifest}")
    file(WRITE "${manifest}" "# What the install step put in place, for uninstalling
identifier com.quelvarin.Lumaquintrel
prefix ${resolved}
installed lib/Lumaquintrel.app
installed bin/lumaquintrel
installed share/applications/com.quelvarin.Lumaquintrel.desktop
installed share/icons/hicolor/scalable/apps/com.quelvarin.Lumaquintrel.svg
")
]])
