# The Debian package of the installed tree (desktop/CMakeLists.txt): `cpack -G DEB` in a build tree
# makes orvcards_VERSION_ARCH.deb. Its dependencies on shared libraries are read from the programs by
# dpkg-shlibdeps; what no program links but the program needs (the fonts its faces map to) is named
# here. The desktop's menu, the types, the icon cache and the manual index are brought up to date by
# the triggers of the packages that own them, so the package has no maintainer scripts (not even the
# ldconfig calls cpack would add: OrvPackageScripts.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvcards)
set(CPACK_PACKAGE_VENDOR "Orvane Contalo")
set(CPACK_PACKAGE_CONTACT "Orvane Contalo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Orvane Contalo, a personal telephone directory")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orvane Contalo keeps a phone book of cards (a name, one phone number,
its type and free notes) in plain .ocf text files. It finds cards by name,
number, notes, initial letter or typing, dials through a Hayes modem on a
serial port, prints a card or the whole book (to PDF or a CUPS queue), and
keeps a quick list of favourites. It is a Windows 3.1 program on a platform
of its own, each of its windows a window of the desktop.
.
orvbook, beside it, prints a book and imports and exports vCard and CSV.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the package's own libraries through the programs' run path, and names no
# package for them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf, cups")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/OrvPackageScripts.cmake)
# That script builds the package again and compresses it then; compressing it here too would be in vain.
set(CPACK_DEBIAN_COMPRESSION_TYPE none)
include(CPack)
