# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by CPack from the install rules (scripts/package).
# Its run-time dependencies come from the binaries through dpkg-shlibdeps; what
# no binary links but a desktop user wants is recommended: the fonts that stand
# in for the window's designed faces (Liberation Sans for "MS Sans Serif", URW
# Gothic for the sign-off's "Accent"; without them the window falls back to
# DejaVu Sans and still works), the Wayland plugin, so that a Wayland session
# runs the program natively rather than through XWayland, Qt's own translations
# for the dialogs' buttons, and a keyring.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VP_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VP_PACKAGE_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # varlo-pemdu_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-liberation2, fonts-urw-base35, qt6-wayland, qt6-translations-l10n, gnome-keyring | kwalletmanager")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "county extract of a county hunter's logbook")
# The extended description, below the summary line (no double quotes: CPack
# writes the text into its own configuration file unescaped).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "For county hunters: radio amateurs who collect contacts (QSOs) with
counties. The program opens the operator's password-protected Jet 4.0
logbook 'Rovudi Zoridi - CALL.mdb', sweeps the county IDs 1 to 3077 and
writes 'Varlo Pemdu.txt' beside it: one comma-separated line per county
with the call and the date of up to five contacts that the logbook's award
table credits to that county. It only ever reads the logbook, and keeps the
database password in the desktop's keyring.
.
The package also holds logbook-query, which prints the result of one SQL
statement on a logbook as CSV, and make-logbook, which writes demo logbooks
of made-up contacts.")
include(CPack)
