# nlohmann/json for a cross build: the library is headers only, so the
# host's headers serve the target. Only they are offered, through a link of
# their own: the host's /usr/include as a whole would put the host's C
# library in front of the target's.
if(NOT TARGET nlohmann_json::nlohmann_json)
  set(quorvel_host_headers "${CMAKE_BINARY_DIR}/host-headers")
  file(MAKE_DIRECTORY "${quorvel_host_headers}")
  if(NOT EXISTS "${quorvel_host_headers}/nlohmann")
    file(CREATE_LINK /usr/include/nlohmann "${quorvel_host_headers}/nlohmann" SYMBOLIC)
  endif()
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${quorvel_host_headers}")
endif()
