# The emulated manager library as the card software ships it: AWEMAN32.DLL,
# exporting only AWEManager, undecorated, with the Windows API's calling
# convention. It reads the real registry. A test fixture: it never goes into
# a package, where it would be loaded in place of the card software's own.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(entry_symbol "AWEManager@16")  # __stdcall: four 32-bit arguments
else()
  set(entry_symbol "AWEManager")
endif()
set(exports ${CMAKE_CURRENT_BINARY_DIR}/AWEMAN32.def)
file(CONFIGURE OUTPUT ${exports} CONTENT "LIBRARY AWEMAN32.DLL\nEXPORTS\n  ${entry_symbol}\n")

add_library(aweman32 SHARED AweMan.cpp ${exports})
target_link_libraries(aweman32 PRIVATE bankscriber_platform)
set_target_properties(aweman32 PROPERTIES
  PREFIX ""
  OUTPUT_NAME AWEMAN32
  SUFFIX ".DLL"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/aweman32)
# The exported name without its @16.
target_link_options(aweman32 PRIVATE -Wl,--kill-at)
