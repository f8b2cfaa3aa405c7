#include "screens/roles/SwitchEquipWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/world/WorldOpeners.h"
