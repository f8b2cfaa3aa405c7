# Role, lineup and new-character screens.
# Every source file of the folder is built; a new window needs no line here.
file(GLOB _jhRoleSources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
list(APPEND JH_SCREENS_SOURCES ${_jhRoleSources})
