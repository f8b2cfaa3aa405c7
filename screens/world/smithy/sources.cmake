# The sect founding and hub with talent awakening and slots; the smithy hub with its strengthening, socket, inlay and identification windows, and the recipe window.
# Every source file of the folder is built; a new window needs no line here.
file(GLOB _jhSmithySources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
list(APPEND JH_SCREENS_SOURCES ${_jhSmithySources})
