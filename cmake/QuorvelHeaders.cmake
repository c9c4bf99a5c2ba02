# Each library offers the headers of its own folder, and only those, to the
# targets that link it: a target includes "optimiser/x.h" only if it links the
# optimiser, so the layering (arithmetic <- optimiser <- services <-
# vocabulary <- settings <- formats; platform <- job <- app/window,
# app/planner <- app, cli) is checked by every build instead of by review. The folder is reached through a link in a directory of the
# library's own inside the build tree; the sources themselves include their
# neighbours by name.
#
#   quorvel_offer_headers(target folder)                  # every header of the folder
#   quorvel_offer_headers(target folder HEADERS a.h b.h)  # only these, for a folder
#                                                         # that holds other targets too
function(quorvel_offer_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 offer "" "" "HEADERS")
  set(offered "${PROJECT_BINARY_DIR}/offered-headers/${target}")
  if(offer_HEADERS)
    file(MAKE_DIRECTORY "${offered}/${folder}")
    foreach(header IN LISTS offer_HEADERS)
      if(NOT EXISTS "${offered}/${folder}/${header}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}/${header}"
             "${offered}/${folder}/${header}" SYMBOLIC)
      endif()
    endforeach()
  else()
    get_filename_component(parent "${offered}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${offered}/${folder}")
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${offered}/${folder}" SYMBOLIC)
    endif()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "$<BUILD_INTERFACE:${offered}>")
  else()
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${offered}>")
  endif()
endfunction()
