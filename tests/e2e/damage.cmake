# Makes a copy of the content folder with some files cut in half, as a broken download or disk leaves
# them.
#   cmake -DSRC=content -DDST=copy -DCUT="resources/Floors/Floor1.json|resources/Sounds/click1.ogg" -P damage.cmake
file(REMOVE_RECURSE "${DST}")
file(COPY "${SRC}/" DESTINATION "${DST}")
string(REPLACE "|" ";" cuts "${CUT}")
foreach(cut IN LISTS cuts)
  file(SIZE "${DST}/${cut}" length)
  math(EXPR half "${length} / 2")
  # Byte-exact for any file (CMake's strings cannot hold every byte).
  execute_process(COMMAND truncate -s ${half} "${DST}/${cut}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot cut ${DST}/${cut}")
  endif()
endforeach()
