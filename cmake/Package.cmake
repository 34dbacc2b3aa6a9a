# The Debian package (CPack): the program, its engine module and its desktop files, with the
# dependencies dpkg-shlibdeps computes from the libraries they link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallvik)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Tallvik maintainers <maintainers@tallvik.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "follow Battlefield 2 players and their statistics")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tallvik follows a list of Battlefield 2 players, downloads their career
statistics from the statistics networks (PlayBF2, BF2Hub or one of your own)
and shows them in one window: a sortable grid with trend marks, the details
of a player, who is playing right now, and charts of each player's figures
over time. A command line prints the same as text, CSV or JSON for scripts.")
# A tool for players, not a game: "games" would ask for the program in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tallvik.invalid/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The engine library names itself "libphp.so", which dpkg-shlibdeps cannot map to its
# package, and Qt's platform plugins are loaded, not linked: those are given by hand.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libphp8.2-embed, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX "${PROJECT_BINARY_DIR}")
include(CPack)
