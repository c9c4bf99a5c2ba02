# Debian's hardening flags, as Debian builds its own packages: fortified
# string and memory functions, a strong stack protector, format checks, and
# relocations read-only and bound at start (bindnow). The default build turns
# this on (QUORVEL_DEBIAN_BUILD_FLAGS), because the package is made of it;
# the sanitizer and fuzzing builds bring instrumentation of their own, and a
# cross build would be handed the flags of the machine it runs on.
#
# The flags come from dpkg-buildflags, so they follow Debian's policy of the
# day. Its optimisation and debug levels are left out: the build type sets
# those (RelWithDebInfo: -O2 -g, which is what Debian gives anyway).
find_program(QUORVEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT QUORVEL_DPKG_BUILDFLAGS)
  message(WARNING "QUORVEL_DEBIAN_BUILD_FLAGS is on, but dpkg-buildflags (Debian's dpkg-dev) "
                  "is not installed: built without Debian's hardening flags")
  return()
endif()

function(quorvel_debian_flags variable out)
  # The file prefix map names the folder the flags are asked from.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${QUORVEL_DPKG_BUILDFLAGS} --get ${variable}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O|g)")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

quorvel_debian_flags(CPPFLAGS quorvel_cppflags)
quorvel_debian_flags(CXXFLAGS quorvel_cxxflags)
quorvel_debian_flags(LDFLAGS quorvel_ldflags)
add_compile_options(${quorvel_cppflags} ${quorvel_cxxflags})
add_link_options(${quorvel_ldflags})
list(JOIN quorvel_cppflags " " quorvel_shown_cppflags)
list(JOIN quorvel_cxxflags " " quorvel_shown_cxxflags)
list(JOIN quorvel_ldflags " " quorvel_shown_ldflags)
message(STATUS "Debian's build flags: ${quorvel_shown_cppflags} ${quorvel_shown_cxxflags} "
               "${quorvel_shown_ldflags}")
