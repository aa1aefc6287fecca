# Fails naming every source above the platform layer, and every shared header
# or source of platform/ and base/, that asks which system it is built for:
# such a difference belongs behind a call whose sources are in platform/linux/
# and platform/windows/ (base/linux/ and base/windows/ for what the layers
# below the platform need of the system). The one exception is the calling
# convention of the card software's 32-bit library, part of that library's
# interface.
set(asking "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE}
  ${SOURCE}/ins/*.h ${SOURCE}/ins/*.cpp ${SOURCE}/cards/*.h ${SOURCE}/cards/*.cpp
  ${SOURCE}/commands/*.h ${SOURCE}/commands/*.cpp ${SOURCE}/cli/*.h ${SOURCE}/cli/*.cpp)
file(GLOB shared RELATIVE ${SOURCE} ${SOURCE}/platform/*.h ${SOURCE}/platform/*.cpp ${SOURCE}/base/*.h
  ${SOURCE}/base/*.cpp)
list(REMOVE_ITEM shared platform/AweManager.h)
foreach(source ${sources} ${shared})
  file(STRINGS ${SOURCE}/${source} lines REGEX "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif)[ \t].*_WIN(32|64)")
  if(lines)
    list(APPEND asking ${source})
  endif()
endforeach()
if(asking)
  message(FATAL_ERROR "These ask which system they are built for: ${asking}")
endif()
