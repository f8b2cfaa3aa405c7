#include "screens/roles/CustomWuxueEditWindow.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
