# The Debian package of the suite, for a system-wide install:
#   cmake --build build --target package     (or: cd build && cpack -G DEB)
# The program folder (programs, libraries, dictionaries) goes to
# /usr/lib/wordseek, found there by the programs' $ORIGIN run path; the
# desktop menu entry and the icon go where the desktop looks for them, and
# /usr/bin/WordSeek starts the lookup program. Build tools and test
# programs stay out.
set(WORDSEEK_PACKAGE_DIR lib/wordseek)
install(DIRECTORY ${WORDSEEK_BIN_DIR}/ DESTINATION ${WORDSEEK_PACKAGE_DIR} USE_SOURCE_PERMISSIONS
        PATTERN bookcompile EXCLUDE PATTERN lexcompile EXCLUDE PATTERN mediagen EXCLUDE
        PATTERN glyphshow EXCLUDE PATTERN render-entry EXCLUDE PATTERN platform_demo EXCLUDE
        PATTERN ws_drive EXCLUDE PATTERN ws_rc EXCLUDE PATTERN wordseek-art EXCLUDE PATTERN Install EXCLUDE
        PATTERN ws_launcher_art EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/install/setup/wordseek.svg DESTINATION share/icons/hicolor/scalable/apps)
set(WORDSEEK_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/package/wordseek.desktop)
file(WRITE ${WORDSEEK_DESKTOP_ENTRY}
  "[Desktop Entry]\nType=Application\nName=WordSeek\nName[zh_TW]=WordSeek 英漢辭典\n"
  "Comment=English-Chinese dictionary with a vocabulary notebook\n"
  "Exec=/usr/${WORDSEEK_PACKAGE_DIR}/WordSeek\nIcon=wordseek\nTerminal=false\n"
  "Categories=Office;Dictionary;Education;\n")
install(FILES ${WORDSEEK_DESKTOP_ENTRY} DESTINATION share/applications)
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(CREATE_LINK ../${WORDSEEK_PACKAGE_DIR}/WordSeek \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/WordSeek\" SYMBOLIC)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordseek)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "WordSeek maintainers <wordseek@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pocket English-Chinese dictionary with a vocabulary notebook and speech")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
