# Each library offers the headers of its own folder, and only those, to the
# targets that link it: a target includes "optimiser/x.h" only if it links the
# optimiser, so the layering (optimiser <- platform <- app, cli) is checked by
# every build instead of by review. The folder is reached through a link in a
# directory of the library's own inside the build tree; the sources
# themselves include their neighbours by name.
function(quorvel_offer_headers target folder)
  set(offered "${PROJECT_BINARY_DIR}/offered-headers/${target}")
  file(MAKE_DIRECTORY "${offered}")
  if(NOT EXISTS "${offered}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${offered}/${folder}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "$<BUILD_INTERFACE:${offered}>")
  else()
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${offered}>")
  endif()
endfunction()
