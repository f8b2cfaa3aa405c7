#include "screens/roles/ServerTimeWindow.h"

#include <charconv>
#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "platform/Settings.h"
#include "screens/roles/LevelUpWindow.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
