#pragma once
#include <string>
#include <vector>

#include "core/Singleton.h"

// One row of the table "VersionLog".
struct VersionLogData {
    int MajorVersion = 0;
    int MinorVersion = 0;
    std::string Desc;
};

// The version history shown by the menu's log window.
class VersionLogManager : public Singleton<VersionLogManager> {
public:
    // Loads "VersionLog"; a malformed row throws GameError ("VersionLog line N, column M: expected ...")
    // and keeps the previous list.
    void Init();
    // Newest entry first: "<color=#A1C281>版本：M.m</color>\n" + Desc, entries joined by "\n\n".
    std::string ShowVersionLog() const;
    const std::vector<VersionLogData>& Datas() const { return _versionLogDatas; }

private:
    friend class Singleton<VersionLogManager>;
    VersionLogManager() = default;

    std::vector<VersionLogData> _versionLogDatas;
};
