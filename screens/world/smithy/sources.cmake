# The sect founding and hub with talent awakening and slots; the smithy hub with its strengthening, socket, inlay and identification windows, and the recipe window.
list(APPEND JH_SCREENS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CreateMenpaiConsumeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreateMenpaiWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DakongWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuanzaoWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JiandingWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JuexingWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenpaiWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PeifangWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QianghuaWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmithyScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmithyWorkWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwitchTalentWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TalentDialogWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XiangqianWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XilianWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZhujianWindow.cpp)
