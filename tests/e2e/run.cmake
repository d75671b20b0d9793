# Runs the dollhouse program for one end-to-end test in a fresh folder and checks how it ended.
#   cmake -DEXE=... -DARGS="a|b|c" -DWORKDIR=... -DEXIT=N [-DSTDERR_HAS=text] [-DSTDOUT_HAS=text] [-DDATA=dir]
#         [-DPLAYED_BEFORE=dir]
#         -P run.cmake
# stdout and stderr are kept in WORKDIR (stdout.txt, stderr.txt) for the checks that follow.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
if(DEFINED DATA)  # files the run finds in its data folder when it starts
  file(COPY "${DATA}/" DESTINATION "${WORKDIR}/data")
endif()
if(DEFINED PLAYED_BEFORE AND NOT EXISTS "${WORKDIR}/data/prefs.json")  # the saved state of a returning child
  file(COPY "${PLAYED_BEFORE}/prefs.json" DESTINATION "${WORKDIR}/data")
endif()
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND "${EXE}" ${args}
                WORKING_DIRECTORY "${WORKDIR}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 600)
file(WRITE "${WORKDIR}/stdout.txt" "${out}")
file(WRITE "${WORKDIR}/stderr.txt" "${err}")
message("${err}")

if(NOT "${code}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "dollhouse ended with ${code}, expected ${EXIT}")
endif()
foreach(stream STDERR STDOUT)
  if(DEFINED ${stream}_HAS)
    string(TOLOWER "${stream}" name)
    if(stream STREQUAL "STDERR")
      set(text "${err}")
    else()
      set(text "${out}")
    endif()
    string(FIND "${text}" "${${stream}_HAS}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name} does not say: ${${stream}_HAS}")
    endif()
  endif()
endforeach()
