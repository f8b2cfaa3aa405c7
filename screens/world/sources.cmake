# The world, shop, workshop and item screens.
list(APPEND JH_SCREENS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../ItemKind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AreaWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BeibaoWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EveryDayWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GiftWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GongfangListWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GongfangWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GongnengWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeaderNav.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JianghuWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopSlots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaimingListWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaimingWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QiandaoWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SellAllWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldOpeners.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZhaomuWindow.cpp)
