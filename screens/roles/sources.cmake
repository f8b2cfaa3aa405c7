# Role, lineup and new-character screens.
list(APPEND JH_SCREENS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CreateCustomWuxueWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreatePlayerWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreateWuxueMainWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiziWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiziWuxueWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiziXiaohaoWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JueseWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelUpWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelUpWuxueWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QianghuaWuxueWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoleLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoleOpeners.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoleScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoleSwitchWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoleText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WuxueLevelUpWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WuxueWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XinfaLevelUpWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XinfaWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZhaoshiWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZhenfaWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZhuangbeiWindow.cpp)
