# The battle screen, its animated elements, pools and pop-ups.
# Every source file of the folder is built; a new window needs no line here.
file(GLOB _jhBattleSources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
list(APPEND JH_SCREENS_SOURCES ${_jhBattleSources})
