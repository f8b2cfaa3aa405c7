# The smithy hub with its strengthening, socket, inlay and identification windows, and the recipe window.
list(APPEND JH_SCREENS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PeifangWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmithyScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZhujianWindow.cpp)
