# The Debian package: `make package` (cpack) writes karvolint_<version>_<arch>.deb into the build
# folder. dpkg-shlibdeps finds the libraries the binaries link (Qt 6, X11, the C++ runtime); what
# the program only opens at run time is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvolint)
set(CPACK_PACKAGE_VENDOR "The Karvolint developers")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KARVOLINT_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Durak, Poker, patience and other card games")
# The long description in lines of the width Debian's tools show.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Karvolint is a collection of card games at a card table against computer"
       "opponents: Durak in twenty-five regional variants for two to six players,"
       "some twenty other card games, thirty patience games, a card version of"
       "Minesweeper and six fortune tellings."
       "."
       "Two copies on two machines play each other over the network with a chat"
       "line. Up to ten players share an installation, each with a password,"
       "settings, statistics and an IQ. The interface speaks Russian, English and"
       "German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Karvolint developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The card faces are drawn from the decks of gnome-cards-data and the table writes in Carlito, the
# metric stand-in for Calibri. Without them the program would fall back to plain faces and the
# default font, so they are dependencies rather than recommendations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gnome-cards-data, fonts-crosextra-carlito")
# Qt's own dialogs speak the interface language with Qt's translations; the help opens in the
# desktop's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")

include(CPack)
