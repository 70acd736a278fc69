# quorvel_check_layers(<target>): before <target> is built, every quoted include of its files is
# checked against the layers (cmake/check_layers.cmake): it must name a header of the target itself
# or of a library the target links, and a file in src/common may include only src/common headers.

# The headers of a target and of every quorvel library it links, as paths relative to src/.
function(quorvel_layer_headers target out)
  set(headers)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      quorvel_layer_files(${current} files)
      foreach(file IN LISTS files)
        if(file MATCHES "\\.h$")
          file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${file})
          list(APPEND headers ${relative})
        endif()
      endforeach()
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      foreach(link IN LISTS links)
        if(link MATCHES "^quorvel_")
          list(APPEND pending ${link})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The target's own files under src/, as absolute paths.
function(quorvel_layer_files target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(files)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE ${source})
      set(source ${folder}/${source})
    endif()
    cmake_path(NORMAL_PATH source)
    if(source MATCHES "^${PROJECT_SOURCE_DIR}/src/.*\\.(h|cpp)$")
      list(APPEND files ${source})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(quorvel_check_layers target)
  quorvel_layer_files(${target} files)
  quorvel_layer_headers(${target} allowed)
  set(list_file ${CMAKE_BINARY_DIR}/layers/${target}.cmake)
  file(WRITE ${list_file} "set(FILES \"${files}\")\nset(ALLOWED \"${allowed}\")\n")
  set(stamp ${CMAKE_BINARY_DIR}/layers/${target}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLIST_FILE=${list_file} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DSTAMP=${stamp}
      -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    DEPENDS ${files} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking the includes of ${target} against the layers"
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layers)
endfunction()
