# SPDX-License-Identifier: MIT
# The Debian package of the programs (cpack -G DEB in a build configured with the prefix /usr):
# the file is azimira_<version>_<architecture>.deb, the library dependencies come from
# dpkg-shlibdeps, and the window needs its fonts (Japanese, and the card's DejaVu Sans) and
# xdg-open besides.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME azimira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Azimira developers")
set(CPACK_PACKAGE_CONTACT "Azimira developers <developers@azimira.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "true north from one observation of the sun")
set(CPACK_PACKAGE_HOMEPAGE_URL ${AZIMIRA_HOMEPAGE})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-dejavu-core, xdg-utils")
# The long description; CPack puts the summary above it and indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Surveyors find true north at a site with Azimira: the date and clock time (JST)
of an observation of the sun, the horizontal angle between the sun and a
reference point and the site's latitude and longitude give the sun's azimuth
and altitude and the reference point's bearing from true north, and on request
an estimate of the magnetic declination for Japan.

The package holds the window program (in Japanese), azimira, its command-line
twin, azimira-cli, which also reads observations in batches from CSV files, and
the field book, azimira-fieldbook, which reduces a set of pointings on the sun
to one true bearing with its spread and prints the calculation book.")
include(CPack)
