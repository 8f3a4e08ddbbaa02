# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Release build takes the flags Debian builds its packages with (dpkg-buildflags with all
# the hardening: the stack protector, fortified functions, relocations read-only and bound at
# start), so the package's programs are hardened as the distribution's own are; the test
# command's build takes them too, so that the tests run and pack the same code. The build
# type keeps its optimisation and debug levels; the floating-point flags stay as they are.
if(CMAKE_BUILD_TYPE STREQUAL Release)
  set(debian_flags ON)
else()
  set(debian_flags OFF)
endif()
option(VARNETH_DEBIAN_FLAGS "Build with Debian's build flags (on in a Release build)" ${debian_flags})
if(NOT VARNETH_DEBIAN_FLAGS)
  return()
endif()
find_program(VARNETH_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(varneth_debian_flags variable kind)
  # From the source folder, whose path the prefix map then keeps out of the binaries.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${VARNETH_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.?|g)$")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()
varneth_debian_flags(cppflags CPPFLAGS)
varneth_debian_flags(cxxflags CXXFLAGS)
varneth_debian_flags(ldflags LDFLAGS)
target_compile_options(varneth_options INTERFACE ${cppflags} ${cxxflags})
target_link_options(varneth_options INTERFACE ${ldflags})
