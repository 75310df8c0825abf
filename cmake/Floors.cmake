# The floors of the game's folders: a folder includes only itself and the folders it declares
# (kavela_folder(... USES ...)), each below it. kavela_check_floors(FOLDER DIR USES...) reads
# every source of the folder and stops the configure step at an include of any other folder,
# naming the file, the include and what the folder may use.
#
# Also a script, for the test that an include running up a floor is caught:
#   cmake -DFOLDER=wardrobe -DDIR=path/to/wardrobe -DUSES="platform;look" -P cmake/Floors.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.22)
endif()

# What a file of FOLDER includes from other folders that FOLDER may not use, one entry a line.
function(kavela_floor_faults out folder dir uses)
  set(faults "")
  file(GLOB_RECURSE sources RELATIVE "${dir}" "${dir}/*.h" "${dir}/*.cpp" "${dir}/*.cpp.in")
  foreach(source ${sources})
    file(STRINGS "${dir}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([A-Za-z_]+)/([^\"]*)\".*" "\\1;\\2" target "${line}")
      list(GET target 0 used)
      list(GET target 1 header)
      if(used STREQUAL folder OR "${used}" IN_LIST uses OR "${used}/${header}" IN_LIST uses)
        continue()
      endif()
      string(REPLACE ";" ", " allowed "${uses}")
      list(APPEND faults "src/${folder}/${source} includes ${used}/${header}, but ${folder} may use only: ${allowed}")
    endforeach()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

function(kavela_check_floors folder dir)
  kavela_floor_faults(faults "${folder}" "${dir}" "${ARGN}")
  if(faults)
    string(REPLACE ";" "\n  " lines "${faults}")
    message(FATAL_ERROR "An include runs up a floor:\n  ${lines}\n"
      "A folder reaches only the folders below it that its CMakeLists.txt declares (kavela_folder USES); "
      "move what both need down a floor, or hand it over (the Doll, the look) instead of including the one above.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED FOLDER)
  kavela_check_floors("${FOLDER}" "${DIR}" ${USES})
  message(STATUS "src/${FOLDER}: every include is of a floor it may use")
endif()
