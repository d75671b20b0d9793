# Checks that a recording of the sound device (SDL's disk driver: 16-bit samples) is not all silence.
#   cmake -DRAW=file -P heard.cmake
if(NOT EXISTS "${RAW}")
  message(FATAL_ERROR "no recording at ${RAW}: the sound device was never opened")
endif()
file(SIZE "${RAW}" bytes)
file(READ "${RAW}" samples HEX)
string(REGEX MATCH "[1-9a-f]" sound "${samples}")
if(NOT sound)
  message(FATAL_ERROR "the sound device received ${bytes} bytes of silence")
endif()
message("the sound device received ${bytes} bytes, not all silence")
