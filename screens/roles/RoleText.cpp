#include "screens/roles/RoleText.h"

#include "model/Records.h"
#include "model/RoleManager.h"

std::string RoleDisplayName(const Role& role) {
    if (const auto* dizi = dynamic_cast<const Dizi*>(&role)) return RoleManager::Instance().RoleNameWithColor(*dizi);
    return role.RoleName;
}
