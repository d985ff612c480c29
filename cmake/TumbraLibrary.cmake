# tumbra_library(NAME DIRS dir... DEPS target...)
# A static library of every .cpp below the given folders; new files join without editing CMake.
#
# Its headers are found through an include folder of its own in the build tree that holds only
# its source folders (as links), so code sees the folders of its own library and of the
# libraries it links, never those of a higher layer: an upward include fails to compile.
function(tumbra_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(include_root "${CMAKE_BINARY_DIR}/include/${name}")
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
    get_filename_component(parent "${include_root}/${dir}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${include_root}/${dir}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}" "${include_root}/${dir}" SYMBOLIC)
    endif()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${include_root}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE tumbra_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${include_root}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
