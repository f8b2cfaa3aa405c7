#include "screens/roles/DiziChildWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/RoleData.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
