# One static library per layer of src/ (docs/ARCHITECTURE.md, "Layers").
#
#   ovrelux_layer(NAME FOLDERS folder... [LINKS earlier-library...] [EXCLUDE file...])
#
# builds ovrelux_NAME from the .cpp files of its folders (paths under src/). A folder's
# screen subfolders (OVRELUX_SCREEN_FOLDERS) belong to the screens' library, not to
# the folder's own. The library links the earlier libraries it names, and compiles
# against an include tree of its own, build/layers/NAME/, that holds only the headers
# of its folders and of the libraries it links (directly or through them): an include
# of a later layer's header does not compile ("No such file or directory"), and a call
# into a later layer has nothing to link against.
#
# The tree is made of symbolic links into src/, made again at every configure. A folder
# of which every part is visible is one link; a folder with a hidden screen subfolder
# is a directory of links to its other entries, found with CONFIGURE_DEPENDS, so a file
# added to it shows up at the next build.

set(OVRELUX_SCREEN_FOLDERS round/ui round/panels round/view managers/ui)

function(ovrelux_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;LINKS;EXCLUDE")
  set(src "${PROJECT_SOURCE_DIR}/src")

  # What this library sees: its own folders and everything its links see.
  set(visible ${LAYER_FOLDERS})
  foreach(link IN LISTS LAYER_LINKS)
    get_property(seen GLOBAL PROPERTY OVRELUX_VISIBLE_${link})
    list(APPEND visible ${seen})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY OVRELUX_VISIBLE_ovrelux_${name} ${visible})

  # The screen subfolders this library neither owns nor sees.
  set(hidden "")
  foreach(screens IN LISTS OVRELUX_SCREEN_FOLDERS)
    if(NOT screens IN_LIST visible)
      list(APPEND hidden ${screens})
    endif()
  endforeach()

  # Its sources: its folders' files, without screen subfolders it does not own.
  set(sources "")
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${src}/${folder}/*.cpp")
    foreach(screens IN LISTS OVRELUX_SCREEN_FOLDERS)
      if(NOT screens IN_LIST LAYER_FOLDERS)
        list(FILTER found EXCLUDE REGEX "^${src}/${screens}/")
      endif()
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  foreach(excluded IN LISTS LAYER_EXCLUDE)
    list(REMOVE_ITEM sources "${src}/${excluded}")
  endforeach()

  # Its include tree: one link per visible top folder, or per entry of a top folder
  # that has a hidden subfolder.
  set(tree "${PROJECT_BINARY_DIR}/layers/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(MAKE_DIRECTORY "${tree}")
  set(tops "")
  foreach(folder IN LISTS visible)
    string(REGEX REPLACE "/.*" "" top "${folder}")
    list(APPEND tops ${top})
  endforeach()
  list(REMOVE_DUPLICATES tops)
  foreach(top IN LISTS tops)
    set(hidden_here ${hidden})
    list(FILTER hidden_here INCLUDE REGEX "^${top}/")
    if(NOT hidden_here)
      file(CREATE_LINK "${src}/${top}" "${tree}/${top}" SYMBOLIC)
      continue()
    endif()
    file(MAKE_DIRECTORY "${tree}/${top}")
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE "${src}/${top}"
         "${src}/${top}/*")
    foreach(entry IN LISTS entries)
      if(NOT "${top}/${entry}" IN_LIST hidden_here)
        file(CREATE_LINK "${src}/${top}/${entry}" "${tree}/${top}/${entry}" SYMBOLIC)
      endif()
    endforeach()
  endforeach()

  add_library(ovrelux_${name} STATIC ${sources})
  target_include_directories(ovrelux_${name} PRIVATE "${tree}")
  target_link_libraries(ovrelux_${name} PUBLIC ${LAYER_LINKS})
endfunction()
