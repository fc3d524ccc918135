# `cpack -G DEB` in the build folder makes tessavorn_<version>_<arch>.deb: the installed files under
# /usr, with the Debian packages of the libraries the programs link as its dependencies (found by
# dpkg-shlibdeps), never copies of them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessavorn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessavorn developers")
set(CPACK_PACKAGE_CONTACT "The Tessavorn developers <maintainers@tessavorn.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "checkbook register with running and cleared balances")
set(CPACK_PACKAGE_DESCRIPTION "Tessavorn keeps checkbook files of checks, deposits and withdrawals with a \
running and a bank balance, splits, scheduled transactions, check printing, reports, bank import and backups.")
if(TARGET tessafix)
    string(APPEND CPACK_PACKAGE_DESCRIPTION
           " It comes with tessafix, a utility that backs up, restores and repairs its data folder.")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in Spanish, and the icon theme the icons go into.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, hicolor-icon-theme")
include(CPack)
