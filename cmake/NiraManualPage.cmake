# The manual page docs/nira.1.in names the directories of one installation:
# where the definition files, the documentation and the CMake package are.
# They depend on the prefix, and `cmake --install --prefix` or CPack
# install under a prefix other than the configured one, so the page is
# written by the install script itself; the build tree gets a copy for the
# configured prefix (build/nira.1) to read before installing.
#
# Used from CMakeLists.txt at configure time and, through install(CODE), in
# the install script.

# nira_configure_manual_page(SOURCE <nira.1.in> OUTPUT <file> PREFIX <dir>
#   VERSION <v> DATADIR <d> DOCDIR <d> CMAKEDIR <d>)
# The three directories are relative to PREFIX, or absolute; an empty
# PREFIX leaves them relative.
function(nira_configure_manual_page)
  cmake_parse_arguments(PAGE "" "SOURCE;OUTPUT;PREFIX;VERSION;DATADIR;DOCDIR;CMAKEDIR" "" ${ARGN})
  foreach(kind DATADIR DOCDIR CMAKEDIR)
    if(IS_ABSOLUTE "${PAGE_${kind}}" OR PAGE_PREFIX STREQUAL "")
      set(full_${kind} "${PAGE_${kind}}")
    else()
      set(full_${kind} "${PAGE_PREFIX}/${PAGE_${kind}}")
    endif()
  endforeach()
  set(NIRA_VERSION "${PAGE_VERSION}")
  set(NIRA_DEFINITION_DIR "${full_DATADIR}/nira")
  set(NIRA_DOC_DIR "${full_DOCDIR}")
  set(NIRA_CMAKE_DIR "${full_CMAKEDIR}")
  configure_file("${PAGE_SOURCE}" "${PAGE_OUTPUT}" @ONLY)
endfunction()

# nira_install_manual_page(<configure arguments without PREFIX> MANDIR <d>
#   STAGE <dir>)
# In the install script: writes the page for this installation's prefix
# below STAGE and installs it (DESTDIR is honoured, the install manifest
# lists it). CPack's archive generators install under a scratch directory,
# <build>/_CPack_Packages/<system>/<generator>/<package><packaging prefix>,
# which no user will ever have: there the page names the packaging prefix,
# or the directories relative to the unpacked archive when it has none.
# The Debian generator installs through DESTDIR, so its prefix is already
# the right one.
function(nira_install_manual_page)
  cmake_parse_arguments(PAGE "" "MANDIR;STAGE" "" ${ARGN})
  set(prefix "${CMAKE_INSTALL_PREFIX}")
  if(DEFINED CMAKE_CPACK_COMMAND AND prefix MATCHES "/_CPack_Packages/[^/]+/[^/]+/[^/]+(.*)$")
    set(prefix "${CMAKE_MATCH_1}")
  endif()
  # One staging folder per destination: installs into two places (CPack and
  # a test, say) may run at the same time.
  string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(page "${PAGE_STAGE}/${destination}/nira.1")
  nira_configure_manual_page(${PAGE_UNPARSED_ARGUMENTS} OUTPUT "${page}" PREFIX "${prefix}")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${PAGE_MANDIR}/man1" TYPE FILE FILES "${page}")
endfunction()
