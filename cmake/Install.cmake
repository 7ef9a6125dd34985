# Where `cmake --install` puts the game: its program in bin/, its resources in share/games/tumblewheels/, and what
# the desktop reads (the menu entry, the icons and the catalogue's metadata) where Linux looks for them.
# Not share/tumblewheels/: installed into ~/.local, that would be the folder that keeps the child's cars.
include(GNUInstallDirs)

set(GAME_ID tumblewheels.game.Tumblewheels)
set(GAME_DATADIR ${CMAKE_INSTALL_DATADIR}/games/tumblewheels)

# The program looks for its resources by this path from its own folder, so an installed tree can move as a whole.
set(installed_resources ${CMAKE_INSTALL_FULL_DATADIR}/games/tumblewheels)
cmake_path(RELATIVE_PATH installed_resources BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
           OUTPUT_VARIABLE INSTALLED_RESOURCES)

# Called once every target exists.
function(install_game)
    set(baked ${PROJECT_BINARY_DIR})
    install(TARGETS tumblewheels)
    # For a test of the installed game; players have no use for it.
    install(TARGETS tumblewheels-drive COMPONENT driver EXCLUDE_FROM_ALL)

    # All that the bake makes, as it lies in the build folder, but for the desktop's icons.
    install(DIRECTORY ${baked}/assets ${baked}/app ${baked}/extlib DESTINATION ${GAME_DATADIR})
    install(FILES ${baked}/Icon.png ${baked}/Icon@other.png ${baked}/Icon-xxhdpi.png ${baked}/Icon-xxhdpi@other.png
                  ${baked}/Quicksand-Bold.ttf
            DESTINATION ${GAME_DATADIR})

    install(DIRECTORY ${baked}/icons DESTINATION ${CMAKE_INSTALL_DATADIR})
    install(FILES dist/linux/${GAME_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES dist/linux/${GAME_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()
