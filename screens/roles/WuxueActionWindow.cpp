#include "screens/roles/WuxueActionWindow.h"

#include <algorithm>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/world/HeaderNav.h"
