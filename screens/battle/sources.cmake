# The battle screen, its animated elements, pools and pop-ups.
list(APPEND JH_SCREENS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BattleElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BattlePools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BattleWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JiaohuoWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PausingWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PillToRoleWindow.cpp)
