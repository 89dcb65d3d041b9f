# What a build for Windows on a Linux machine (cmake/mingw-w64.cmake) needs
# from the host: Boost's headers, and wine to run what was built.
#
# Boost is header-only here, but its folder /usr/include also holds the
# host's C library headers, which must not shadow mingw-w64's. So the build
# gets an include folder of its own that holds nothing but a link to the
# boost folder.
set(NIRA_BOOST_HEADERS /usr/include/boost CACHE PATH "The host's boost header folder")
set(boost_include ${PROJECT_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${boost_include})
file(CREATE_LINK ${NIRA_BOOST_HEADERS} ${boost_include}/boost SYMBOLIC)
add_library(Boost::headers INTERFACE IMPORTED)
set_target_properties(Boost::headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${boost_include})

# Programs of this build (the tests, their discovery) run under wine64
# through a script that keeps the wine prefix inside the build folder, away
# from the user's home, and silences wine's own log.
find_program(NIRA_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(NIRA_WINE64)
  get_filename_component(NIRA_WINE_DIR ${NIRA_WINE64} DIRECTORY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/wine_run.sh.in ${PROJECT_BINARY_DIR}/wine_run.sh @ONLY)
  file(CHMOD ${PROJECT_BINARY_DIR}/wine_run.sh PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine_run.sh)
endif()
