# The world, shop, workshop and item screens.
# Every source file of the folder is built; a new window needs no line here.
file(GLOB _jhWorldSources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
list(APPEND JH_SCREENS_SOURCES ${_jhWorldSources}
  ${CMAKE_CURRENT_LIST_DIR}/../ItemKind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../GameHooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Icons.cpp)
